// gridtool as a user runs it: the program itself, its exit codes, its help and its lines on
// standard error; and convert between the grid's three forms.
#include "toolkit_messages.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The built program is started as a child process, and its exit code, standard output and standard
// error are compared with what a user should see. Gridtool runs it inside the folder Scratch
// returns, so the tests pass bare file names and look for the results in that folder through dir_.
// SetUp rewrites the two input files before each fixture test, while other files stay there from
// test to test. The last test starts no process and calls the message filter directly.
fs::path Scratch()
{
    const char* dir = std::getenv("ARDENO_TEST_TMP");
    const fs::path base = fs::path(dir && *dir ? dir : fs::temp_directory_path().string()) / "gridtool_command_line";
    fs::create_directories(base);
    return base;
}

// Binary mode keeps CR LF as it is on disk, which the exact comparisons need. A file that cannot
// be opened reads as an empty string, so check the tool's exit code before comparing contents.
std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    // An existing file is cut to nothing first, so no tail of longer, older contents remains.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

struct ToolRun {
    // Stays -1 when the tool does not start, runs too long or crashes; no test expects that value,
    // so such a run fails its check.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The tool in the scratch folder, without a runtime folder in its environment (the toolkit would
// talk about that on standard error).
ToolRun Gridtool(const std::vector<std::string>& args)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    // A platform chosen for the test run must not reach the tool, which has to manage without that
    // setting.
    environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    // Relative names in the arguments, such as "t.gri" or "../gridtool_command_line/t.gri", are
    // resolved from here.
    process.setWorkingDirectory(QString::fromStdString(Scratch().string()));
    QStringList arguments;
    for (const std::string& a : args) arguments << QString::fromStdString(a);
    process.start(QStringLiteral(GRIDTOOL_EXECUTABLE), arguments);
    ToolRun run;
    // After 60 seconds the run is given up with exit code -1 and empty texts; the QProcess
    // destructor ends a process that is still running.
    if (!process.waitForFinished(60000)) return run;
    // The exit code has a meaning only after a normal exit, so a crash is mapped to -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// Every line the tool writes on standard error is its own.
void ExpectOwnLines(const std::string& err)
{
    std::istringstream lines(err);
    // rfind with position 0 can match only at the start of the line, so it returns 0 for a line
    // beginning with "gridtool" and npos otherwise. Empty text passes, so callers that need a line
    // count them separately.
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("gridtool", 0), 0u) << line;
}

class GridtoolCommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = Scratch();
        // "강철" in code page 949; a text with blanks; an empty cell.
        WriteAll(dir_ / "t.gri", "Member,Length,Note\r\n\xB0\xAD\xC3\xB6,6.00,main beam\r\nC1,3.20,\r\n");
        WriteAll(dir_ / "empty.gri", "");
    }
    fs::path dir_;
};

