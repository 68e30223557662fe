// Resetting the grid for a new registry and merging runs of equal texts.
#include <ardeno/gridctrlmng.h>

#include <algorithm>

// Prepares the grid for a new set of registered cells and merges neighbouring cells that show the
// same text. SetGridDefault empties the registry first, so cells are registered after it; the
// entries are gone even when it returns 0 because fewer rows or columns were asked for than are
// fixed. MergeGrid takes the grid's size from the registry, then finds runs with RunLength, down
// the columns before along the rows.
int CGridCtrlMng::SetGridDefault(long rows, long cols, long fixedRows, long fixedCols, int resetAttrib, int force)
{
    FocusGrid();
    DeleteAllEntries();
    if (rows < fixedRows || cols < fixedCols) return 0;

    EnableInsertRow(FALSE);
    EnableInsertCol(FALSE);
    // Without force the grid only grows here: a grid of 30 rows asked for 10 keeps its 30.
    if (GetRowCount() < rows || force) SetRowCount(static_cast<int>(rows), TRUE);
    if (GetColumnCount() < cols || force) SetColumnCount(static_cast<int>(cols), TRUE);
    SetFixedRowCount(static_cast<int>(fixedRows));
    SetFixedColumnCount(static_cast<int>(fixedCols));
    SetRowHeightAll(18);

    SetTextBkColor(0xFFFAFD);
    EnableTitleTips(FALSE);
    HideTips();

    m_nFixedRowMng = fixedRows;
    m_nFixedColMng = fixedCols;
    if (resetAttrib) SetGridStateDefault();
    return 1;
}

void CGridCtrlMng::SetGridStateDefault()
{
    FocusGrid();
    ResetAttrib(0);
}

int CGridCtrlMng::MergeGridEx(long row1, long row2, long col1, long col2, int mergeInRows, int mergeInCols,
                              long format)
{
    return MergeGrid(row1, row2, col1, col2, mergeInRows, mergeInCols, 0, format);
}

int CGridCtrlMng::MergeGrid(long row1, long row2, long col1, long col2, int mergeInRows, int mergeInCols, int pad,
                            long format)
{
    FocusGrid();
    long rows = 0, cols = 0;
    // The 0 leaves save-only entries out of the extent. An empty registry gives 0 rows and 0
    // columns, so the clamped ends become -1 and no loop below runs.
    GetCellCount(rows, cols, 0);
    SetRowCount(static_cast<int>(rows), TRUE);
    SetColumnCount(static_cast<int>(cols), TRUE);
    row1 = std::max(row1, 0L);
    col1 = std::max(col1, 0L);
    if (row2 >= rows) row2 = rows - 1;
    if (col2 >= cols) col2 = cols - 1;

    if (mergeInCols) {
        for (long c = col1; c <= col2; ++c) {
            for (long r = row1; r < row2;) {
                const long n = RunLength(r, c, row2, true);
                if (n == 0) {
                    ++r;
                    continue;
                }
                // The run has already been measured, so changing its texts cannot cut it short.
                // Each of its n + 1 cells gets line feeds in front until it holds n + 1: in a run
                // of three, n is 2 and a text with one feed gets two more.
                if (pad) {
                    for (long k = r; k <= r + n; ++k) {
                        CString text = GetItemText(static_cast<int>(k), static_cast<int>(c));
                        int feeds = 0;
                        for (int i = 0; i < text.GetLength(); ++i) feeds += text.GetAt(i) == '\n';
                        const long missing = n + 1 - feeds;
                        if (missing > 0) text = CString('\n', static_cast<int>(missing)) + text;
                        if (format != -1) SetItemFormat(static_cast<int>(k), static_cast<int>(c), static_cast<UINT>(format));
                        SetItemText(static_cast<int>(k), static_cast<int>(c), text);
                    }
                }
                if (format != -1) SetItemFormat(static_cast<int>(r), static_cast<int>(c), static_cast<UINT>(format));
                SetMergeRow(r, r + n, c, 1);
                // Continues behind the run: rows 2 to 4 have n = 2, so the next start is row 5.
                r += n + 1;
            }
        }
    }
    if (mergeInRows) {
        for (long r = row1; r <= row2; ++r) {
            for (long c = col1; c < col2;) {
                const long n = RunLength(r, c, col2, false);
                if (n == 0) {
                    ++c;
                    continue;
                }
                if (format != -1) SetItemFormat(static_cast<int>(r), static_cast<int>(c), static_cast<UINT>(format));
                SetMergeCol(r, c, c + n, 1);
                c += n + 1;
            }
        }
    }
    return 1;
}

// Counts the cells after the first that repeat its text, so three equal cells give 2 and 0 means
// there is nothing to merge. A cell marked as not to be merged ends the run, while neighbouring
// empty texts count as equal.
long CGridCtrlMng::RunLength(long row, long col, long last, bool down)
{
    if (IsNotMerge(row, col)) return 0;
    const CString text = GetTextMatrix(static_cast<int>(row), static_cast<int>(col));
    long n = 0;
    for (long k = (down ? row : col) + 1; k <= last; ++k) {
        const long r = down ? k : row;
        const long c = down ? col : k;
        if (IsNotMerge(r, c) || GetTextMatrix(static_cast<int>(r), static_cast<int>(c)) != text) break;
        ++n;
    }
    return n;
}
