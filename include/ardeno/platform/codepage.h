// The active ANSI code page and the one service every byte-level text rule goes through.
//
// Text inside the library is bytes in the active code page: 949 (Korean) by default, 65001 for
// UTF-8. Other code pages are accepted when iconv knows them as "CP<n>".
//
// Invalid input never stops a conversion; it is replaced, byte by byte:
// - to Unicode (ToUtf8, ToUtf16): every byte that does not start a valid character becomes
//   U+FFFD and the conversion resumes at the next byte, so the ASCII after a broken lead byte
//   survives;
// - from Unicode (FromUtf8, FromUtf16): a character the code page cannot represent becomes one
//   '?', an invalid UTF-8 byte or an unpaired UTF-16 surrogate becomes one '?' as well (in UTF-8
//   mode an unpaired surrogate becomes U+FFFD).
// With code page 65001, ToUtf8 and FromUtf8 return their input unchanged (bytes are kept as
// they are); ToUtf16 and FromUtf16 still validate. The output of every conversion is bounded by
// a small multiple of its input.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace ardeno {

constexpr UINT kCodePageKorean = 949;
constexpr UINT kCodePageUtf8 = 65001;

/// Switches the process to another code page. Do it before the first grid: the texts a grid holds
/// are bytes of the code page they were made in, so while any grid exists the switch is refused
/// (false, the active code page stays). False as well, with no change, for a code page that is not
/// available. True when `codePage` is the active one on return (asking for the active one again is
/// always fine).
ARDENO_API bool SetAnsiCodePage(UINT codePage);
ARDENO_API UINT GetAnsiCodePage();
/// True when SetAnsiCodePage would accept this code page.
ARDENO_API bool IsCodePageAvailable(UINT codePage);

namespace detail {
/// Held by every grid for its lifetime: while one is held the code page cannot change.
class ARDENO_API CodePageHold {
public:
    CodePageHold();
    CodePageHold(const CodePageHold&);
    CodePageHold& operator=(const CodePageHold&) = default;
    ~CodePageHold();
};
} // namespace detail

class ARDENO_API CodePage {
public:
    /// Lead byte of a multi-byte character: 0x81..0xFE for 949, 0xC2..0xF4 for UTF-8.
    static bool IsLeadByte(unsigned char b);
    /// Bytes of the character that starts at p: a lead byte and the byte after it belong together
    /// in a double-byte code page; in UTF-8 the lead byte and the continuation bytes that follow
    /// it. Never more than remaining, at least 1 when remaining > 0 (0 when nothing remains).
    static size_t CharLength(const char* p, size_t remaining);

    static std::string ToUtf8(std::string_view ansi);
    static std::string FromUtf8(std::string_view utf8);
    static std::u16string ToUtf16(std::string_view ansi);
    static std::string FromUtf16(std::u16string_view utf16);
};

} // namespace ardeno
