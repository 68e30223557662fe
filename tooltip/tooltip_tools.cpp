// The tool registry: per window, its tool records in the order they were added. A record whose
// bounds equal an earlier one's of the same window takes its place.
#include <ardeno/pptooltip.h>

#include <ardeno/tooltip/tipresources.h>

#include "tooltip/tool_texts.h"

#include <algorithm>

using namespace ardeno::detail;

namespace {

// Keeps m_ToolMap, from a window handle to that window's tool records; a null window is filed
// under the null handle. The AddTool overloads turn string ids, icons and bitmaps into one text
// and end in the overload that takes a whole record. Bounds are unique within a window, tool ids
// need not be, so the calls that go by id act on the first match. Removing the last record also
// removes the window's entry.
HWND HandleOf(const CWnd* wnd) { return wnd ? wnd->GetSafeHwnd() : nullptr; }

// No bounds become the empty rectangle, which FindTool takes as the whole window when it is the
// only record. Adding a second tool without bounds therefore replaces the first.
RECT BoundsOf(LPCRECT bounds) { return bounds ? *bounds : RECT{0, 0, 0, 0}; }

bool SameBounds(const RECT& a, const RECT& b) { return CRect(a) == b; }

} // namespace

CString CPPToolTip::LoadStringPart(UINT id, int part)
{
    CString text;
    ardeno::LoadSourceString(nullptr, id, text);
    // A negative part asks for the whole string, line feeds included.
    if (part < 0) return text;
    // Parts are separated by line feeds: "tip\nstatus\ndisabled tip".
    int start = 0;
    // Each round moves start past one line feed. In "Open\nOpens a file\nNo file" part 1 starts at
    // 5 and ends at 17, giving "Opens a file"; part 3 finds no further line feed and comes back
    // empty.
    for (int i = 0; i < part; ++i) {
        const int lf = text.Find('\n', start);
        if (lf < 0) return CString();
        start = lf + 1;
    }
    const int end = text.Find('\n', start);
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

void CPPToolTip::AddTool(CWnd* pWnd, PPTOOLTIP_INFO& ti)
{
    auto& records = m_ToolMap[HandleOf(pWnd)];
    for (PPTOOLTIP_INFO& record : records) {
        if (SameBounds(record.bounds, ti.bounds)) {
            // The whole record is replaced, its tool id too, but it keeps its place in the order,
            // which decides between overlapping tools in FindTool.
            record = ti;
            return;
        }
    }
    records.push_back(ti);
}

void CPPToolTip::AddTool(CWnd* pWnd, LPCTSTR text, LPCRECT bounds, UINT toolId)
{
    PPTOOLTIP_INFO ti;
    ti.toolId = toolId;
    ti.bounds = BoundsOf(bounds);
    ti.text = text ? text : "";
    AddTool(pWnd, ti);
}

void CPPToolTip::AddTool(CWnd* pWnd, UINT textId, LPCRECT bounds, UINT toolId)
{
    AddTool(pWnd, LoadStringPart(textId, -1), bounds, toolId);
}

void CPPToolTip::AddTool(CWnd* pWnd, LPCTSTR text, HICON icon, LPCRECT bounds, UINT toolId)
{
    AddTool(pWnd, TextWithIcon(text, icon), bounds, toolId);
}

void CPPToolTip::AddTool(CWnd* pWnd, UINT textId, HICON icon, LPCRECT bounds, UINT toolId)
{
    AddTool(pWnd, TextWithIcon(LoadStringPart(textId, -1), icon), bounds, toolId);
}

void CPPToolTip::AddTool(CWnd* pWnd, LPCTSTR text, UINT iconId, CSize& iconSize, LPCRECT bounds, UINT toolId)
{
    AddTool(pWnd, TextWithIconResource(text, iconId, iconSize), bounds, toolId);
}

void CPPToolTip::AddTool(CWnd* pWnd, UINT textId, UINT iconId, CSize& iconSize, LPCRECT bounds, UINT toolId)
{
    AddTool(pWnd, TextWithIconResource(LoadStringPart(textId, -1), iconId, iconSize), bounds, toolId);
}

void CPPToolTip::AddTool(CWnd* pWnd, LPCTSTR text, UINT bitmapId, COLORREF mask, CSize& size, LPCRECT bounds,
                         UINT toolId)
{
    AddTool(pWnd, TextWithBitmapResource(text, bitmapId, mask, size), bounds, toolId);
}

void CPPToolTip::RemoveTool(CWnd* pWnd, LPCRECT bounds)
{
    const auto it = m_ToolMap.find(HandleOf(pWnd));
    if (it == m_ToolMap.end()) return;
    // Null bounds remove all the window's tools. To remove just the record without bounds, pass an
    // empty rectangle.
    if (!bounds) {
        m_ToolMap.erase(it);
        return;
    }
    auto& records = it->second;
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&](const PPTOOLTIP_INFO& r) { return SameBounds(r.bounds, *bounds); }),
                  records.end());
    if (records.empty()) m_ToolMap.erase(it);
}

