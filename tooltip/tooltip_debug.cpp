// Debug mode: the tip describes the window under the cursor, for whoever lays out the host's
// windows and their tools.
#include <ardeno/pptooltip.h>

namespace {

constexpr int kMaxDebugValue = 25; // longer values are cut to 21 characters and " ..."

CString Hex(DWORD value)
{
    CString text;
    text.Format("0x%08X", value);
    return text;
}

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// The buffer starts as zeros, so a null window gives an empty name.
CString ClassNameOf(const CWnd* wnd)
{
    char name[256] = {};
    if (wnd) GetClassName(wnd->GetSafeHwnd(), name, sizeof name);
    return name;
}

CString TitleOf(const CWnd* wnd)
{
    CString title;
    if (wnd) wnd->GetWindowText(title);
    return title;
}

} // namespace

CString CPPToolTip::GetMaxDebugString(LPCTSTR value)
{
    CString text = value ? value : "";
    // Window titles can contain "<", which the tip would read as the start of a tag. The
    // replacement is a single character, so the length test below is unaffected.
    text.Replace("<", "?");
    // 25 characters pass unchanged; 26 become 21 plus the four of " ...", which is 25 again.
    if (text.GetLength() > kMaxDebugValue) text = text.Left(21) + " ...";
    return text;
}

CString CPPToolTip::CreateDebugCell(const CString& title, LPCTSTR value)
{
    CString row;
    // Only the value goes through GetMaxDebugString. The title is put in as it stands, so it must
    // be plain text or intended markup.
    row.Format("<tr><td width=70 bgcolor=buttonface>%s</td><td width=130 bgcolor=window>%s</td></tr>",
               static_cast<const char*>(title), static_cast<const char*>(GetMaxDebugString(value)));
    return row;
}

// Describes the window found at the point as a table of one row: the window itself in the left
// cell, its parent and the cursor position in the right. The result is empty when no window is
// found.
CString CPPToolTip::GetDebugInfoTool(CPoint& pt)
{
    CWnd* wnd = GetWndFromPoint(pt, TRUE, TRUE);
    if (!wnd) return CString();
    CRect rect;
    wnd->GetWindowRect(&rect);
    CString bounds;
    bounds.Format("(%d, %d)-(%d, %d)", static_cast<int>(rect.left), static_cast<int>(rect.top),
                  static_cast<int>(rect.right), static_cast<int>(rect.bottom));
    // Looks for this exact window among the tools, so a tool registered for its parent does not
    // count. Using count avoids adding an entry.
    const bool hasTool = m_ToolMap.count(wnd->GetSafeHwnd()) != 0;

    CString html = "<table><tr><td><font color=darkblue>Window</font><table border=1>";
    html += CreateDebugCell("Class name", ClassNameOf(wnd));
    html += CreateDebugCell("Title", TitleOf(wnd));
    // The cast keeps the low 32 bits of the handle, which fits the eight digits Hex prints.
    html += CreateDebugCell("Handle", Hex(static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(wnd->GetSafeHwnd()))));
    html += CreateDebugCell("Control ID", Number(wnd->GetDlgCtrlID()));
    html += CreateDebugCell("Styles", Hex(wnd->GetStyle()));
    // Four coordinates of four digits, as in "(1000, 1000)-(1100, 1100)", take exactly 25
    // characters; anything longer is shortened by the cell.
    html += CreateDebugCell("RECT", bounds);
    html += CreateDebugCell("Width", Number(rect.Width()));
    html += CreateDebugCell("Height", Number(rect.Height()));
    html += CreateDebugCell("Has Tooltip", hasTool ? "Yes" : "No");
    html += "</table></td>";
    html += "<td><font color=darkblue>Window Owner</font><table border=1>";
    CWnd* parent = wnd->GetParent();
    // Without a parent the rows stay and show "N/A", so the table keeps its shape.
    html += CreateDebugCell("Class name", parent ? ClassNameOf(parent) : CString("N/A"));
    html += CreateDebugCell("Title", parent ? TitleOf(parent) : CString("N/A"));
    html += CreateDebugCell("Handle", parent ? Hex(static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(parent->GetSafeHwnd())))
                                             : CString("N/A"));
    html += "</table>";
    html += "<br><font color=darkblue>Mouse Cursor</font><table border=1>";
    html += CreateDebugCell("X", Number(pt.x));
    html += CreateDebugCell("Y", Number(pt.y));
    html += "</table></td></tr></table>";
    return html;
}
