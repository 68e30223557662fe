// Cell formulas. The expression evaluator replaces this file's body.
#include <ardeno/gridctrl.h>

CString CGridCtrl::DoCompile(CString formula)
{
    return formula;
}

BOOL CGridCtrl::SetTextMatrixLink(int nRow, int nCol, long linkType, void* pVariable, UINT, LinkConverter converter)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    CGridCell::Extra& e = cell->MutableExtra();
    e.linkType = linkType;
    e.linkVariable = pVariable;
    e.linkConverter = converter;
    return TRUE;
}

BOOL CGridCtrl::SetStringChangeRtn(int nRow, int nCol, TextConverter converter)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->MutableExtra().textConverter = converter;
    return TRUE;
}
