// Text and colours across the toolkit boundary: code-page bytes <-> Unicode (the bridge's
// conversions), COLORREF <-> QColor.
#include <ardeno/platform/codepage.h>

#include "platform/qt/wnd_peer.h"

#include <cstring>

namespace ardeno {

// A negative length means the text ends at its first zero byte; a given length is taken as it is,
// so zero bytes inside the text are kept. Null gives a null QString.
QString ToQString(const char* text, int length)
{
    if (!text) return QString();
    const size_t n = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    const std::string utf8 = CodePage::ToUtf8(std::string_view(text, n));
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString ToQString(const CString& text)
{
    return ToQString(text.Str().data(), static_cast<int>(text.Str().size()));
}

CString FromQString(const QString& text, bool* complete)
{
    const QByteArray utf8 = text.toUtf8();
    CString result(CodePage::FromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))));
    // Found by converting back and comparing: a character the code page cannot hold comes back
    // different, and `*complete` is then false.
    if (complete) *complete = ToQString(result) == text;
    return result;
}

} // namespace ardeno

namespace ardeno::detail {

QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// COLORREF has no place for alpha, so it is dropped here. Red is the low byte: pure red is
// 0x000000FF.
COLORREF FromQColor(const QColor& colour)
{
    return RGB(static_cast<BYTE>(colour.red()), static_cast<BYTE>(colour.green()), static_cast<BYTE>(colour.blue()));
}

} // namespace ardeno::detail
