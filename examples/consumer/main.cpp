// A host program outside the source tree: builds a small grid and reads it back.
#include <ardeno/gridctrl.h>

#include <cstdio>

int main()
{
    CGridCtrl grid(3, 2, 1, 0);
    grid.SetItemText(0, 0, "Name");
    grid.SetItemText(0, 1, "Value");
    grid.SetItemText(1, 0, "span");
    grid.SetTextMatrix(1, 1, "%.2f", 12.5, 0, FALSE);
    if (grid.GetTextMatrixDouble(1, 1) != 12.5 || grid.GetItemText(0, 1) != "Value") {
        std::fprintf(stderr, "consumer: unexpected grid contents\n");
        return 1;
    }
    std::printf("consumer: %d x %d grid, (1,1) = %s\n", grid.GetRowCount(), grid.GetColumnCount(),
                static_cast<const char*>(grid.GetItemText(1, 1)));
    return 0;
}
