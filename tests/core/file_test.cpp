// Files: opening and its errors, text-mode line ends of CStdioFile, and CMemFile's buffers.
#include "temp_path.h"

#include <ardeno/platform/file.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks disk files, text streams and memory files by writing known bytes and comparing what comes
// back. WriteRaw and ReadRaw go through plain CFile, which leaves line ends alone, so the
// text-mode tests can compare exact bytes on disk. Each helper's file closes on return, before
// another open of the same path.
void WriteRaw(const std::string& path, const std::string& bytes)
{
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

// The string is sized from the file length and one Read must fill it completely; an empty file
// gives an empty string.
std::string ReadRaw(const std::string& path)
{
    CFile file(path.c_str(), CFile::modeRead);
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    EXPECT_EQ(file.Read(bytes.data(), static_cast<UINT>(bytes.size())), bytes.size());
    return bytes;
}

TEST(File, OpenFailuresAreResultsWithTheirCause)
{
    const std::string missing = TempPath("no_such_dir") + "/missing.txt";
    struct Case {
        std::string path;
        UINT flags;
        int cause;
    };
    const Case cases[] = {
        {TempPath("missing.txt"), CFile::modeRead, CFileException::fileNotFound},
        {missing, CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound},
        {TempPath(""), CFile::modeRead, CFileException::accessDenied}, // a directory
        {"", CFile::modeRead, CFileException::fileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new file and error object for each case keep one case's cause or name from satisfying
        // the next.
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error));
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_EQ(error.m_strFileName, c.path.c_str());
        EXPECT_FALSE(file.IsOpen());
    }
    // Open can return false, but a constructor has no result, so the same failure arrives as an
    // exception.
    try {
        CFile file(TempPath("missing.txt").c_str(), CFile::modeRead);
        ADD_FAILURE() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        char message[256];
        EXPECT_TRUE(e.GetErrorMessage(message, sizeof message));
        EXPECT_NE(std::strstr(message, "missing.txt"), nullptr);
    }
}

TEST(File, CreateTruncatesUnlessToldNotToAndSeekMoves)
{
    const std::string path = TempPath("truncate.bin");
    WriteRaw(path, "0123456789");
    {
        // modeNoTruncate keeps the ten bytes that modeCreate alone would drop, as the end of this
        // test shows. Seeking -3 from the end gives 10 - 3 = 7, so a read of 8 returns just 3
        // bytes.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(file.GetLength(), 10u);
        EXPECT_EQ(file.Seek(-3, CFile::end), 7u);
        char tail[8] = {};
        EXPECT_EQ(file.Read(tail, 8), 3u);
        EXPECT_STREQ(tail, "789");
        // Reading at the end of the file gives a count of 0, not an exception.
        EXPECT_EQ(file.Read(tail, 8), 0u);
        file.SeekToBegin();
        file.Write("ab", 2);
        EXPECT_EQ(file.GetPosition(), 2u);
        try {
            file.Seek(-1, CFile::begin);
            ADD_FAILURE() << "no exception";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::badSeek);
        }
        EXPECT_EQ(file.GetFilePath(), path.c_str());
        EXPECT_EQ(file.GetFileName(), "truncate.bin");
        EXPECT_EQ(file.GetFileTitle(), "truncate");
    }
    // The inner block has closed the file. Writing "ab" at the start replaced two bytes in place
    // and left the other eight.
    EXPECT_EQ(ReadRaw(path), "ab23456789");
    CFile(path.c_str(), CFile::modeCreate | CFile::modeWrite).Close();
    EXPECT_EQ(ReadRaw(path), "");
}

TEST(StdioFile, TextModeWritesCrLfAndBinaryModeDoesNot)
{
    struct Case {
        UINT typeFlag;
        std::string onDisk;
    };
    // In text mode each line feed gains a carriage return, even when one is already there, so
    // "b\r\n" becomes "b\r\r\n".
    const Case cases[] = {
        {CFile::typeText, "a\r\n\r\nb\r\r\n"},
        {0, "a\r\n\r\nb\r\r\n"}, // text is the default
        {CFile::typeBinary, "a\n\nb\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeFlag);
        const std::string path = TempPath("text_write.txt");
        {
            CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | c.typeFlag);
            file.WriteString("a\n\n");
            // Write is translated in the same way as WriteString, although it is given a byte
            // count.
            file.Write("b\r\n", 3);
            file.Close();
        }
        EXPECT_EQ(ReadRaw(path), c.onDisk);
    }
}