TEST_F(GridtoolCommandLine, HelpForTheToolAndEachCommand)
{
    struct Case {
        std::vector<std::string> args;
        std::string names;
    };
    // The three ways to ask are covered: an option alone, the help command, and --help after a
    // command, even behind an input name.
    const Case cases[] = {
        {{"--help"}, "convert"}, {{"-h"}, "render"},           {{"help"}, "Exit codes"},
        {{"help", "convert"}, "--to KIND"}, {{"render", "--help"}, "--size WxH"}, {{"convert", "t.gri", "--help"}, "--from KIND"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Gridtool(c.args);
        // front() needs at least one argument, which each row of this table has; the table of bad
        // calls has an empty row and builds its trace in a loop instead.
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.out.find(c.names), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Exit codes:"), std::string::npos);
        // Help that was asked for is a result, so it goes to standard output and leaves standard
        // error empty.
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(GridtoolCommandLine, BadUsageAndBadInputEndWithOneLineAndTheirCodes)
{
    // Several rows name t.gri as their output as well, so its bytes are kept for comparison after
    // the loop.
    const std::string before = ReadAll(dir_ / "t.gri");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    };
    // Code 2 stands for a call that is wrong in itself, code 1 for a file that cannot be read or
    // written. The path through "../gridtool_command_line/" leads back to the same t.gri, so
    // comparing the two names as text would not notice it. The --from contradiction is tried both
    // before and after --out, because the order of options must not matter.
    const Case cases[] = {
        {{}, 2, "no command given"},
        {{"bogus"}, 2, "unknown command bogus"},
        {{"help", "bogus"}, 2, "unknown command bogus"},
        {{"render", "t.gri", "--out", "a.txt"}, 2, "a .png file"},
        {{"render", "t.gri", "--out", "t.gri"}, 2, "a .png file"},
        {{"render", "t.gri", "--from", "gri", "--out", "./t.gri"}, 2, "a .png file"},
        {{"convert", "t.gri", "--out", "t.gri"}, 2, "the output would replace the input"},
        {{"convert", "t.gri", "--out", "../gridtool_command_line/t.gri"}, 2, "the output would replace the input"},
        {{"convert", "t.gri", "--out", "t.txt"}, 2, "unknown grid file kind"},
        {{"convert", "t.gri", "--out", "t.xml", "--to", "gri"}, 2, "contradicts --to"},
        {{"convert", "t.gri", "--out", "t.xml", "--to", "csv"}, 2, "--to wants gri, xml or archive"},
        {{"render", "t.gri", "--out", "t.png", "--codepage", "1252"}, 2, "--codepage wants 949 or 65001"},
        {{"render", "t.gri", "--out", "t.png", "--to", "xml"}, 2, "unexpected argument --to"},
        {{"render", "t.gri", "t2.gri", "--out", "t.png"}, 2, "more than one input"},
        {{"convert", "t.gri"}, 2, "no --out given"},
        {{"render", "missing.gri", "--out", "m.png"}, 1, "missing.gri: cannot open the file"},
        {{"convert", "t.gri", "--out", "t.xml", "--from", "archive"}, 2, "contradicts --from"},
        {{"convert", "t.gri", "--from", "archive", "--out", "t.xml"}, 2, "contradicts --from"},
        {{"convert", "t.gri", "--out", "no/such/folder/t.grid"}, 1, "cannot write the file"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const ToolRun run = Gridtool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        ExpectOwnLines(run.err);
        // Exactly one line end means one message per refusal; together with ExpectOwnLines it
        // rules out extra toolkit output.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_EQ(ReadAll(dir_ / "t.gri"), before) << "a refused command changed its input";
    EXPECT_FALSE(fs::exists(dir_ / "a.txt"));
}

TEST_F(GridtoolCommandLine, OnlyItsOwnLinesOnStandardError)
{
    const ToolRun done = Gridtool({"render", "t.gri", "--out", "t.png"});
    EXPECT_EQ(done.exitCode, 0);
    EXPECT_EQ(done.err, "");
    // The heading line counts as a row: t.gri has three lines of three fields, and the empty last
    // field of "C1,3.20," is still a cell.
    EXPECT_NE(done.out.find("3 x 3 grid rendered into t.png"), std::string::npos) << done.out;

    const ToolRun empty = Gridtool({"render", "empty.gri", "--out", "empty.png"});
    EXPECT_EQ(empty.exitCode, 0) << "an input without cells is still a grid";
    // The whole of standard error is compared here, so a second line would fail the test; the
    // warning leaves the exit code at 0.
    EXPECT_EQ(empty.err, "gridtool render: warning: empty.gri holds no cells; the output shows an empty grid\n");
    EXPECT_TRUE(fs::exists(dir_ / "empty.png"));
    const ToolRun emptyConverted = Gridtool({"convert", "empty.gri", "--out", "empty.grid"});
    EXPECT_EQ(emptyConverted.exitCode, 0);
    EXPECT_NE(emptyConverted.err.find("warning: empty.gri holds no cells"), std::string::npos);
}

TEST_F(GridtoolCommandLine, GriThroughTheArchiveKeepsEveryText)
{
    for (const char* codePage : {"949", "65001"}) {
        SCOPED_TRACE(codePage);
        const std::string utf8Grid = "\xEA\xB0\x95\xEC\xB2\xA0,6.00\r\n\xEB\xB3\xB4,\r\n";
        // The std::string makes this a comparison of characters; two const char pointers would be
        // compared as addresses. t.gri is in code page 949, so the other round needs its own
        // input.
        const std::string input = std::string(codePage) == "949" ? ReadAll(dir_ / "t.gri") : utf8Grid;
        WriteAll(dir_ / "in.gri", input);
        const ToolRun toArchive = Gridtool({"convert", "in.gri", "--out", "mid.grid", "--codepage", codePage});
        // Stops the test at a failed step: the files of the 949 round are still there in the 65001
        // round and could be compared by mistake.
        ASSERT_EQ(toArchive.exitCode, 0) << toArchive.err;
        const ToolRun back = Gridtool({"convert", "mid.grid", "--out", "back.gri", "--codepage", codePage});
        ASSERT_EQ(back.exitCode, 0) << back.err;
        // Byte equality covers the empty last cell and the CR LF line ends as well as the texts.
        EXPECT_EQ(ReadAll(dir_ / "back.gri"), input);
        EXPECT_EQ(back.err, "");
        // --from and --to instead of the extensions.
        const ToolRun named = Gridtool({"convert", "mid.grid", "--to", "archive", "--out", "copy.bin", "--codepage", codePage});
        ASSERT_EQ(named.exitCode, 0) << named.err;
        // The extension .bin names no grid kind, so --to decides. Reading an archive and writing
        // it again has to give the same bytes.
        EXPECT_EQ(ReadAll(dir_ / "copy.bin"), ReadAll(dir_ / "mid.grid"));
    }
}

TEST_F(GridtoolCommandLine, ConvertWritesTheItemLayoutAsXmlAndReadsItBack)
{
    // Two rows and two columns give one item: column 1 with the title "Load" and the value "12.5".
    WriteAll(dir_ / "items.gri", "Span,Load\r\n6.00,12.5\r\n");
    const ToolRun toXml = Gridtool({"convert", "items.gri", "--out", "items.xml"});
    ASSERT_EQ(toXml.exitCode, 0) << toXml.err;
    const std::string xml = ReadAll(dir_ / "items.xml");
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\"?>\r\n", 0), 0u) << xml;
    // Column 0 names the rows; from column 1 on, each column is one item.
    EXPECT_NE(xml.find("<Title>Load</Title>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Text>12.5</Text>"), std::string::npos) << xml;
    // The heading of column 0 is not stored in the XML, which is why the way back cannot restore
    // it.
    EXPECT_EQ(xml.find("Span"), std::string::npos) << xml;

    const ToolRun fromXml = Gridtool({"convert", "items.xml", "--out", "items-back.gri"});
    ASSERT_EQ(fromXml.exitCode, 0) << fromXml.err;
    // The first column comes back with fixed names, "Item" for "Span" and "Value" for "6.00",
    // while the item's own column is unchanged.
    EXPECT_EQ(ReadAll(dir_ / "items-back.gri"), "Item,Load\r\nValue,12.5\r\n");
}

TEST_F(GridtoolCommandLine, AFailedWriteLeavesTheOldOutput)
{
    WriteAll(dir_ / "old.xml", "previous");
    // A folder where the output should be: nothing can take its place.
    fs::create_directories(dir_ / "taken.grid");
    const ToolRun run = Gridtool({"convert", "t.gri", "--out", "taken.grid"});
    // The same code as for an output in a folder that does not exist: the call was well formed,
    // but the file could not be written.
    EXPECT_EQ(run.exitCode, 1);
    ExpectOwnLines(run.err);
    EXPECT_TRUE(fs::is_directory(dir_ / "taken.grid"));
    EXPECT_EQ(ReadAll(dir_ / "old.xml"), "previous");
}

TEST(GridtoolToolkitMessages, ChatterIsDroppedAndRealWarningsKept)
{
    struct Case {
        const char* category;
        const char* message;
        bool chatter;
    };
    // The category "default" occurs with both answers, so it cannot decide alone; the message text
    // has to count too.
    const Case cases[] = {
        {"default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/x'", true},
        {"qt.qpa.fonts", "Populating font family aliases took 120 ms", true},
        {"qt.qpa.plugin", "This plugin does not support propagateSizeHints()", true},
        {"default", "QPainter::begin: Paint device returned engine == 0, type: 3", false},
        {"default", "libpng error: No IDATs written into file", false},
    };
    for (const Case& c : cases) EXPECT_EQ(gridtool::IsToolkitChatter(c.category, c.message), c.chatter) << c.message;
}

} // namespace
