// Pastes arbitrary text into a grid with merged blocks and a selection: the first bytes choose
// the blocks, the selection and where the paste starts; the rest is the clipboard text. Then
// copies the selection, undoes everything and redoes it.
#include <ardeno/gridctrl.h>
#include <ardeno/platform/modal.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int kRows = 8;
constexpr int kCols = 6;
constexpr std::size_t kHeader = 9;

int Pick(const std::uint8_t* data, std::size_t i, int range) { return data[i] % range; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        ardeno::SetModalHook([](ardeno::ModalRequest&) { return IDYES; });
        return true;
    }();
    (void)quiet;
    if (size < kHeader) return 0;

    CGridCtrl grid(kRows, kCols, 1, 1);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) grid.SetItemTextOnly(row, col, "x");
    // A row-merged and a column-merged block, possibly overlapping or out of the grid.
    const int row = Pick(data, 0, kRows);
    const int col = Pick(data, 1, kCols);
    grid.SetMergeRow(row, row + Pick(data, 2, 4), col);
    grid.SetMergeCol(Pick(data, 3, kRows), Pick(data, 4, kCols), Pick(data, 4, kCols) + Pick(data, 5, 4));
    const int selRow = Pick(data, 6, kRows);
    const int selCol = Pick(data, 7, kCols);
    grid.SetSelectedRange(selRow, selCol, selRow + data[8] % 4, selCol + data[8] / 64);

    COleDataObject text;
    text.AttachText(CString(std::string(reinterpret_cast<const char*>(data + kHeader), size - kHeader)));
    grid.PasteTextToGrid(CCellID(selRow, selCol), &text);
    grid.CopyTextFromGrid();
    grid.OnAllUndo();
    while (grid.GetHistoryPosition() + 1 < grid.GetHistoryCount()) grid.OnReDo();
    return 0;
}
