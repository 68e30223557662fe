/*
 * Tests how a grid is written to and read from comma-separated .gri text, covering exact bytes,
 * line cutting, failures and the menu commands. Most tests fill a grid or write raw bytes to a
 * scratch path, run a save or load, and compare file bytes or the cell texts collected by Texts.
 * While a ModalRecorder lives it answers the dialogs, and the number of requests it kept shows
 * that a failure was reported once. The last tests run under the Utf8Mode fixture and check that
 * bytes pass through unchanged there too.
 */
#include <ardeno/gridctrl.h>
#include <ardeno/platform/modal.h>

#include "persistence/gri_text.h"
#include "core/memory_limit.h"
#include "core/write_failure.h"
#include "temp_file.h"
#include "utf8_mode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <thread>

#include <string>
#include <vector>

namespace {

// Answers every modal request and keeps a copy of it.
class ModalRecorder {
public:
    // The answer and the path are copied into the hook, but the recorder itself is captured by
    // pointer, so the hook must not outlive it; the destructor clears it.
    explicit ModalRecorder(int answer = IDOK, CString path = CString())
    {
        ardeno::SetModalHook([this, answer, path](ardeno::ModalRequest& request) {
            // The path is set before the copy is kept, so a recorded request shows the path given
            // here and not the one it arrived with.
            request.path = path;
            requests.push_back(request);
            return answer;
        });
    }
    ~ModalRecorder() { ardeno::SetModalHook({}); }
    // A copy would leave the hook pointing at the first object while either destructor cleared it.
    // Deleting the copy operations rules out moves as well.
    ModalRecorder(const ModalRecorder&) = delete;
    ModalRecorder& operator=(const ModalRecorder&) = delete;

