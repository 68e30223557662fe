/*
 * Checks the string matrix classes: size, fill, inserting and deleting lines, number conversion,
 * comparison and the archive form. Dump turns a matrix into one string so that a whole result can
 * be compared at once, and Numbered builds matrices whose elements name their own position. Store
 * and LoadInto pass a matrix through an in-memory archive, where the bytes can be shortened or
 * replaced by false counts. The last test covers CMatrixString and CMatrixStr, whose handling of
 * empty sizes is checked separately.
 */
#include <ardeno/gridctrl.h>
#include <ardeno/matrixstr.h>
#include <ardeno/platform/archive.h>
#include <ardeno/platform/file.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The matrix's elements row by row, "|" between rows.
std::string Dump(const CTsMatrixStr& m)
{
    std::string out;
    for (long r = 0; r < m.GetRows(); ++r) {
        if (r) out += '|';
        for (long c = 0; c < m.GetCols(); ++c) {
            if (c) out += ',';
            out += m(r, c).Str();
        }
    }
    return out;
}

// Element (1, 2) holds 12. The texts identify a position only while both indexes have one digit.
CTsMatrixStr Numbered(long rows, long cols)
{
    CTsMatrixStr m(rows, cols, "");
    for (long r = 0; r < rows; ++r)
        for (long c = 0; c < cols; ++c) m(r, c) = CString(std::to_string(r) + std::to_string(c));
    return m;
}

TEST(TsMatrixStr, ConstructionSizesAndFill)
{
    const CTsMatrixStr empty;
    EXPECT_EQ(empty.GetRows(), 0);
    EXPECT_EQ(empty.GetCols(), 0);
    EXPECT_TRUE(empty.IsEmpty());

    CTsMatrixStr m(2, 3, "x");
    EXPECT_EQ(Dump(m), "x,x,x|x,x,x");
    EXPECT_FALSE(m.IsEmpty());
    // Assigning a string fills the existing elements and keeps the size.
    m = CString("y");
    EXPECT_EQ(Dump(m), "y,y,y|y,y,y");
    m.SetSize(0, 4);
    EXPECT_TRUE(m.IsEmpty());
    // The column count survives although there are no rows; a negative count, as below, becomes 0.
    EXPECT_EQ(m.GetCols(), 4);
    m.SetSize(-3, 2);
    EXPECT_EQ(m.GetRows(), 0);
}

TEST(TsMatrixStr, InsertAndDeleteRowsAndColumns)
{
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*op)(CTsMatrixStr&);
        const char* expected;
    };
    // An insert index names the line after which the new one goes, so -1 means the front and the
    // last index means the end. Indexes outside the range change nothing. The chained case works
    // because each call returns the matrix: the insert gives three rows, column 2 goes, then row
    // 2, the old 10 and 11, leaving 00,01 and an empty row.
    const Case cases[] = {
        {"insert after row 0", [](CTsMatrixStr& m) { m.InsertRow(0); }, "00,01,02|,,|10,11,12"},
        {"insert at the top", [](CTsMatrixStr& m) { m.InsertRow(-1); }, ",,|00,01,02|10,11,12"},
        {"insert after the last row", [](CTsMatrixStr& m) { m.InsertRow(1); }, "00,01,02|10,11,12|,,"},
        {"insert row out of range", [](CTsMatrixStr& m) { m.InsertRow(2); }, "00,01,02|10,11,12"},
        {"delete row 0", [](CTsMatrixStr& m) { m.DeleteRow(0); }, "10,11,12"},
        {"delete row out of range", [](CTsMatrixStr& m) { m.DeleteRow(5); }, "00,01,02|10,11,12"},
        {"insert after column 0", [](CTsMatrixStr& m) { m.InsertCol(0); }, "00,,01,02|10,,11,12"},
        {"insert column first", [](CTsMatrixStr& m) { m.InsertCol(-1); }, ",00,01,02|,10,11,12"},
        {"insert after the last column", [](CTsMatrixStr& m) { m.InsertCol(2); }, "00,01,02,|10,11,12,"},
        {"delete column 2", [](CTsMatrixStr& m) { m.DeleteCol(2); }, "00,01|10,11"},
        {"delete column 1", [](CTsMatrixStr& m) { m.DeleteCol(1); }, "00,02|10,12"},
        {"chained", [](CTsMatrixStr& m) { m.InsertRow(0).DeleteCol(2).DeleteRow(2); }, "00,01|,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTsMatrixStr m = Numbered(2, 3);
        c.op(m);
        EXPECT_EQ(Dump(m), c.expected);
    }

    CTsMatrixStr none;
    // Deleting from an empty matrix must do nothing, while -1 is still a valid place to insert.
    // The new row has no columns, so only the row count can show it.
    none.DeleteRow(0);
    EXPECT_EQ(none.GetRows(), 0);
    none.InsertRow(-1);
    EXPECT_EQ(none.GetRows(), 1);
}