void CPPToolTip::DelTool(CWnd* pWnd, UINT toolId)
{
    const auto it = m_ToolMap.find(HandleOf(pWnd));
    if (it == m_ToolMap.end()) return;
    auto& records = it->second;
    // Only the first record with the id goes; later ones sharing it stay.
    const auto found = std::find_if(records.begin(), records.end(), [&](const PPTOOLTIP_INFO& r) { return r.toolId == toolId; });
    if (found == records.end()) return;
    records.erase(found);
    if (records.empty()) m_ToolMap.erase(it);
}

void CPPToolTip::RemoveAllTools()
{
    // Clears the registry only: a tip already on the screen or waiting for its timer is not taken
    // away here.
    m_ToolMap.clear();
}

BOOL CPPToolTip::GetToolInfo(PPTOOLTIP_INFO& ti, CWnd* pWnd, UINT toolId)
{
    const auto it = m_ToolMap.find(HandleOf(pWnd));
    if (it == m_ToolMap.end()) return FALSE;
    for (const PPTOOLTIP_INFO& record : it->second) {
        if (record.toolId == toolId) {
            // Filled only on success; otherwise the caller's record stays as it was.
            ti = record;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CPPToolTip::GetToolInfo(PPTOOLTIP_INFO& ti, CWnd* pWnd, LPCRECT bounds)
{
    const auto it = m_ToolMap.find(HandleOf(pWnd));
    if (it == m_ToolMap.end()) return FALSE;
    // Unlike in RemoveTool, null bounds here look for the record with the empty rectangle.
    const RECT wanted = BoundsOf(bounds);
    for (const PPTOOLTIP_INFO& record : it->second) {
        if (SameBounds(record.bounds, wanted)) {
            ti = record;
            return TRUE;
        }
    }
    return FALSE;
}

void CPPToolTip::UpdateTipText(LPCTSTR text, CWnd* pWnd, UINT toolId)
{
    const auto it = m_ToolMap.find(HandleOf(pWnd));
    if (it == m_ToolMap.end()) return;
    for (PPTOOLTIP_INFO& record : it->second) {
        if (record.toolId != toolId) continue;
        // A null text becomes empty, and a tool with an empty text shows no tip.
        record.text = text ? text : "";
        m_tiNext.hWnd = HandleOf(pWnd);
        m_tiNext.type = PPTOOLTIP_TOOL_NORMAL;
        // A request still waiting for the show timer picks up the new text from here. No timer is
        // started, so this call alone does not bring up a tip.
        m_tiNext.info = record;
        return;
    }
}

void CPPToolTip::UpdateTipText(UINT textId, CWnd* pWnd, UINT toolId)
{
    UpdateTipText(LoadStringPart(textId, -1), pWnd, toolId);
}

void CPPToolTip::SetToolRect(CWnd* pWnd, UINT toolId, LPCRECT bounds)
{
    PPTOOLTIP_INFO ti;
    if (!GetToolInfo(ti, pWnd, toolId)) return;
    // The old record goes first because AddTool matches by bounds: with new bounds it would add a
    // second record and leave the old one. The moved tool goes to the end of the order, or takes
    // the place of a record that already has the new bounds.
    DelTool(pWnd, toolId);
    ti.bounds = BoundsOf(bounds);
    AddTool(pWnd, ti);
}
