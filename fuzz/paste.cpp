// Pastes arbitrary bytes into a small grid, growing it when asked, then copies the grid, undoes
// everything and redoes it.
#include <ardeno/gridctrl.h>
#include <ardeno/platform/modal.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        ardeno::SetModalHook([](ardeno::ModalRequest&) { return IDYES; });
        return true;
    }();
    (void)quiet;

    CGridCtrl grid(4, 4, 1, 1);
    grid.SetCellType(2, 2, CT_USERIMAGE);
    COleDataObject text;
    text.AttachText(CString(std::string(reinterpret_cast<const char*>(data), size)));
    const int start = size ? data[0] % 4 : 1;
    grid.PasteTextToGrid(CCellID(start, start), &text);
    grid.SetSelectedRange(0, 0, grid.GetRowCount() - 1, grid.GetColumnCount() - 1);
    grid.CopyTextFromGrid();
    grid.OnAllUndo();
    while (grid.GetHistoryPosition() + 1 < grid.GetHistoryCount()) grid.OnReDo();
    return 0;
}
