/*
 * Converts text between the active ANSI code page, UTF-8 and UTF-16, and measures characters in
 * ANSI text. Conversions and byte queries fetch the active profile, which names the iconv encoding
 * and marks the lead bytes. UTF-16 goes through UTF-8: local codecs handle the UTF-16 side and
 * iconv the code page side, which is skipped when the active page is UTF-8 itself. Profiles are
 * cached under a mutex, the active one is an atomic pointer, and iconv descriptors belong to a
 * thread. Switching to another page is refused while a hold exists.
 */
#include <ardeno/platform/codepage.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace ardeno {
namespace {

constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD"; // U+FFFD
constexpr char32_t kReplacement = 0xFFFD;

// What the byte rules and the converters need to know about one code page. Profiles are made
// once per code page and live until the process ends, so readers need no lock.
struct Profile {
    UINT codePage = 0;
    bool utf8 = false;
    std::string iconvName;
    std::array<bool, 256> lead{};
};

std::mutex& ProfilesMutex()
{
    static std::mutex m;
    return m;
}

// Read and filled only by FindProfile, under ProfilesMutex().
std::map<UINT, std::unique_ptr<Profile>>& Profiles()
{
    static std::map<UINT, std::unique_ptr<Profile>> profiles;
    return profiles;
}

std::string IconvName(UINT codePage)
{
    return "CP" + std::to_string(codePage);
}

// A byte is a lead byte when iconv, given it alone, asks for more input.
void FindLeadBytes(Profile& profile)
{
    iconv_t cd = iconv_open("UTF-8", profile.iconvName.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return;
    for (int b = 0x80; b <= 0xFF; ++b) {
        char in = static_cast<char>(b);
        char out[16];
        char* inPtr = &in;
        size_t inLeft = 1;
        char* outPtr = out;
        size_t outLeft = sizeof out;
        // Clears any half-read character left by the previous byte, so each byte is tested on its
        // own.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // EINVAL means the input ended inside a character; an invalid byte gives EILSEQ and stays
        // false. Bytes below 0x80 are not probed and stay false too.
        profile.lead[static_cast<size_t>(b)] = r == static_cast<size_t>(-1) && errno == EINVAL;
    }
    iconv_close(cd);
}

// Returns null when iconv lacks either direction, since the page must both decode and encode. The
// descriptors opened here are only a test; Converter opens its own.
std::unique_ptr<Profile> MakeProfile(UINT codePage)
{
    auto profile = std::make_unique<Profile>();
    profile->codePage = codePage;
    if (codePage == kCodePageUtf8) {
        profile->utf8 = true;
        profile->iconvName = "UTF-8";
        // These bytes can start a multibyte UTF-8 character. 0xC0 and 0xC1 would begin overlong
        // forms, and 0xF5 and up would pass U+10FFFF.
        for (int b = 0xC2; b <= 0xF4; ++b) profile->lead[static_cast<size_t>(b)] = true;
        return profile;
    }
    profile->iconvName = IconvName(codePage);
    iconv_t cd = iconv_open("UTF-8", profile->iconvName.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
    iconv_close(cd);
    cd = iconv_open(profile->iconvName.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
    iconv_close(cd);
    if (codePage == kCodePageKorean) {
        // A fixed range, so the Korean lead bytes do not depend on how iconv reports a lone byte.
        for (int b = 0x81; b <= 0xFE; ++b) profile->lead[static_cast<size_t>(b)] = true;
    } else {
        FindLeadBytes(*profile);
    }
    return profile;
}

const Profile* FindProfile(UINT codePage)
{
    // Held while the profile is made too, so two threads asking for the same new page cannot both
    // build it.
    std::lock_guard<std::mutex> lock(ProfilesMutex());
    auto& profiles = Profiles();
    auto it = profiles.find(codePage);
    if (it != profiles.end()) return it->second.get();
    std::unique_ptr<Profile> profile = MakeProfile(codePage);
    const Profile* result = profile.get();
    // The raw pointer taken above stays valid, because moving a unique_ptr does not move the
    // object it owns. A page that failed is not stored, so a later call asks iconv again.
    if (profile) profiles.emplace(codePage, std::move(profile));
    return result;
}

std::atomic<const Profile*> activeProfile{nullptr};

// Chooses the default page on first use. The result is never null, because the UTF-8 profile is
// made without asking iconv.
const Profile& Active()
{
    const Profile* p = activeProfile.load(std::memory_order_acquire);
    if (p) return *p;
    p = FindProfile(kCodePageKorean);
    if (!p) {
        // Without CP949 in iconv the library still works, in UTF-8.
        p = FindProfile(kCodePageUtf8);
    }
    const Profile* expected = nullptr;
    // Installs the default only if the pointer is still null. If another thread stored a profile
    // in the meantime, that one wins and the reload below returns it.
    activeProfile.compare_exchange_strong(expected, p, std::memory_order_acq_rel);
    return *activeProfile.load(std::memory_order_acquire);
}

// ---- UTF-8 and UTF-16 codecs (strict: no overlongs, no surrogates, nothing above U+10FFFF) ----

// Decodes one character; returns its length, or 0 when the bytes at p do not form one.
size_t DecodeUtf8(const unsigned char* p, size_t remaining, char32_t& cp)
{
    if (remaining == 0) return 0;
    const unsigned char b0 = p[0];
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t length = 0;
    // Bounds for the second byte, narrowed below for four lead bytes: 0xE0 and 0xF0 to shut out
    // overlong forms, 0xED to shut out surrogates, 0xF4 to stay within U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (remaining < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char b = p[i];
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return 0;
        // Each continuation byte adds six bits: ED 95 9C starts as 0xD, becomes 0x355 and ends as
        // U+D55C.
        cp = (cp << 6) | (b & 0x3F);
    }
    return length;
}

// Does not check cp, so callers must replace surrogates first.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    // Enough for any input, since no UTF-8 sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        size_t n = DecodeUtf8(p + i, utf8.size() - i, cp);
        if (n == 0) {
            cp = kReplacement;
            // Only one byte is dropped, so a valid character right after a bad byte is kept.
            n = 1;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
            // give DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += n;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            cp = kReplacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

// ---- iconv between the code page and UTF-8 ----

// One pair of descriptors per thread for the profile last used there.
class Converter {
public:
    ~Converter() { Close(); }

    iconv_t ToUtf8(const Profile& profile)
    {
        Prepare(profile);
        return toUtf8_;
    }
    iconv_t FromUtf8(const Profile& profile)
    {
        Prepare(profile);
        return fromUtf8_;
    }

private:
    void Prepare(const Profile& profile)
    {
        // Comparing addresses is enough, because FindProfile keeps a single object per page.
        if (profile_ == &profile) return;
        Close();
        profile_ = &profile;
        toUtf8_ = iconv_open("UTF-8", profile.iconvName.c_str());
        fromUtf8_ = iconv_open(profile.iconvName.c_str(), "UTF-8");
    }
    void Close()
    {
        if (toUtf8_ != Invalid()) iconv_close(toUtf8_);
        if (fromUtf8_ != Invalid()) iconv_close(fromUtf8_);
        // Marks both as closed, so the destructor or the next Prepare does not close them again.
        toUtf8_ = fromUtf8_ = Invalid();
        profile_ = nullptr;
    }
    static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }

    const Profile* profile_ = nullptr;
    iconv_t toUtf8_ = Invalid();
    iconv_t fromUtf8_ = Invalid();
};

Converter& ThreadConverter()
{
    // An iconv descriptor carries conversion state, so two threads must not use the same one at
    // once.
    thread_local Converter converter;
    return converter;
}

// Runs iconv over the whole input. At a byte it cannot convert, `skip` tells how many bytes to
// drop and `replacement` is appended instead; every round consumes input, so this ends.
template <typename Skip>
std::string Convert(iconv_t cd, std::string_view input, std::string_view replacement, Skip skip)
{
    std::string out;
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // The profile was validated; reaching this means descriptors ran out. Keep the bytes.
        return std::string(input);
    }
    out.reserve(input.size() + input.size() / 2);
    // The descriptor is reused between calls and may still hold state from an earlier conversion.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char chunk[4096];
    while (inLeft > 0) {
        char* outPtr = chunk;
        size_t outLeft = sizeof chunk;
        const size_t before = inLeft;
        const size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // Saved at once, because the append below may allocate and change errno.
        const int error = errno;
        out.append(chunk, static_cast<size_t>(outPtr - chunk));
        if (r != static_cast<size_t>(-1)) break;
        // The chunk filled up but the call made progress, so it resumes with an empty chunk.
        // Without progress it falls through to the skip, or the loop would never end.
        if (error == E2BIG && (inLeft < before || outPtr != chunk)) continue;
        // EILSEQ, EINVAL (truncated character) or anything unexpected: replace and move on.
        size_t n = skip(reinterpret_cast<const unsigned char*>(in), inLeft);
        if (n == 0 || n > inLeft) n = 1;
        in += n;
        inLeft -= n;
        out.append(replacement);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* outPtr = chunk;
    size_t outLeft = sizeof chunk;
    // A null input flushes what the encoder still holds, such as a closing shift sequence.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(chunk, static_cast<size_t>(outPtr - chunk));
    return out;
}

std::string AnsiToUtf8(const Profile& profile, std::string_view ansi)
{
    // Dropping one byte per error means the byte after a bad lead byte is tried again as a
    // character of its own.
    return Convert(ThreadConverter().ToUtf8(profile), ansi, kReplacementUtf8,
                   [](const unsigned char*, size_t) -> size_t { return 1; });
}

std::string Utf8ToAnsi(const Profile& profile, std::string_view utf8)
{
    // A valid character the code page lacks is skipped whole; an invalid byte alone.
    return Convert(ThreadConverter().FromUtf8(profile), utf8, "?", [](const unsigned char* p, size_t left) -> size_t {
        char32_t cp = 0;
        const size_t n = DecodeUtf8(p, left, cp);
        return n == 0 ? 1 : n;
    });
}

} // namespace

namespace {
std::atomic<int> g_holds{0};
} // namespace

detail::CodePageHold::CodePageHold() { ++g_holds; }
// A copy is a hold of its own, since its destructor also subtracts one.
detail::CodePageHold::CodePageHold(const CodePageHold&) { ++g_holds; }
detail::CodePageHold::~CodePageHold() { --g_holds; }

bool SetAnsiCodePage(UINT codePage)
{
    // Asking for the page that is already active succeeds even under a hold.
    if (Active().codePage == codePage) return true;
    if (g_holds.load() > 0) return false;
    const Profile* profile = FindProfile(codePage);
    if (!profile) return false;
    activeProfile.store(profile, std::memory_order_release);
    return true;
}

UINT GetAnsiCodePage()
{
    return Active().codePage;
}

bool IsCodePageAvailable(UINT codePage)
{
    return FindProfile(codePage) != nullptr;
}

bool CodePage::IsLeadByte(unsigned char b)
{
    return Active().lead[b];
}

// Returns 0 only for null or empty input and never more than remaining, so a scan that adds the
// result moves forward and stays inside the text.
size_t CodePage::CharLength(const char* p, size_t remaining)
{
    if (!p || remaining == 0) return 0;
    const Profile& profile = Active();
    const auto b0 = static_cast<unsigned char>(p[0]);
    if (!profile.lead[b0]) return 1;
    // The second byte is taken whatever its value; a lead byte at the very end counts as one.
    if (!profile.utf8) return remaining >= 2 ? 2 : 1;
    // The lead byte sets the longest length, and counting stops at the first byte that is not a
    // continuation: ED 95 41 expects 3 but gives 2.
    const size_t expected = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
    size_t n = 1;
    while (n < expected && n < remaining && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
    return n;
}

std::string CodePage::ToUtf8(std::string_view ansi)
{
    const Profile& profile = Active();
    // Passed through unchecked, so malformed bytes survive here, while ToUtf16 turns them into
    // U+FFFD.
    if (profile.utf8) return std::string(ansi);
    return AnsiToUtf8(profile, ansi);
}

std::string CodePage::FromUtf8(std::string_view utf8)
{
    const Profile& profile = Active();
    if (profile.utf8) return std::string(utf8);
    return Utf8ToAnsi(profile, utf8);
}

std::u16string CodePage::ToUtf16(std::string_view ansi)
{
    const Profile& profile = Active();
    if (profile.utf8) return Utf8ToUtf16(ansi);
    return Utf8ToUtf16(AnsiToUtf8(profile, ansi));
}

std::string CodePage::FromUtf16(std::u16string_view utf16)
{
    const Profile& profile = Active();
    std::string utf8 = Utf16ToUtf8(utf16);
    if (profile.utf8) return utf8;
    return Utf8ToAnsi(profile, utf8);
}

} // namespace ardeno
