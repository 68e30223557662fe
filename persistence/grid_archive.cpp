// The grid's archive form: the row and column counts, then every cell's archive form row by
// row. Nothing else (fixed counts, sizes, merges, properties, history) is stored.
#include <ardeno/gridctrl.h>
#include <ardeno/platform/archive.h>

#include "platform/core/memory_budget.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// Counts that no cell data backs (a grid of 0 rows or 0 columns) are taken up to this size;
// larger ones are a damaged archive.
constexpr int kMaxCountWithoutCells = 1 << 16;

// The first rows (columns) made before any cell of them has been read.
constexpr int kFirstGrowth = 64;

} // namespace

void CGridCtrl::Serialize(CArchive& ar)
{
    ResetSelectedRange();

    if (ar.IsStoring()) {
        ar << static_cast<int>(m_nRows) << static_cast<int>(m_nCols);
        for (int row = 0; row < m_nRows; ++row)
            for (int col = 0; col < m_nCols; ++col) m_RowData[static_cast<size_t>(row)][static_cast<size_t>(col)]->Serialize(ar);
        return;
    }

    int rows = 0, cols = 0;
    ar >> rows >> cols;
    if (rows < 0 || cols < 0) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);

    if (rows == 0 || cols == 0) {
        if (std::max(rows, cols) > kMaxCountWithoutCells)
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        SetRowCount(rows, TRUE);
        SetColumnCount(cols, TRUE);
        return;
    }

    // The counts are claims of the archive: the grid grows while the cells arrive, at most to
    // twice what has been read, so a short or damaged archive cannot make it allocate more than
    // its bytes back. An archive that ends early leaves the cells read so far in place; one whose
    // grid would outgrow the memory left ends with CMemoryException before the growth.
    const std::uint64_t memory = ardeno::detail::AvailableMemoryBytes();
    auto growRows = [&](int target) {
        const auto cells = static_cast<std::uint64_t>(target) * static_cast<std::uint64_t>(std::max(m_nCols, 1));
        if (ardeno::detail::GridMemoryEstimate(static_cast<std::uint64_t>(target), cells) > memory) throw CMemoryException();
        SetRowCount(target, TRUE);
    };
    try {
        if (m_nRows > rows) SetRowCount(rows, TRUE);
        if (m_nCols > cols) SetColumnCount(cols, TRUE);
        if (m_nRows == 0) growRows(1);
        for (int row = 0; row < rows; ++row) {
            if (row >= m_nRows) growRows(std::min(rows, std::max(row + 1, 2 * row)));
            for (int col = 0; col < cols; ++col) {
                if (col >= m_nCols) SetColumnCount(std::min(cols, std::max(kFirstGrowth, 2 * col)), TRUE);
                m_RowData[static_cast<size_t>(row)][static_cast<size_t>(col)]->Serialize(ar);
            }
        }
    } catch (const std::bad_alloc&) {
        // The framework's own exception leaves the library; the grid keeps what it read.
        throw CMemoryException();
    }
}
