/*
 * Holds matrices of strings as one flat vector, row after row, next to a row and a column count.
 * The vector's length must equal rows times columns, so every change of shape updates the data and
 * the count together. Row edits splice one contiguous run, while column edits rebuild the vector
 * because a column's cells lie scattered through it. Assignment, grid import and archive loading
 * all size the matrix through SetSize first and then fill the cells. Numbers are kept as text and
 * converted on each access.
 */
#include <ardeno/gridctrl.h>
#include <ardeno/matrixstr.h>
#include <ardeno/platform/archive.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Sizes are products cast to size_t, where a negative count would turn into a huge one.
long NonNegative(long count) { return count < 0 ? 0 : count; }

} // namespace

CTsMatrixStr::CTsMatrixStr(long rows, long cols, const CString& fill) { Resize(rows, cols, fill); }

CTsMatrixStr::CTsMatrixStr(const CTsMatrixStr& other) { *this = other; }

CTsMatrixStr::~CTsMatrixStr() = default;

// Discards the old content even when the size stays the same; clearing first is what makes every
// cell come back empty. A zero count does not reset the other one: 0 rows by 5 columns keeps the
// 5, so InsertRow(-1) then yields a 1 by 5 matrix.
void CTsMatrixStr::SetSize(long rows, long cols)
{
    m_data.clear();
    m_nRows = NonNegative(rows);
    m_nCols = NonNegative(cols);
    if (m_nRows > 0 && m_nCols > 0) m_data.resize(static_cast<size_t>(m_nRows) * static_cast<size_t>(m_nCols));
    else m_data.shrink_to_fit();
}

void CTsMatrixStr::Resize(long rows, long cols, const CString& fill)
{
    SetSize(rows, cols);
    std::fill(m_data.begin(), m_data.end(), fill);
}

void CTsMatrixStr::SetTextMatrixDouble(long r, long c, double value, int nDecimals)
{
    CString text;
    // A negative nDecimals asks for the shortest general form with six significant digits;
    // otherwise it is the number of decimals, so 3.14159 with 2 gives "3.14".
    if (nDecimals < 0) text.Format("%g", value);
    else text.Format("%.*f", nDecimals, value);
    m_data[Index(r, c)] = text;
}

// Text that does not start with a number reads as 0, so an empty cell and "0" look the same here.
double CTsMatrixStr::GetTextMatrixDouble(long r, long c) const { return std::atof(m_data[Index(r, c)]); }

long CTsMatrixStr::GetTextMatrixLong(long r, long c) const { return std::atol(m_data[Index(r, c)]); }

// The new row goes behind row r; -1 puts it in front and the last row's index appends it. With 2
// columns and r = 0 the insertion starts at element 2. An index out of range changes nothing.
CTsMatrixStr& CTsMatrixStr::InsertRow(long r)
{
    if (r < -1 || r >= m_nRows) return *this;
    const auto at = m_data.begin() + static_cast<std::ptrdiff_t>((r + 1) * m_nCols);
    m_data.insert(at, static_cast<size_t>(m_nCols), CString());
    ++m_nRows;
    return *this;
}

CTsMatrixStr& CTsMatrixStr::DeleteRow(long r)
{
    if (r < 0 || r >= m_nRows) return *this;
    const auto first = m_data.begin() + static_cast<std::ptrdiff_t>(r * m_nCols);
    m_data.erase(first, first + static_cast<std::ptrdiff_t>(m_nCols));
    --m_nRows;
    return *this;
}

// Inserts an empty column behind column c, with -1 meaning in front. For a row "a", "b" and c = 0
// the result is "a", "", "b".
CTsMatrixStr& CTsMatrixStr::InsertCol(long c)
{
    if (c < -1 || c >= m_nCols) return *this;
    std::vector<CString> data;
    data.reserve(static_cast<size_t>(m_nRows) * static_cast<size_t>(m_nCols + 1));
    for (long r = 0; r < m_nRows; ++r) {
        for (long k = 0; k < m_nCols; ++k) {
            if (k == c + 1) data.emplace_back();
            data.push_back(std::move(m_data[Index(r, k)]));
        }
        // The inner loop stops before k reaches m_nCols, so a column appended at the right end has
        // to be added here.
        if (c + 1 == m_nCols) data.emplace_back();
    }
    m_data = std::move(data);
    // Raised only now, since the loops above still walk the old width.
    ++m_nCols;
    return *this;
}

