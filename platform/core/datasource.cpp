/*
 * Moves plain text between cached data and the clipboard. A source keeps its block with a closing
 * NUL and publishes it on request; a data object holds its own snapshot until released or attached
 * again. Both cut text at the first NUL.
 */
#include <ardeno/platform/clipboard.h>
#include <ardeno/platform/datasource.h>

#include <cstring>

namespace {

CString UpToFirstNul(const std::string& s)
{
    return CString(s.c_str(), static_cast<int>(std::strlen(s.c_str())));
}

} // namespace

void COleDataSource::CacheText(std::string block)
{
    if (block.empty() || block.back() != '\0') block.push_back('\0');
    m_block = std::move(block);
}

CString COleDataSource::GetText() const
{
    return UpToFirstNul(m_block);
}

void COleDataSource::SetClipboard()
{
    // Empty means nothing was cached. Cached empty text still holds its NUL, so it is published.
    if (m_block.empty()) return;
    ardeno::SetClipboardText(GetText());
}

BOOL COleDataObject::AttachClipboard()
{
    Release();
    CString text;
    if (!ardeno::GetClipboardText(text)) return FALSE;
    AttachText(text);
    return TRUE;
}

void COleDataObject::AttachText(const CString& text)
{
    m_strText = UpToFirstNul(text.Str());
    m_bAttached = TRUE;
}

void COleDataObject::Release()
{
    m_strText.Empty();
    m_bAttached = FALSE;
}

BOOL COleDataObject::GetText(CString& text) const
{
    if (!m_bAttached) return FALSE;
    text = m_strText;
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    if (format != CF_TEXT) return FALSE;
    CString text;
    return ardeno::GetClipboardText(text) ? TRUE : FALSE;
}
