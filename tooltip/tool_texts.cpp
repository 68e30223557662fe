/*
 * Builds tip markup by formatting a picture tag and wrapping it, with the text, in a small table.
 * The picture is named by handle or resource number and is not loaded here, so it has to exist
 * when the markup is drawn.
 */
#include "tooltip/tool_texts.h"

#include <cstdint>

namespace ardeno::detail {
namespace {

CString PictureTable(const CString& picture, LPCTSTR text)
{
    CString html;
    // Null text leaves the second cell empty; other text goes in as it stands, so markup inside it
    // stays markup.
    html.Format("<table><tr><td>%s</td><td>%s</td></tr></table>", static_cast<const char*>(picture), text ? text : "");
    return html;
}

} // namespace

CString TextWithIcon(LPCTSTR text, HICON icon)
{
    if (!icon) return text ? text : "";
    CString tag;
    tag.Format("<icon handle=0x%llX>", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(icon)));
    return PictureTable(tag, text);
}

CString TextWithIconResource(LPCTSTR text, UINT iconId, const CSize& size)
{
    CString tag;
    // A zero size asks for the icon's own size (resource icons load at their default size).
    if (size.cx == 0 && size.cy == 0) tag.Format("<icon idres=%u>", iconId);
    else tag.Format("<icon idres=%u width=%ld height=%ld>", iconId, static_cast<long>(size.cx), static_cast<long>(size.cy));
    return PictureTable(tag, text);
}

// Unlike the icon variant, this writes the size even when it is zero.
CString TextWithBitmapResource(LPCTSTR text, UINT bitmapId, COLORREF mask, const CSize& size)
{
    CString tag;
    tag.Format("<bmp idres=%u mask=0x%X width=%ld height=%ld>", bitmapId, mask, static_cast<long>(size.cx),
               static_cast<long>(size.cy));
    return PictureTable(tag, text);
}

} // namespace ardeno::detail