CTsMatrixStr& CTsMatrixStr::DeleteCol(long c)
{
    if (c < 0 || c >= m_nCols) return *this;
    std::vector<CString> data;
    data.reserve(static_cast<size_t>(m_nRows) * static_cast<size_t>(m_nCols - 1));
    for (long r = 0; r < m_nRows; ++r)
        for (long k = 0; k < m_nCols; ++k)
            if (k != c) data.push_back(std::move(m_data[Index(r, k)]));
    m_data = std::move(data);
    --m_nCols;
    return *this;
}

// Finds the first or last column whose text reads as a non-zero number. Column 0 is not examined,
// which leaves 0 free to mean that none was found. For "Total", "3", "0", "5" the answer is 1 from
// the start and 3 from the end.
long CTsMatrixStr::GetValidCol(long row, int bFromStart) const
{
    if (row < 0 || row >= m_nRows) return 0;
    if (bFromStart) {
        for (long c = 1; c < m_nCols; ++c)
            if (std::atof(m_data[Index(row, c)]) != 0.0) return c;
    } else {
        for (long c = m_nCols - 1; c >= 1; --c)
            if (std::atof(m_data[Index(row, c)]) != 0.0) return c;
    }
    return 0;
}

CTsMatrixStr& CTsMatrixStr::operator=(const CTsMatrixStr& other)
{
    // Without this test SetSize would clear the source before it is copied.
    if (&other == this) return *this;
    SetSize(other.m_nRows, other.m_nCols);
    std::copy(other.m_data.begin(), other.m_data.end(), m_data.begin());
    return *this;
}

CTsMatrixStr& CTsMatrixStr::operator=(const CString& fill)
{
    std::fill(m_data.begin(), m_data.end(), fill);
    return *this;
}

CTsMatrixStr& CTsMatrixStr::operator=(CGridCtrl& grid)
{
    SetSize(grid.GetRowCount(), grid.GetColumnCount());
    for (long r = 0; r < m_nRows; ++r)
        for (long c = 0; c < m_nCols; ++c)
            m_data[Index(r, c)] = grid.GetTextMatrix(static_cast<int>(r), static_cast<int>(c));
    return *this;
}

BOOL CTsMatrixStr::operator==(const CTsMatrixStr& other) const
{
    return m_nRows == other.m_nRows && m_nCols == other.m_nCols && m_data == other.m_data;
}

void CTsMatrixStr::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The archive layout is the two counts as int, then the strings row by row; loading must
        // read them in the same order.
        ar << static_cast<int>(m_nRows) << static_cast<int>(m_nCols);
        for (const CString& element : m_data) ar << element;
        return;
    }

    int rows = 0, cols = 0;
    ar >> rows >> cols;
    // Has to come before the product below, where a negative count would be cast to a huge size.
    if (rows < 0 || cols < 0) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);

    // The counts are only claims: collect the elements as the bytes arrive, so that memory
    // follows the input, and size the matrix once they are all there.
    const size_t total = static_cast<size_t>(rows) * static_cast<size_t>(cols);
    std::vector<CString> elements;
    elements.reserve(std::min<size_t>(total, 4096));
    try {
        for (size_t i = 0; i < total; ++i) {
            CString element;
            ar >> element;
            elements.push_back(std::move(element));
        }
    } catch (const CException&) {
        // Only whole rows survive a failed read: with 3 columns and 8 strings read, 2 rows are
        // kept and the last 2 strings dropped. The exception is then passed on, so the caller
        // still learns of the failure.
        const long complete = cols > 0 ? static_cast<long>(elements.size() / static_cast<size_t>(cols)) : 0;
        SetSize(complete, cols);
        std::move(elements.begin(), elements.begin() + static_cast<std::ptrdiff_t>(m_data.size()), m_data.begin());
        throw;
    }
    SetSize(rows, cols);
    std::move(elements.begin(), elements.end(), m_data.begin());
}

// ---- CMatrixStr, CMatrixString ----------------------------------------------------------------

CMatrixStr::CMatrixStr(long rows, long cols) { SetSize(rows, cols); }

void CMatrixStr::SetSize(long rows, long cols)
{
    m_nRows = NonNegative(rows);
    m_nCols = NonNegative(cols);
    m_data.assign(static_cast<size_t>(m_nRows) * static_cast<size_t>(m_nCols), CString());
}

IMPLEMENT_DYNAMIC(CMatrixString, CObject)

CMatrixString::CMatrixString(long rows, long cols) { SetSize(rows, cols); }

// Unlike CMatrixStr, an empty dimension empties both: 0 by 5 becomes 0 by 0 here, while CMatrixStr
// keeps the 5 columns.
void CMatrixString::SetSize(long rows, long cols)
{
    if (rows <= 0 || cols <= 0) rows = cols = 0;
    m_nRows = rows;
    m_nCols = cols;
    m_data.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), CString());
}
