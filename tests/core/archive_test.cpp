// The archive's binary form: exact widths, the string length prefixes, the wide string form,
// and the errors for short, lying or wrongly directed input.
#include "largest_allocation.h"
#include "temp_path.h"

#include <ardeno/platform/archive.h>
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/collections.h>
#include <ardeno/platform/file.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Checks the archive's byte format in both directions over in-memory files. Store runs a writing
// function and returns the bytes it produced, Load runs a reading function over given bytes, and
// ArchiveCause turns a thrown archive exception into its cause code. Tests compare stored bytes
// with literal ones and read them back, or feed hand-built faulty input to Load inside
// ArchiveCause. The active code page is process-wide state, which the wide string test changes and
// puts back. The last test repeats the round trip over a file on disk.
Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        // Closing flushes what the archive still buffers into the file, so the length and the data
        // may be taken only afterwards.
        ar.Close();
    }
    const auto length = static_cast<size_t>(file.GetLength());
    // Detach hands the buffer to the caller, so it is copied into the vector and then released
    // with free.
    BYTE* data = file.Detach();
    Bytes bytes(data, data + length);
    std::free(data);
    return bytes;
}

// Loads from a copy of the bytes, as a file of exactly that length.
void Load(Bytes bytes, const std::function<void(CArchive&)>& read)
{
    // The buffer belongs to the by-value parameter, which outlives both the file and the archive.
    // An exception from the reading function passes through to the caller, which ArchiveCause
    // relies on.
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// The tail is a std::string so that zero bytes inside it, as in UTF-16 text, are kept.
Bytes Concat(Bytes head, const std::string& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Returns -1 when nothing was thrown, so a missing exception fails the comparison with the
// expected cause. Exceptions of other types are not caught here.
int ArchiveCause(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return -1;
}

TEST(Archive, NumbersHaveExactLittleEndianWidths)
{
    // A long is stored in four bytes whatever its size in memory, so -3 becomes FD FF FF FF. The
    // values add up to 42 bytes with no padding or type marks between them.
    const Bytes bytes = Store([](CArchive& ar) {
        ar << BYTE{0x12} << WORD{0x3456} << int{-2} << UINT{0x89ABCDEF} << LONG{0x01020304} << DWORD{5};
        ar << long{-3} << static_cast<unsigned long>(7) << short{-1} << 'z' << 1.5 << 0.25f;
    });
    const Bytes expected = {0x12, 0x56, 0x34, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0x04, 0x03, 0x02,
                            0x01, 0x05, 0x00, 0x00, 0x00, 0xFD, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0x00, 0x00, 0xFF,
                            0xFF, 'z',  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, 0x00, 0x00, 0x80, 0x3E};
    EXPECT_EQ(bytes, expected);

    Load(bytes, [](CArchive& ar) {
        BYTE b = 0;
        WORD w = 0;
        int i = 0;
        UINT u = 0;
        LONG l = 0;
        DWORD d = 0;
        long wideLong = 0;
        unsigned long wideUnsigned = 0;
        short s = 0;
        char c = 0;
        double x = 0;
        float f = 0;
        // Nothing in the bytes tells the types, so the reads must repeat the order and types of
        // the writes.
        ar >> b >> w >> i >> u >> l >> d >> wideLong >> wideUnsigned >> s >> c >> x >> f;
        EXPECT_EQ(b, 0x12);
        EXPECT_EQ(w, 0x3456);
        EXPECT_EQ(i, -2);
        EXPECT_EQ(u, 0x89ABCDEFu);
        EXPECT_EQ(l, 0x01020304);
        EXPECT_EQ(d, 5u);
        EXPECT_EQ(wideLong, -3); // sign-extended from 32 bits
        EXPECT_EQ(wideUnsigned, 7u);
        EXPECT_EQ(s, -1);
        EXPECT_EQ(c, 'z');
        EXPECT_EQ(x, 1.5);
        EXPECT_EQ(f, 0.25f);
        // An empty buffer shows that the reads together used exactly the bytes written.
        EXPECT_TRUE(ar.IsBufferEmpty());
    });
}

TEST(Archive, StringLengthPrefixesChooseTheShortestForm)
{
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // Lengths up to 254 take one byte. From 255 on, 0xFF announces a 16-bit length, and 0xFFFF in
    // that place announces a 32-bit one: 70000 is 0x11170, stored as 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}}, // 0xFFFE in 16 bits would mean wide
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        // Every seventh character differs from the filler, so lost or shifted bytes show up in the
        // comparison.
        for (size_t i = 0; i < c.length; i += 7) text[i] = static_cast<char>('a' + i % 26);
        const Bytes bytes = Store([&](CArchive& ar) { ar << CString(text); });
        // This must stop the test on a mismatch, since the next line takes the prefix from the
        // front of the bytes and needs them to be there.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix);
        Load(bytes, [&](CArchive& ar) {
            CString back;
            ar >> back;
            EXPECT_EQ(back.Str(), text);
        });
    }
}

TEST(Archive, WideStringsAreConvertedToTheActiveCodePage)
{
    // 0xFF, 16-bit 0xFFFE: wide marker; then the character count in the usual scheme.
    const std::string hangulUtf16("\x5C\xD5\x00\xAE", 4); // U+D55C U+AE00
    std::string threeHundred;
    // 150 copies of two characters make 300, or 0x012C, which needs the 16-bit count 2C 01. The
    // count is in characters, so 600 bytes follow it.
    for (int i = 0; i < 150; ++i) threeHundred += hangulUtf16;
    struct Case {
        UINT codePage;
        Bytes input;
        std::string expected;
    };
    const Case cases[] = {
        {949, Concat({0xFF, 0xFE, 0xFF, 0x02}, hangulUtf16), "\xC7\xD1\xB1\xDB"},
        {65001, Concat({0xFF, 0xFE, 0xFF, 0x02}, hangulUtf16), "한글"},
        {949, Concat({0xFF, 0xFE, 0xFF, 0x03}, std::string("A\0\x00\xD8Z\0", 6)), "A?Z"}, // lone surrogate
        {949, Concat({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}, threeHundred), [] {
             std::string s;
             for (int i = 0; i < 150; ++i) s += "\xC7\xD1\xB1\xDB";
             return s;
         }()},
        {949, {0xFF, 0xFE, 0xFF, 0x00}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.substr(0, 8));
        // The conversion happens while the string is read, so the code page has to be set before
        // loading.
        ardeno::SetAnsiCodePage(c.codePage);
        Load(c.input, [&](CArchive& ar) {
            CString back;
            ar >> back;
            EXPECT_EQ(back.Str(), c.expected);
            EXPECT_TRUE(ar.IsBufferEmpty());
        });
    }
    // Later tests expect code page 949. The checks above do not leave the function when they fail,
    // so this line is still reached.
    ardeno::SetAnsiCodePage(949);
}

TEST(Archive, ShortInputEndsWithEndOfFileAndKeepsTheTarget)
{
    const Bytes cases[] = {
        {},                               // nothing at all
        {0x01, 0x02, 0x03},               // three bytes of a 32-bit number
        {0x05, 'a', 'b'},                 // string shorter than its length
        {0xFF, 0x2C},                     // 16-bit length cut in half
        {0xFF, 0xFE, 0xFF},               // wide marker without a length
        {0xFF, 0xFE, 0xFF, 0x02, 'a', 0}, // one of two wide characters
    };
    for (const Bytes& input : cases) {
        SCOPED_TRACE(::testing::PrintToString(input));
        // Three inputs are three bytes long, so the first byte must also match to pick the one
        // read as a number. The size is tested first because the first input is empty.
        const bool number = input.size() == 3 && input[0] == 0x01;
        // Both targets start with recognisable values, which must survive the failed read.
        int value = 42;
        CString text("kept");
        EXPECT_EQ(ArchiveCause([&] {
                      Load(input, [&](CArchive& ar) {
                          if (number) ar >> value;
                          else ar >> text;
                      });
                  }),
                  CArchiveException::endOfFile);
        EXPECT_EQ(value, 42);
        EXPECT_EQ(text, "kept");
    }
}

TEST(Archive, LyingLengthPrefixFailsWithoutAllocatingWhatItClaims)
{
    const std::string tenBytes = "0123456789";
    // The second input steps through the 8-, 16- and 32-bit escapes to a 64-bit length of
    // 0x7FFFFFFFFFFFFFFF. The third puts the wide marker before a count of 0xFFFFFFF0 characters.
    // Only ten bytes follow in each case.
    const Bytes cases[] = {
        Concat({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}, tenBytes),                         // 0xFFFFFFF0 bytes
        Concat({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
               tenBytes),                                                                     // 64-bit length
        Concat({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}, tenBytes),        // wide characters
    };
    for (const Bytes& input : cases) {
        SCOPED_TRACE(::testing::PrintToString(input));
        LargestAllocation largest;
        EXPECT_EQ(ArchiveCause([&] {
                      Load(input, [](CArchive& ar) {
                          CString text;
                          ar >> text;
                      });
                  }),
                  CArchiveException::endOfFile);
        // The bound is 1 MiB, generous for inputs of a few dozen bytes and far below the sizes
        // they announce.
        EXPECT_LT(largest.Bytes(), 1u << 20);
    }
}

TEST(Archive, WrongDirectionThrows)
{
    // The cause names what the archive can do: reading from a storing archive reports writeOnly,
    // and writing to a loading one reports readOnly.
    EXPECT_EQ(ArchiveCause([] {
                  Store([](CArchive& ar) {
                      int v = 0;
                      ar >> v;
                  });
              }),
              CArchiveException::writeOnly);
    EXPECT_EQ(ArchiveCause([] { Load({1, 2, 3, 4}, [](CArchive& ar) { ar << 1; }); }), CArchiveException::readOnly);
    // Strings are checked as well as numbers, because they are written with a length prefix first.
    EXPECT_EQ(ArchiveCause([] { Load({1, 2, 3, 4}, [](CArchive& ar) { ar << CString("x"); }); }),
              CArchiveException::readOnly);
}

TEST(Archive, CloseAfterLoadingLeavesTheFileAfterTheLastByteUsed)
{
    const Bytes bytes = Store([](CArchive& ar) { ar << 7 << CString("tail"); });
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    // Writing leaves the position at the end, so without this step the archive would find nothing
    // to read.
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        EXPECT_TRUE(ar.IsLoading());
        EXPECT_EQ(ar.GetFile(), &file);
        int v = 0;
        ar >> v;
        EXPECT_EQ(v, 7);
        ar.Close();
    }
    // The file holds 4 + 1 + 4 = 9 bytes and only the int was read. Even if the archive had
    // buffered all nine, closing must put the position back to 4.
    EXPECT_EQ(file.GetPosition(), 4u);
}

TEST(Archive, TextLinesDropTheirLineEnds)
{
    const Bytes bytes = Store([](CArchive& ar) { ar.WriteString("one\r\ntwo\n\nlast"); });
    Load(bytes, [](CArchive& ar) {
        CString line;
        std::vector<std::string> lines;
        while (ar.ReadString(line)) lines.push_back(line.Str());
        EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "last"}));
    });
    Load(bytes, [](CArchive& ar) {
        // Five bytes hold four characters and the terminator, just enough for "one\n" and "last".
        // Unlike the CString form, this one keeps the "\n" and drops only the "\r", and it returns
        // null at the end.
        char buffer[5];
        EXPECT_STREQ(ar.ReadString(buffer, sizeof buffer), "one\n");
        EXPECT_STREQ(ar.ReadString(buffer, sizeof buffer), "two\n");
        EXPECT_STREQ(ar.ReadString(buffer, sizeof buffer), "\n");
        EXPECT_STREQ(ar.ReadString(buffer, sizeof buffer), "last");
        EXPECT_EQ(ar.ReadString(buffer, sizeof buffer), nullptr);
    });
}