    std::vector<ardeno::ModalRequest> requests;
};

// The first row sets the column count, so the rows passed in must not be longer than it. No rows
// at all give a grid of 0 by 0.
void Fill(CGridCtrl& grid, const std::vector<std::vector<std::string>>& rows)
{
    grid.SetRowCount(static_cast<int>(rows.size()));
    grid.SetColumnCount(rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.SetItemText(static_cast<int>(r), static_cast<int>(c), rows[r][c].c_str());
}

// A grid without rows gives an empty list, which is what the empty file case expects.
std::vector<std::vector<std::string>> Texts(CGridCtrl& grid)
{
    std::vector<std::vector<std::string>> out(static_cast<size_t>(grid.GetRowCount()));
    for (int r = 0; r < grid.GetRowCount(); ++r)
        for (int c = 0; c < grid.GetColumnCount(); ++c) out[static_cast<size_t>(r)].push_back(grid.GetItemText(r, c).Str());
    return out;
}

TEST(GriFields, CutsLinesAtCommasAndLineFeeds)
{
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    // A line feed closes the last field, even an empty one, so "a,\n" has two fields. Without it
    // an empty rest is no field, so "a," has one. A carriage return is not removed at this level
    // and stays in the text.
    const Case cases[] = {
        {"a,b\n", {"a", "b"}},
        {"a,\n", {"a", ""}},
        {"\n", {""}},
        {",,\n", {"", "", ""}},
        {"a,b", {"a", "b"}},
        {"a,", {"a"}},
        {"\xC7\xD7\xB8\xF1,\xB0\xAA\n", {"\xC7\xD7\xB8\xF1", "\xB0\xAA"}},
        {"x\r\n", {"x\r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string_view> fields;
        ardeno::detail::SplitGriFields(c.line, fields);
        // The fields are views, so they are copied into strings for the comparison.
        EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), c.fields);
    }
}

TEST(GriFile, SavesRowsAsCommaJoinedLinesWithCrLf)
{
    CGridCtrl grid;
    Fill(grid, {{"a", "b"}, {"c", "d"}});
    const std::string path = ScratchPath("two_by_two.gri");
    ASSERT_TRUE(grid.Save(path.c_str()));
    EXPECT_EQ(ReadBytes(path), "a,b\r\nc,d\r\n");

    // Separators inside a text are not escaped, and a line feed in it is written as CR LF. By the
    // loading rules tested below, this file would come back with three columns, not two. A row of
    // two empty texts is a single comma.
    Fill(grid, {{"x,y", "line\nbreak"}, {"", ""}});
    ASSERT_TRUE(grid.Save(path.c_str()));
    EXPECT_EQ(ReadBytes(path), "x,y,line\r\nbreak\r\n,\r\n");
}

TEST(GriFile, LoadsColumnsFromTheFirstLine)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::vector<std::string>> texts;
    };
    // The first line fixes the number of columns: a later line's extra field is dropped, as with
    // "c,d,e" under "a,b", and missing fields leave empty cells.
    const Case cases[] = {
        {"two by two", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"code page 949 text", "\xC7\xD7\xB8\xF1,\xB0\xAA\r\n\xC7\xD1,2\r\n",
         {{"\xC7\xD7\xB8\xF1", "\xB0\xAA"}, {"\xC7\xD1", "2"}}},
        {"a comma splits a text", "a,b\r\nc,d,e\r\n", {{"a", "b"}, {"c", "d"}}},
        {"short lines leave cells empty", "a,b,c\r\nd\r\n", {{"a", "b", "c"}, {"d", "", ""}}},
        {"only a line end", "\r\n", {{""}}},
        {"trailing comma", "a,\r\nb,c\r\n", {{"a", ""}, {"b", "c"}}},
        {"no last line end", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"bare line feeds", "a\nb\n", {{"a"}, {"b"}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = ScratchPath("load.gri");
        WriteBytes(path, c.bytes);
        // The grid starts larger than the files and with a fixed row, so a load that kept its old
        // size or fixed rows would fail here.
        CGridCtrl grid(7, 9, 1, 1);
        ASSERT_TRUE(grid.Load(path.c_str()));
        EXPECT_EQ(Texts(grid), c.texts);
        EXPECT_EQ(grid.GetFixedRowCount(), 0);
    }
}

TEST(GriFile, LongLinesStayOneRowAndRoundTrip)
{
    const std::string longText(1500, 'w');
    std::string pairs;
    for (int i = 0; i < 400; ++i) pairs += "\xB0\xA1";
    CGridCtrl grid;
    Fill(grid, {{"head", longText, pairs}, {longText + "x", "", "z"}, {"a", "b", "c"}});
    const std::string path = ScratchPath("long_lines.gri");
    ASSERT_TRUE(grid.Save(path.c_str()));
    // The three lines take 2308, 1506 and 7 bytes, 3821 together, so a save that cut the long
    // texts short would fall below the bound.
    EXPECT_GT(ReadBytes(path).size(), 3000u);

    CGridCtrl back;
    ASSERT_TRUE(back.Load(path.c_str()));
    EXPECT_EQ(Texts(back), Texts(grid));
}

TEST(GriFile, LoadingRecordsHistoryAsItStoresTexts)
{
    const std::string path = ScratchPath("history.gri");
    WriteBytes(path, "a,b\r\nc,d\r\n");
    CGridCtrl grid;
    ASSERT_TRUE(grid.Load(path.c_str()));
    std::vector<std::pair<int, int>> cells;
    // Only text records are collected, so records of other kinds do not matter, but the order and
    // the repeated (0, 1) do. A load that stored each text just once would give four entries.
    for (int i = 0; i < grid.GetHistoryCount(); ++i) {
        const CHistory* record = grid.GetHistoryRecord(i);
        if (record->m_nKind == HISTORY_TEXT) cells.emplace_back(record->m_nRow, record->m_nCol);
    }
    // InsertColumn a, InsertColumn b, line 0 field b, InsertRow c, line 1 field d.
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST(GriFile, FileErrorsAreReportedAndKeepTheGrid)
{
    CGridCtrl grid;
    Fill(grid, {{"keep"}});
    {
        ModalRecorder modal;
        // The directory does not exist, so neither call can open its file, and each must report
        // that with one message of its own.
        EXPECT_FALSE(grid.Load(ScratchPath("missing/none.gri").c_str()));
        EXPECT_FALSE(grid.Save(ScratchPath("missing/none.gri").c_str()));
        ASSERT_EQ(modal.requests.size(), 2u);
        EXPECT_EQ(modal.requests[0].kind, ardeno::ModalKind::MessageBox);
        EXPECT_EQ(grid.GetItemText(0, 0), "keep");
    }
    {
        // The device accepts the open and fails the writes.
        ModalRecorder modal;
        // Because the open succeeds, a save that checked nothing after it would return true here.
        EXPECT_FALSE(grid.Save("/dev/full"));
        ASSERT_EQ(modal.requests.size(), 1u);
        EXPECT_EQ(modal.requests[0].text, "Unable to save grid list");
    }
}

TEST(GriFile, AFailedSaveKeepsThePreviousFileWhole)
{
    const std::string path = ScratchPath("previous.gri");
    WriteBytes(path, "previous,file\r\n");
    CGridCtrl grid;
    Fill(grid, {{std::string(4000, 'a'), "b"}, {"c", "d"}});
    ModalRecorder modal;
    {
        // The first row alone is longer than the limit, so the save fails partway through. The
        // limit ends with its block, which lets the second save below succeed.
        WriteFailureAbove limit(1000);
        EXPECT_FALSE(grid.Save(path.c_str()));
    }
    ASSERT_EQ(modal.requests.size(), 1u);
    EXPECT_EQ(modal.requests[0].text, "Unable to save grid list");
    // The old bytes must still be there, so a save may not empty the target before the new
    // contents are complete.
    EXPECT_EQ(ReadBytes(path), "previous,file\r\n");
    EXPECT_TRUE(grid.Save(path.c_str()));
    EXPECT_EQ(ReadBytes(path), std::string(4000, 'a') + ",b\r\nc,d\r\n");
}

TEST(GriFile, ShortLinesUnderAWideFirstLineCannotAskForUnboundedCells)
{
    // 2000 commas make 2001 columns, and with 3001 lines the grid would need 6,005,001 cells for a
    // file of about 11,000 bytes.
    std::string bytes(2000, ',');
    bytes += "\r\n";
    for (int i = 0; i < 3000; ++i) bytes += "x\r\n";
    const std::string path = ScratchPath("wide_and_empty.gri");
    WriteBytes(path, bytes);

    ModalRecorder modal;
    CGridCtrl grid;
    EXPECT_FALSE(grid.Load(path.c_str()));
    ASSERT_EQ(modal.requests.size(), 1u);
    EXPECT_EQ(modal.requests[0].text, "Unable to load grid data");
    // What was loaded stays.
    EXPECT_EQ(grid.GetColumnCount(), 2001);
    EXPECT_GT(grid.GetRowCount(), 100);
    // The bound is 1,048,576 cells, which at 2001 columns leaves room for 524 rows at most.
    EXPECT_LE(static_cast<long long>(grid.GetRowCount()) * grid.GetColumnCount(), 1LL << 20);
    EXPECT_EQ(grid.GetItemText(grid.GetRowCount() - 1, 0), "x");
}

TEST(GriFile, StreamsLoadOnceAndAnEndlessLineIsRefused)
{
    // A pipe is read once from start to end: it cannot be rewound.
    const std::string fifo = ScratchPath("stream.gri");
    // mkfifo fails when the name exists, so a pipe left from an earlier run is removed first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for writing waits until a reader opens it, so the writer needs a thread of
    // its own while Load reads on this one.
    std::thread writer([&] { WriteBytes(fifo, "h1,h2\r\nr1,v1\r\nr2,v2\r\n"); });
    CGridCtrl grid;
    EXPECT_TRUE(grid.Load(fifo.c_str()));
    writer.join();
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetItemText(2, 1), "v2");

    // A device that never ends a line: the load ends with its message and keeps the columns.
    ModalRecorder modal;
    // The device delivers zero bytes without end and no line feed, so the load has to limit the
    // length of a line itself.
    EXPECT_FALSE(grid.Load("/dev/zero"));
    ASSERT_EQ(modal.requests.size(), 1u);
    EXPECT_EQ(modal.requests[0].text, "Unable to load grid data");
}

TEST(GriFile, AGridThatWouldNotFitInMemoryIsRefusedBeforeTheOldOneGoes)
{
    // A 4 MB file of a wide first line over many short lines asks for millions of cells.
    std::string bytes(1000, ',');
    bytes += "\r\n";
    for (int i = 0; i < 66000; ++i) bytes += "x,y,z,w,v,u,t,s,r,q,p,o,o,n,m,l,k,j,i,h,g,f,e,d,c,b,a,a,b,c,d,e,f,g,h,i,j,k,l,m,n\r\n";
    const std::string path = ScratchPath("wide_and_many.gri");
    WriteBytes(path, bytes);

    CGridCtrl grid;
    Fill(grid, {{"keep", "me"}});
    ModalRecorder modal;
    {
        // 1001 columns by 66,001 lines are 66,067,001 cells, and 256 MB would leave about 4 bytes
        // for each.
        MemoryLimitAbove limit(256u << 20);
        EXPECT_FALSE(grid.Load(path.c_str()));
    }
    ASSERT_EQ(modal.requests.size(), 1u);
    EXPECT_EQ(modal.requests[0].text, "Unable to load grid data");
    // Here the old contents must survive, unlike in the test with short lines, where the rows
    // loaded before the refusal stay.
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetItemText(0, 1), "me");
}

TEST(GriFile, MenuCommandsAskForAPathThroughTheModalRunner)
{
    CGridCtrl grid;
    Fill(grid, {{"m", "n"}});
    const std::string path = ScratchPath("menu.gri");
    {
        ModalRecorder modal(IDOK, path.c_str());
        grid.OnSaveText();
        ASSERT_EQ(modal.requests.size(), 1u);
        EXPECT_EQ(modal.requests[0].kind, ardeno::ModalKind::FileSave);
        EXPECT_EQ(modal.requests[0].style, static_cast<UINT>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
        EXPECT_EQ(modal.requests[0].text, "*.gri");
        EXPECT_EQ(modal.requests[0].caption, "Grid Text File(*.gri)|*.gri||");
    }
    EXPECT_EQ(ReadBytes(path), "m,n\r\n");

    CGridCtrl other;
    {
        // The path is filled in although the answer is cancel, so the load has to go by the answer
        // and not by whether there is a path.
        ModalRecorder modal(IDCANCEL, path.c_str());
        other.OnLoadText();
        EXPECT_EQ(other.GetColumnCount(), 0);
    }
    {
        ModalRecorder modal(IDOK, path.c_str());
        other.OnLoadText();
        ASSERT_EQ(modal.requests.size(), 1u);
        EXPECT_EQ(modal.requests[0].kind, ardeno::ModalKind::FileOpen);
    }
    EXPECT_EQ(Texts(other), Texts(grid));
}

using GriFileInUtf8 = Utf8Mode;

TEST_F(GriFileInUtf8, KoreanTextsRoundTripAsUtf8Bytes)
{
    // 30,000 three-byte characters make a line longer than one read block, so a character
    // is cut between two blocks; a four-byte character and a mark on its own follow.
    std::string longKorean;
    for (int i = 0; i < 30000; ++i) longKorean += "한";
    CGridCtrl grid;
    Fill(grid, {{"제목", "값", "비고"}, {"가나다", longKorean, "𝄞 é"}, {"", "끝", ""}});
    const std::string path = ScratchPath("utf8_korean.gri");
    ASSERT_TRUE(grid.Save(path.c_str()));
    // Comparing the bytes before the reload catches an encoding error that saving and loading
    // would make alike and so hide from the round trip.
    EXPECT_EQ(ReadBytes(path), "제목,값,비고\r\n가나다," + longKorean + ",𝄞 é\r\n,끝,\r\n");

    CGridCtrl back(3, 3, 1, 1);
    ASSERT_TRUE(back.Load(path.c_str()));
    EXPECT_EQ(Texts(back), Texts(grid));
}

TEST_F(GriFileInUtf8, BytesThatAreNotUtf8LoadAsTheyStand)
{
    // A file of code page 949 or a cut character is not rewritten: every byte stays in place.
    const std::string path = ScratchPath("utf8_foreign.gri");
    // Cut characters stand right before a comma and before a line end, so a reader that took the
    // next byte as part of the character would lose a separator and join fields or lines.
    WriteBytes(path, "\xC7\xD7\xB8\xF1,\xEA\xB0\r\n\xED\x95,x\xF0\r\n");
    CGridCtrl grid;
    ASSERT_TRUE(grid.Load(path.c_str()));
    EXPECT_EQ(Texts(grid), (std::vector<std::vector<std::string>>{{"\xC7\xD7\xB8\xF1", "\xEA\xB0"}, {"\xED\x95", "x\xF0"}}));
}

} // namespace
