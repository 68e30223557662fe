// The CAD colour dialog: swatches of the standard colours and the grey shades, the two palette
// strips, the logical colours, and the colour field that every choice passes through.
#include <ardeno/colorpickers.h>

#include "pickers/cad_color_text.h"
#include "pickers/cad_palette.h"
#include "pickers/cad_strip.h"
#include "resources/color_dialogs.h"

#include <ardeno/platform/dc.h>
#include <ardeno/platform/syscolors.h>

using namespace ardeno;
using namespace ardeno::detail;

namespace {

// The index a swatch stands for, -1 for another control.
long SwatchIndex(UINT id)
{
    if (id >= kFirstStandardSwatchId && id < kFirstStandardSwatchId + kStandardSwatchCount)
        return static_cast<long>(id - kFirstStandardSwatchId);
    if (id >= kFirstGreySwatchId && id < kFirstGreySwatchId + kGreySwatchCount)
        return kFirstGreyIndex + static_cast<long>(id - kFirstGreySwatchId);
    return -1;
}

bool IsStrip(UINT id)
{
    return id == kUpperStripId || id == kLowerStripId;
}

CadStrip StripOf(UINT id)
{
    return id == kUpperStripId ? CadStrip::Upper : CadStrip::Lower;
}

// A swatch is its colour; a line of the shadow colour round it keeps white and the face colour
// (indexes 0, 7, 9, 255) visible on the dialog.
void DrawSwatch(CDC& dc, const RECT& rect, COLORREF colour)
{
    dc.FillSolidRect(&rect, colour);
    dc.Draw3dRect(&rect, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
}

} // namespace

CCadSelColorDlg::CCadSelColorDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    EnsureCadColorDialogTemplate();
}

BOOL CCadSelColorDlg::OnInitDialog()
{
    // The dialog starts from the palette colour of the given colour's index; a colour outside the
    // palette has none and starts from white.
    const long index = CadColorToIndex(m_color);
    m_choice = CadIndexToColor(index);
    if (index >= 0) m_strColor.Format("%ld", index);
    else m_strColor = kNotFoundText;
    CDialog::OnInitDialog();
    RedrawChosenSwatch();
    return TRUE;
}

void CCadSelColorDlg::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, kColorFieldId, m_strColor);
        return;
    }
    if (!pDX->PrepareEditCtrl(kColorFieldId)) return;
    CString field;
    GetDlgItemText(kColorFieldId, field);
    CadColorChoice choice;
    if (!ParseCadColorText(field, choice)) {
        // Nothing valid to return: say so in the field, ready to be typed over.
        SetDlgItemText(kColorFieldId, kNotFoundText);
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(kColorFieldId))) edit->SetSel(0, -1);
        pDX->Fail();
    }
    m_strColor = choice.text;
    m_color = m_choice = CadIndexToColor(choice.index);
}

BOOL CCadSelColorDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kColorFieldId && code == EN_CHANGE) {
        OnColorFieldChange();
        return TRUE;
    }
    if (code != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    if (const long index = SwatchIndex(id); index >= 0) {
        ChooseIndex(index);
        return TRUE;
    }
    if (IsStrip(id)) {
        if (const long index = StripIndexAtCursor(id); index >= 0) ChooseIndex(index);
        return TRUE;
    }
    if (id == kByLayerButtonId || id == kByColorButtonId) {
        SetDlgItemText(kColorFieldId, id == kByLayerButtonId ? kByLayerText : kByColorText);
        OnColorFieldChange();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CCadSelColorDlg::OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem)
{
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    const UINT id = static_cast<UINT>(idCtl);
    if (!dc) return;
    if (IsStrip(id)) {
        DrawCadStrip(*dc, drawItem->rcItem, StripOf(id));
    } else if (const long index = SwatchIndex(id); index >= 0) {
        DrawSwatch(*dc, drawItem->rcItem, CadIndexToColor(index));
    } else if (id == kChosenSwatchId) {
        DrawSwatch(*dc, drawItem->rcItem, m_choice);
    } else {
        CDialog::OnDrawItem(idCtl, drawItem);
    }
}

void CCadSelColorDlg::ChooseIndex(long index)
{
    CString text;
    text.Format("%ld", index);
    SetDlgItemText(kColorFieldId, text);
    m_choice = CadIndexToColor(index);
    RedrawChosenSwatch();
}

void CCadSelColorDlg::OnColorFieldChange()
{
    CString field;
    GetDlgItemText(kColorFieldId, field);
    CadColorChoice choice;
    if (!ParseCadColorText(field, choice)) return;
    m_choice = CadIndexToColor(choice.index);
    RedrawChosenSwatch();
}

void CCadSelColorDlg::RedrawChosenSwatch()
{
    if (CWnd* swatch = GetDlgItem(kChosenSwatchId)) swatch->Invalidate();
}

long CCadSelColorDlg::StripIndexAtCursor(UINT stripId) const
{
    CWnd* strip = GetDlgItem(static_cast<int>(stripId));
    POINT cursor{0, 0};
    if (!strip || !GetCursorPos(&cursor)) return -1;
    strip->ScreenToClient(&cursor);
    CRect client;
    strip->GetClientRect(&client);
    int column = 0;
    int row = 0;
    if (!CadStripCellAt(client.Size(), cursor, column, row)) return -1;
    return CadStripIndex(StripOf(stripId), column, row);
}
