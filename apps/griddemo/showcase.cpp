// The showcase grid and the two ways of showing it.
#include "showcase.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace griddemo {

namespace {

// Rows are counted from 0, so the first sample row is kFixedRows and the grid has 2 + 20 = 22
// rows.
constexpr int kFixedRows = 2;
// Must match the sample table in FillTypes: a missing entry would leave null texts there, and one
// too many does not compile.
constexpr int kTypeRows = 20;
// Picture size in pixels for RenderShowcase. The columns of SizeCells add up to 730 and the 22
// rows of 22 to 484, so the whole grid fits.
constexpr int kWidth = 760;
constexpr int kHeight = 560;

// Column layout.
enum Col { kName = 0, kCell, kNote, kLoadA, kLoadB, kLoadC, kRowSum, kCols };

// Puts one cell type on each row, with its name, a live cell and a note, then gives the types that
// need it their lists, state or images. Those later calls find their row by the position in the
// table, so inserting or moving a sample means adjusting the offsets.
void FillTypes(CGridCtrl& grid)
{
    struct Sample {
        UINT type;
        const char* text;
        const char* note;
    };
    const Sample samples[kTypeRows] = {
        {CT_EDIT, "plain text", "edit"},
        {CT_COMBO, "beam", "pick list"},
        {CT_ROTATECOMBO, "north", "rotating list"},
        {CT_EDITCOMBO, "C24", "editable list"},
        {CT_COLORCOMBO, "Red", "CAD colour list"},
        {CT_COLORBUTTON, "", "colour swatch"},
        {CT_SLIDE, "40", "slider"},
        {CT_FILEBUTTON, "plan.gri", "file"},
        {CT_DATE, "2024-05-17", "date"},
        {CT_CHECKBOX, "", "check box"},
        {CT_RADIO, "", "radio"},
        {CT_SCADULE, "", "progress 60 / 35"},
        {CT_USERIMAGE, "", "user image"},
        {CT_USERDIALOG, "...", "user dialog"},
        {CT_USERDIALOGCOMBO, "options", "dialog button"},
        {CT_USERDIALOGCOMBO_EDIT, "12.5", "dialog edit"},
        {CT_BUTTON, "Run", "push button"},
        {CT_FIXEDIT, "fixed", "read-only edit"},
        {CT_LINK, "example.org", "link"},
        {CT_DIRECTORY, "/home", "folder"},
    };
    for (int i = 0; i < kTypeRows; ++i) {
        const int row = kFixedRows + i;
        // The type's value is the index into the library's name table, so the name shown always
        // belongs to the type set below.
        grid.SetItemText(row, kName, CGridCtrl::GridItemTypeString[samples[i].type]);
        grid.SetCellType(row, kCell, samples[i].type);
        grid.SetItemText(row, kCell, samples[i].text);
        grid.SetItemText(row, kNote, samples[i].note);
    }
    // Offset 1 is the CT_COMBO entry, the second in the table; an exclamation mark separates the
    // choices.
    grid.SetComboString(kFixedRows + 1, kCell, "beam!column!brace");
    grid.SetComboString(kFixedRows + 2, kCell, "north!east!south!west");
    grid.SetComboString(kFixedRows + 3, kCell, "C24!C30!C35");
    grid.SetItemBkColour(kFixedRows + 5, kCell, RGB(40, 120, 220));
    grid.SetCheck(kFixedRows + 9, kCell, TRUE);
    grid.SetRadio(kFixedRows + 10, kCell);
    // The same two numbers as in the note of this row.
    grid.SetProcess(kFixedRows + 11, kCell, 60, 35);
    grid.SetCellHttpLink(kFixedRows + 18, kCell, "https://example.org");
    grid.SetMemo(kFixedRows + 0, kNote, "A memo shows as a red corner.");

    // What the editors need: the grid-wide list of the pick lists, the user images (the built-in
    // colour swatches), a masked code.
    CStringArray members;
    for (const char* member : {"beam", "column", "brace", "slab"}) members.Add(member);
    // This overload takes no row or column: it sets the list for the grid, not for one cell.
    grid.SetComboString(members);
    // The image list is set before the next line picks image 3 from it.
    grid.SetUserImageList(grid.GetImageList());
    grid.SetUserImage(kFixedRows + 12, kCell, 3);
    grid.SetItemText(kFixedRows + 17, kNote, "0715");
    // The text has one character for each # of the mask; the hyphen is in the mask only.
    grid.SetEditMask(kFixedRows + 17, kNote, "##-##");
}

// Fills the load columns beside the samples: two blocks of three load rows, each closed by a
// subtotal row, then a total row. Counting from 0, the loads are in rows 2 to 4 and 6 to 8, the
// subtotals in 5 and 9, and the total in 10. The formulas, split cell and tree go into rows 12 to
// 16.
void FillTotals(CGridCtrl& grid)
{
    const double loads[][3] = {{12.5, 4, 7.25}, {3, 8.5, 1}, {6, 2, 9.5}, {0, 0, 0}, {10, 11, 12}, {1.5, 2.5, 3.5}};
    // These must agree with where row stands after each block of three: 2 + 3 = 5 and 6 + 3 = 9.
    const int subtotalRows[] = {kFixedRows + 3, kFixedRows + 7};
    int row = kFixedRows;
    for (int block = 0; block < 2; ++block) {
        for (int i = 0; i < 3; ++i, ++row) {
            for (int c = 0; c < 3; ++c) {
                grid.SetTextMatrix(row, kLoadA + c, "%.2f", loads[block * 3 + i][c]);
                // Loads edit as numbers with two decimals.
                grid.SetDecimalPoint(row, kLoadA + c, 2);
                grid.SetUseComma(row, kLoadA + c, TRUE);
            }
            grid.SetCellType(row, kRowSum, CT_ROWSUBTOTAL);
            grid.SetDecimalPoint(row, kRowSum, 2);
        }
        for (int c = kLoadA; c <= kLoadC; ++c) {
            grid.SetCellType(subtotalRows[block], c, CT_COLSUBTOTAL);
            grid.SetDecimalPoint(subtotalRows[block], c, 2);
            grid.SetItemBkColour(subtotalRows[block], c, RGB(255, 240, 200));
        }
        // Steps over the subtotal row, so the next block starts below it and row ends on the total
        // row.
        ++row;
    }
    for (int c = kLoadA; c <= kLoadC; ++c) {
        grid.SetCellType(row, c, CT_COLTOTAL);
        grid.SetDecimalPoint(row, c, 2);
    }
    // Formulas count rows from 1 and letter the columns, so D11 is row 10, column 3, the total of
    // the first load column. Moving the total row means changing this text.
    grid.SetItemText(row, kRowSum, "=D11+E11+F11");
    grid.SetDecimalPoint(row, kRowSum, 2);
    grid.SetTotalsFlag(TRUE);

    // A formula, a diagonal split cell and a tree below the totals.
    grid.SetItemText(row + 2, kLoadA, "=D3*2");
    grid.SetItemText(row + 2, kLoadB, "twice D3");
    grid.SetItemText(row + 3, kLoadA, "load:case");
    grid.SetCellLineType(row + 3, kLoadA, 1);
    grid.SetItemText(row + 4, kLoadA, "frame");
    grid.SetItemText(row + 5, kLoadA, "beam B1");
    grid.SetItemText(row + 6, kLoadA, "beam B2");
    // Row 14 is the parent and rows 15 and 16 are its children; all three are in the first load
    // column.
    grid.AddChild(row + 4, kLoadA, row + 5, kLoadA);
    grid.AddChild(row + 4, kLoadA, row + 6, kLoadA);
    grid.SetMergeCol(row + 4, kLoadB, kLoadC);
    grid.SetItemText(row + 4, kLoadB, "merged across two columns");
}

void SizeCells(CGridCtrl& grid)
{
    const int widths[kCols] = {190, 120, 130, 70, 70, 70, 80};
    for (int c = 0; c < kCols; ++c) grid.SetColumnWidth(c, widths[c]);
    grid.SetRowHeightAll(22);
}

} // namespace