TEST(StdioFile, TextModeReadsLinesWithoutCarriageReturns)
{
    const std::string path = TempPath("text_read.txt");
    // The input mixes both line ends, an empty line, a carriage return inside a line and a last
    // line without a line feed. Only a carriage return directly before a line feed is dropped, so
    // "lone\rcr" stays whole.
    WriteRaw(path, "x,y\r\nsecond\n\r\nlone\rcr\r\nlast");
    CStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeText));
    std::vector<std::string> lines;
    CString line;
    while (file.ReadString(line)) lines.push_back(line.Str());
    EXPECT_EQ(lines, (std::vector<std::string>{"x,y", "second", "", "lone\rcr", "last"}));
    // At the end of the file the call also empties the string, so the last line does not linger in
    // it.
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());

    file.SeekToBegin();
    char buffer[1024];
    // This overload keeps the line feed, which is how a caller can tell a complete line from the
    // unterminated "last".
    std::vector<std::string> pieces;
    while (file.ReadString(buffer, sizeof buffer)) pieces.push_back(buffer);
    EXPECT_EQ(pieces, (std::vector<std::string>{"x,y\n", "second\n", "\n", "lone\rcr\n", "last"}));
}

TEST(StdioFile, BufferReadStopsAtMaxMinusOneAndKeepsTheLineFeed)
{
    const std::string path = TempPath("long_line.txt");
    // A buffer of 1024 holds 1023 characters and the terminator, so the 1500 characters arrive as
    // 1023 and then 477 with the line feed.
    const std::string longLine(1500, 'L');
    WriteRaw(path, longLine + "\r\nnext\r\n");
    CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeText);
    // The '#' filler is not zero, so a missing terminator would show up in the comparisons.
    std::vector<char> buffer(1024, '#');
    ASSERT_NE(file.ReadString(buffer.data(), 1024), nullptr);
    EXPECT_EQ(std::string(buffer.data()), std::string(1023, 'L'));
    ASSERT_NE(file.ReadString(buffer.data(), 1024), nullptr);
    EXPECT_EQ(std::string(buffer.data()), std::string(477, 'L') + "\n");
    ASSERT_NE(file.ReadString(buffer.data(), 1024), nullptr);
    EXPECT_STREQ(buffer.data(), "next\n");
    EXPECT_EQ(file.ReadString(buffer.data(), 1024), nullptr);
    // Too small to hold anything: no progress is claimed.
    file.SeekToBegin();
    // One byte has room only for the terminator, so the result is null although data remains;
    // callers looping until null still stop.
    EXPECT_EQ(file.ReadString(buffer.data(), 1), nullptr);
    EXPECT_STREQ(buffer.data(), "");
}

TEST(MemFile, GrowsAndDetachHandsOutMallocMemory)
{
    // The pieces add up to 10 * 7 + 90 * 8 = 790 bytes, far beyond the 16 given here, so the
    // buffer has to grow repeatedly with its content intact.
    CMemFile file(16);
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        const std::string piece = "piece" + std::to_string(i) + ";";
        file.Write(piece.data(), static_cast<UINT>(piece.size()));
        expected += piece;
    }
    EXPECT_EQ(file.GetLength(), expected.size());
    // Offset 5 is the digit of "piece0;", so five bytes from there run into the next piece.
    file.Seek(5, CFile::begin);
    char five[6] = {};
    EXPECT_EQ(file.Read(five, 5), 5u);
    EXPECT_STREQ(five, "0;pie");

    // Writing past the end fills the gap with zeros.
    file.Seek(3, CFile::end);
    file.Write("!", 1);
    expected += std::string(3, '\0') + "!";

    // The length has to be read before Detach, which leaves the file empty with length 0.
    const size_t length = static_cast<size_t>(file.GetLength());
    // Detach passes the buffer to the caller, who releases it with free. The file object stays
    // usable and starts again from nothing.
    BYTE* data = file.Detach();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), expected);
    std::free(data);
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(file.Detach(), nullptr);
    file.Write("again", 5);
    EXPECT_EQ(file.GetLength(), 5u);
}

TEST(MemFile, AttachedBufferIsTheContentAndCannotGrowWithoutGrowBytes)
{
    BYTE given[] = {'a', 'b', 'c', 'd'};
    // No growBytes is given, so the array on the stack is used as it is and must not be
    // reallocated or freed.
    CMemFile file(given, sizeof given);
    EXPECT_EQ(file.GetLength(), 4u);
    char read[5] = {};
    EXPECT_EQ(file.Read(read, 10), 4u);
    EXPECT_STREQ(read, "abcd");
    file.SeekToBegin();
    file.Write("XY", 2); // inside the buffer: allowed, written through
    EXPECT_EQ(given[1], 'Y');
    file.SeekToEnd();
    // The position is 4, the end of the array, so one more byte would need growth. The failed
    // write must leave the length at 4.
    EXPECT_THROW(file.Write("!", 1), CMemoryException);
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_EQ(file.Detach(), given);

    // With growBytes the buffer is only storage: the file starts empty and may reallocate it.
    auto* storage = static_cast<BYTE*>(std::malloc(4));
    CMemFile growing;
    // Ten bytes do not fit into four, so the buffer must be reallocated; that is why the storage
    // comes from malloc.
    growing.Attach(storage, 4, 8);
    EXPECT_EQ(growing.GetLength(), 0u);
    growing.Write("0123456789", 10);
    // After growth the old storage pointer may be stale, so only the pointer from Detach is read
    // and freed.
    BYTE* out = growing.Detach();
    EXPECT_EQ(std::memcmp(out, "0123456789", 10), 0);
    std::free(out);
}

} // namespace