TEST(Archive, CountsAndStringArraysRoundTripAndLyingCountsFail)
{
    CStringArray words;
    words.Add("alpha");
    words.Add("");
    words.Add(CString(std::string(300, 'w')));
    const Bytes bytes = Store([&](CArchive& ar) { words.Serialize(ar); });
    // The array starts with its count in 16 bits, 03 00, and then comes the one-byte length of
    // "alpha".
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 3), (Bytes{0x03, 0x00, 0x05}));
    Load(bytes, [&](CArchive& ar) {
        CStringArray back;
        back.Serialize(ar);
        ASSERT_EQ(back.GetSize(), 3);
        for (INT_PTR i = 0; i < 3; ++i) EXPECT_EQ(back[i], words[i]);
    });

    // A count has no wide form to avoid, so 0xFFFE still fits in 16 bits, unlike a string length.
    // Larger counts follow an FF FF escape in 32 bits.
    const Bytes counts = Store([](CArchive& ar) { ar.WriteCount(0xFFFE); ar.WriteCount(0x12345); });
    EXPECT_EQ(counts, (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}));

    // 0xFFFFFFF0 elements announced, one present: the array keeps what it had.
    CStringArray kept;
    // The old element shows that a failed load neither empties nor resizes the array.
    kept.Add("before");
    LargestAllocation largest;
    EXPECT_EQ(ArchiveCause([&] { Load({0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 0x01, 'x'}, [&](CArchive& ar) { kept.Serialize(ar); }); }),
              CArchiveException::endOfFile);
    EXPECT_LT(largest.Bytes(), 1u << 20);
    ASSERT_EQ(kept.GetSize(), 1);
    EXPECT_EQ(kept[0], "before");
}

TEST(Archive, WorksOverARealFile)
{
    const std::string path = TempPath("archive_real_file.bin");
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite)) << path;
        CArchive ar(&file, CArchive::store);
        // Each record takes 4 bytes for the int, 1 for the length and 3 for "row", which gives the
        // 5000 * 8 bytes checked below.
        for (int i = 0; i < 5000; ++i) ar << i << CString("row");
        // The archive must be closed before its file, because closing it writes out the last
        // buffered records.
        ar.Close();
        file.Close();
    }
    CFile file(path.c_str(), CFile::modeRead);
    EXPECT_EQ(file.GetLength(), 5000u * 8u);
    CArchive ar(&file, CArchive::load);
    for (int i = 0; i < 5000; ++i) {
        int v = -1;
        CString s;
        ar >> v >> s;
        // Stops at the first wrong record, since after one misplaced read the records behind it
        // would fail too.
        ASSERT_EQ(v, i);
        ASSERT_EQ(s, "row");
    }
    EXPECT_TRUE(ar.IsBufferEmpty());
}

} // namespace
