// gridtool print writes the grid's pages into a PDF file, with the paper and orientation asked
// for, and refuses bad arguments and unreadable input with one line and a non-zero exit.
#include "print.h"

#include <QProcess>
#include <QString>

#include "core/write_failure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Print jobs run inside the test process through gridtool::RunPrint, and the PDF files they leave
// are examined with the pdfinfo program. Scratch creates the folder if needed and returns a full
// path in it, under ARDENO_TEST_TMP when that is set and not empty, otherwise under the system's
// temporary folder. Files survive between runs, so a test that checks for a missing file removes
// it first.
std::string Scratch(const std::string& name)
{
    const char* dir = std::getenv("ARDENO_TEST_TMP");
    const std::filesystem::path base =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "ardeno_gridtool_tests";
    std::filesystem::create_directories(base);
    return (base / name).string();
}

// Returns what pdfinfo prints. If the program cannot be started the result is empty, and the
// callers' checks for a size or "Pages:" then fail.
QString PdfInfo(const std::string& pdf)
{
    QProcess process;
    process.start("pdfinfo", {QString::fromStdString(pdf)});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(GridtoolPrint, WritesEveryPageOnThePaperAskedFor)
{
    const std::string input = Scratch("print.gri");
    {
        // The inner block closes the stream, so the rows are on disk before RunPrint opens the
        // file.
        std::ofstream gri(input, std::ios::binary | std::ios::trunc);
        gri << "No,Name\r\n";
        // 300 rows are meant to be too many for one page, which the page count below relies on.
        for (int i = 1; i <= 300; ++i) gri << i << ",item " << i << "\r\n";
    }
    struct Case {
        std::vector<std::string> options;
        const char* size;
    };
    // pdfinfo gives sizes in points, 72 to the inch. No options means A4 upright, 595 x 842;
    // Letter is 8.5 x 11 inches, 612 x 792, and --landscape swaps the two.
    for (const Case& c : {Case{{}, "595 x 842"}, Case{{"--paper", "Letter", "--landscape"}, "792 x 612"}}) {
        const std::string output = Scratch("print.pdf");
        std::vector<std::string> args{input, "--out", output};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(gridtool::RunPrint(args), 0);
        const QString info = PdfInfo(output);
        EXPECT_TRUE(info.contains(c.size)) << info.toStdString();
        // Takes what follows "Pages:", trims it and cuts at the line end, so "Pages:   7" gives 7.
        // Missing or unreadable text gives 0, which fails the next check.
        const int pages = info.section("Pages:", 1).trimmed().section('\n', 0, 0).toInt();
        EXPECT_GT(pages, 1);
    }
}

TEST(GridtoolPrint, BadArgumentsAndInputFailWithoutAFile)
{
    const std::string input = Scratch("small.gri");
    {
        std::ofstream gri(input, std::ios::binary | std::ios::trunc);
        gri << "a,b\r\n";
    }
    const std::string output = Scratch("bad.pdf");
    // Leftovers of an earlier run would spoil the test: an old PDF would fail the last check, and
    // an existing folder would make its path writable.
    std::filesystem::remove(output);
    std::filesystem::remove_all(Scratch("no-such-folder"));
    EXPECT_NE(gridtool::RunPrint({}), 0);
    EXPECT_NE(gridtool::RunPrint({input, "--out", output, "--paper", "A3"}), 0);
    EXPECT_NE(gridtool::RunPrint({Scratch("missing.gri"), "--out", output}), 0);
    EXPECT_NE(gridtool::RunPrint({input, "--out", Scratch("no-such-folder/x.pdf")}), 0);
    EXPECT_FALSE(std::filesystem::exists(output));
}

} // namespace

namespace {

TEST(GridtoolPrint, AJobThatCannotBeWrittenKeepsThePreviousPdf)
{
    const std::string input = Scratch("keep.gri");
    {
        std::ofstream gri(input, std::ios::binary | std::ios::trunc);
        for (int i = 1; i <= 200; ++i) gri << i << ",item " << i << "\r\n";
    }
    const std::string output = Scratch("keep.pdf");
    {
        std::ofstream previous(output, std::ios::binary | std::ios::trunc);
        previous << "previous document";
    }
    {
        // The limit object lives only in this block, so the same job can be repeated without it
        // below.
        WriteFailureAbove limit(2000);
        EXPECT_NE(gridtool::RunPrint({input, "--out", output}), 0);
    }
    std::ifstream kept(output, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "previous document");
    // The same arguments now succeed, so the failure above came from the limit and not from the
    // job.
    EXPECT_EQ(gridtool::RunPrint({input, "--out", output}), 0);
    EXPECT_TRUE(PdfInfo(output).contains("Pages:"));
}

} // namespace
