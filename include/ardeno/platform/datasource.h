// Clipboard data objects in the plain-text format.
//
// COleDataSource holds the block a program offers: the text in the active code page followed
// by one NUL byte, the CF_TEXT layout. SetClipboard places a copy of the text on the clipboard
// (ardeno::SetClipboardText), which then keeps it on its own: the object stays with whoever
// made it and FlushClipboard has nothing left to hand over.
//
// COleDataObject reads what the clipboard offers: AttachClipboard takes the clipboard's text,
// GetText gives it back as a NUL-terminated text (cut at the first NUL byte).
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

#include <string>

using CLIPFORMAT = unsigned short;
constexpr CLIPFORMAT CF_TEXT = 1;

class ARDENO_API COleDataSource : public CObject {
public:
    COleDataSource() = default;
    ~COleDataSource() override = default;

    /// Takes the text block; a block without a final NUL byte gets one.
    void CacheText(std::string block);
    /// The block as cached, NUL included; empty when nothing is cached.
    const std::string& GetBlock() const { return m_block; }
    /// The text of the block, up to its first NUL byte.
    CString GetText() const;
    BOOL IsDataAvailable(CLIPFORMAT format) const { return format == CF_TEXT && !m_block.empty(); }
    void Empty() { m_block.clear(); }

    /// Places the text on the clipboard; nothing happens without cached data.
    void SetClipboard();
    /// The clipboard keeps its own copy of what was placed, so nothing is left to render.
    static void FlushClipboard() {}

private:
    std::string m_block;
};

class ARDENO_API COleDataObject {
public:
    /// Takes the clipboard's text; FALSE (and nothing attached) when the clipboard has none.
    BOOL AttachClipboard();
    /// Attaches a text directly, as if the clipboard held it.
    void AttachText(const CString& text);
    void Release();
    BOOL IsDataAvailable(CLIPFORMAT format) const { return format == CF_TEXT && m_bAttached; }
    /// The attached text, cut at its first NUL byte; FALSE when nothing is attached.
    BOOL GetText(CString& text) const;

private:
    BOOL m_bAttached = FALSE;
    CString m_strText;
};

/// TRUE when the clipboard offers data in the format.
ARDENO_API BOOL IsClipboardFormatAvailable(UINT format);
