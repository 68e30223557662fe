// Row tree: child rows listed under a parent cell, collapsed by giving them height 0.
#include <ardeno/gridctrl.h>

void CGridCtrl::AddChild(long nParentRow, long nParentCol, long nChildRow, long nChildCol)
{
    CGridCell* parent = GetCell(static_cast<int>(nParentRow), static_cast<int>(nParentCol));
    CGridCell* child = GetCell(static_cast<int>(nChildRow), static_cast<int>(nChildCol));
    if (!parent || !child) return;
    parent->MutableExtra().children.push_back(nChildRow);
    child->MutableExtra().parent = parent;
}

void CGridCtrl::Clapse(long nRow, long nCol, int bCollapse)
{
    CGridCell* cell = GetCell(static_cast<int>(nRow), static_cast<int>(nCol));
    if (!cell) return;
    cell->SetExtra(&CGridCell::Extra::collapsed, bCollapse);
    const int height = bCollapse ? 0 : GetRowHeight(static_cast<int>(nRow));
    if (const CGridCell::Extra* e = cell->GetExtra()) {
        // Row numbers of children are not renumbered by insertions; stale ones are skipped.
        for (long child : e->children) SetRowHeight(static_cast<int>(child), height);
    }
    if (CanRedraw()) RepaintWindow();
}