// Expects a grid that is already created or at least usable without a window, and sets it up from
// the size inwards: counts first, because the later calls address cells by row and column, then
// headers, samples and totals. The scroll bars come last, since they depend on the final widths
// and heights.
void BuildShowcase(CGridCtrl& grid)
{
    grid.SetRowCount(kFixedRows + kTypeRows);
    grid.SetColumnCount(kCols);
    grid.SetFixedRowCount(kFixedRows);
    grid.SetFixedColumnCount(1);

    // Two header rows: a merged group over the loads, single headers elsewhere.
    const char* const headers[kCols] = {"Type", "Cell", "Note", "A", "B", "C", "Row sum"};
    for (int c = 0; c < kCols; ++c) {
        grid.SetItemText(1, c, headers[c]);
        grid.SetItemFormat(1, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        grid.SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    grid.SetItemText(0, kLoadA, "Loads [kN]");
    grid.SetMergeCol(0, kLoadA, kLoadC);
    grid.SetItemText(0, kName, "Cell types");
    grid.SetMergeCol(0, kName, kNote);
    grid.SetMergeRow(0, 1, kRowSum);
    // The loop put this heading in row 1 only; the merged cell starts in row 0, so the text is set
    // there too.
    grid.SetItemText(0, kRowSum, "Row sum");

    FillTypes(grid);
    FillTotals(grid);
    SizeCells(grid);
    grid.ResetScrollBars();
}

// Judges by the environment alone, without connecting to a display. An explicit offscreen platform
// wins over DISPLAY and WAYLAND_DISPLAY, and an empty variable counts as unset.
bool HaveDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::strcmp(platform, "offscreen") == 0) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Draws the grid into a bitmap and writes it as a PNG. The result is the process's exit code: 0
// when the file is written, 1 when a window, the bitmap or the file cannot be made.
int RenderShowcase(const std::string& path)
{
    CWnd frame;
    // Created without WS_VISIBLE; it only serves as the grid's parent. Being declared before the
    // grid, it is also destroyed after it.
    if (!frame.CreateEx(0, nullptr, "ardeno demo", WS_POPUP, CRect(0, 0, kWidth, kHeight), nullptr, 0)) return 1;
    CGridCtrl grid;
    if (!grid.Create(CRect(0, 0, kWidth, kHeight), &frame, 1, WS_CHILD | WS_VISIBLE)) return 1;
    BuildShowcase(grid);
    grid.SetFocusCell(2, 1, FALSE);
    // A focus cell and a selected block are set so that the picture shows them as well.
    grid.SetSelectedRange(4, 3, 6, 5);
    grid.ResetScrollBars();

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight)) return 1;
    CBitmap* old = dc.SelectObject(&bitmap);
    grid.OnDraw(&dc);
    // The bitmap is taken out of the device context before it is saved, as GDI expects of a bitmap
    // whose pixels are read, and so that the context does not end with it still selected.
    dc.SelectObject(old);
    if (!ardeno::SaveBitmapPng(bitmap, path.c_str())) {
        std::fprintf(stderr, "griddemo: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("no display: the showcase grid is rendered into %s\n", path.c_str());
    return 0;
}

} // namespace griddemo