TEST(TsMatrixStr, NumbersAndValidColumns)
{
    CTsMatrixStr m(1, 5, "");
    // With -1 decimals the number is written without padding; with 3 it becomes 1.500.
    m.SetTextMatrixDouble(0, 0, 1.5, -1);
    EXPECT_EQ(m.GetTextMatrix(0, 0), "1.5");
    m.SetTextMatrixDouble(0, 0, 1.5, 3);
    EXPECT_EQ(m.GetData(0, 0), "1.500");
    EXPECT_DOUBLE_EQ(m.GetTextMatrixDouble(0, 0), 1.5);
    m.SetTextMatrix(0, 1, "12abc");
    // Conversion stops at the first character that is not part of the number.
    EXPECT_EQ(m.GetTextMatrixLong(0, 1), 12);

    m.SetTextMatrix(0, 1, "0");
    m.SetTextMatrix(0, 2, "abc");
    m.SetTextMatrix(0, 3, "2.5");
    m.SetTextMatrix(0, 4, "7");
    // TRUE gives the leftmost column with a nonzero number and FALSE the rightmost. The texts 0
    // and abc both count as zero, so the candidates are columns 3 and 4.
    EXPECT_EQ(m.GetValidCol(0, TRUE), 3);
    EXPECT_EQ(m.GetValidCol(0, FALSE), 4);
    m.SetTextMatrix(0, 3, "");
    m.SetTextMatrix(0, 4, "0.0");
    EXPECT_EQ(m.GetValidCol(0, TRUE), 0);
    EXPECT_EQ(m.GetValidCol(0, FALSE), 0); // column 0 holds 1.500 but is never looked at
    // A row outside the matrix gives 0, the same result as a row without a match.
    EXPECT_EQ(m.GetValidCol(3, TRUE), 0);
}

TEST(TsMatrixStr, AssignmentAndComparison)
{
    CTsMatrixStr a = Numbered(2, 2);
    CTsMatrixStr b;
    b = a;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    b(1, 1) = "X";
    a(1, 1) = "x";
    EXPECT_TRUE(a != b); // case counts
    CTsMatrixStr& alias = b;
    // Assigning a matrix to itself must not clear the elements before they are copied.
    b = alias;
    EXPECT_EQ(b(1, 1), "X");
    const CTsMatrixStr copy(b);
    EXPECT_TRUE(copy == b);
    // Both hold two empty strings, so only the shape makes them unequal.
    EXPECT_FALSE(CTsMatrixStr(1, 2, "") == CTsMatrixStr(2, 1, ""));

    CGridCtrl grid(2, 3);
    grid.SetItemText(1, 2, "last");
    CTsMatrixStr fromGrid;
    fromGrid = grid;
    EXPECT_EQ(Dump(fromGrid), ",,|,,last");
}

// The matrix is not const because the same Serialize also loads. Closing the archive before the
// file is read flushes its buffer.
std::vector<BYTE> Store(CTsMatrixStr& m)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        m.Serialize(ar);
        ar.Close();
    }
    const auto length = static_cast<size_t>(file.GetLength());
    return std::vector<BYTE>(file.GetData(), file.GetData() + length);
}

// The file reads from the parameter's own memory, which therefore has to outlive it.
void LoadInto(CTsMatrixStr& m, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    m.Serialize(ar);
}

TEST(TsMatrixStr, ArchiveFormAndRoundTrip)
{
    CTsMatrixStr m(1, 2, "");
    m(0, 0) = "ab";
    m(0, 1) = CString(std::string(300, 'z'));
    const std::vector<BYTE> bytes = Store(m);
    // Two 4-byte counts, then a count byte with ab, then FF with a 16-bit count before the 300
    // characters. The count 300 is 0x12C, stored as 2C 01.
    ASSERT_EQ(bytes.size(), 8u + 3u + 3u + 300u);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 11),
              (std::vector<BYTE>{1, 0, 0, 0, 2, 0, 0, 0, 2, 'a', 'b'}));
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 11, bytes.begin() + 14), (std::vector<BYTE>{0xFF, 0x2C, 0x01}));

    // Loading must replace both the size and the old elements.
    CTsMatrixStr back(5, 5, "old");
    LoadInto(back, bytes);
    EXPECT_TRUE(back == m);
}

TEST(TsMatrixStr, ShortOrLyingArchivesKeepCompleteRowsAndThrow)
{
    CTsMatrixStr m = Numbered(3, 2);
    std::vector<BYTE> bytes = Store(m);
    // Each element takes 3 bytes, so 26 bytes shrink to 22. That leaves four whole elements and
    // the first half of 20; the unfinished third row is dropped.
    bytes.resize(bytes.size() - 4); // the last element and a bit of the one before

    CTsMatrixStr back;
    EXPECT_THROW(LoadInto(back, bytes), CArchiveException);
    EXPECT_EQ(Dump(back), "00,01|10,11");

    // Counts far beyond the bytes present end with the archive's error, not an allocation.
    const std::vector<BYTE> lying{0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 1, 'a'};
    EXPECT_THROW(LoadInto(back, lying), CArchiveException);
    EXPECT_TRUE(back.IsEmpty());
    const std::vector<BYTE> negative{0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
    EXPECT_THROW(LoadInto(back, negative), CArchiveException);
}

TEST(MatrixString, ResizingToNothingClearsBothCounts)
{
    CMatrixString m(2, 3);
    EXPECT_EQ(m.GetRows() * m.GetCols(), 6);
    // Unlike CTsMatrixStr, which keeps its column count when the rows go to 0, this class clears
    // both.
    m.SetSize(0, 5);
    EXPECT_EQ(m.GetRows(), 0);
    EXPECT_EQ(m.GetCols(), 0);
    m.SetSize(4, -1);
    EXPECT_EQ(m.GetCols(), 0);

    CMatrixStr s(2, 2);
    s(1, 0) = "q";
    EXPECT_EQ(s(1, 0), "q");
    s.SetSize(-1, 2);
    EXPECT_EQ(s.GetRows(), 0);
}

} // namespace
