/*
 * Byte-based string operations over one std::string: access, search, slicing, trimming, editing,
 * printf-style formatting and direct buffer access. Indexes and counts are in bytes, so a
 * multibyte character takes several positions. Indexes out of range are clamped, ignored or
 * answered with a neutral value such as -1 or an empty string, and null text arguments match
 * nothing or stand for empty text. Code that writes through GetBuffer must call ReleaseBuffer
 * afterwards to set the final length.
 */
#include <ardeno/platform/cstring.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool InSet(char ch, const char* set)
{
    // The test for NUL is needed because strchr also finds the terminator, which would put an
    // embedded NUL in every set.
    return set && ch != '\0' && std::strchr(set, ch) != nullptr;
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// Works without the locale; bytes other than a to z pass through unchanged.
char AsciiUpper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
char AsciiLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

template <typename Pred>
void TrimLeftWhile(std::string& s, Pred pred)
{
    size_t i = 0;
    while (i < s.size() && pred(s[i])) ++i;
    s.erase(0, i);
}

template <typename Pred>
void TrimRightWhile(std::string& s, Pred pred)
{
    size_t n = s.size();
    while (n > 0 && pred(s[n - 1])) --n;
    s.resize(n);
}

} // namespace

char CString::GetAt(int index) const
{
    return (index >= 0 && index < GetLength()) ? s_[static_cast<size_t>(index)] : '\0';
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength()) s_[static_cast<size_t>(index)] = ch;
}

int CString::Compare(const char* other) const
{
    // Comparison ends at the first NUL, so text after an embedded NUL takes no part.
    const int r = std::strcmp(s_.c_str(), other ? other : "");
    // strcmp promises only a sign, so the result is reduced to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(s_.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other ? other : "");
    for (;; ++a, ++b) {
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII whether or not char is
        // signed.
        const unsigned char ca = static_cast<unsigned char>(AsciiLower(static_cast<char>(*a)));
        const unsigned char cb = static_cast<unsigned char>(AsciiLower(static_cast<char>(*b)));
        if (ca != cb) return ca < cb ? -1 : 1;
        // Both strings ended together. If one is shorter, its terminator already differed above
        // and sorted it first.
        if (ca == 0) return 0;
    }
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength()) return -1;
    const size_t pos = s_.find(ch, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const
{
    // Unlike the single-character search, a start equal to the length is allowed, so an empty sub
    // is found at the end: in "abc" from 3 the result is 3.
    if (!sub || start < 0 || start > GetLength()) return -1;
    const size_t pos = s_.find(sub, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    const size_t pos = s_.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* chars) const
{
    if (!chars || !*chars) return -1;
    const size_t pos = s_.find_first_of(chars);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    const int len = GetLength();
    if (first >= len) return CString();
    // Subtracting avoids the overflow that first + count could cause. With 5 bytes, Mid(3, 10)
    // takes min(10, 2) = 2.
    count = std::min(count, len - first);
    return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    if (count <= 0) return CString();
    const int len = GetLength();
    if (count >= len) return *this;
    return CString(s_.substr(static_cast<size_t>(len - count)));
}

CString CString::SpanIncluding(const char* chars) const
{
    size_t i = 0;
    while (i < s_.size() && InSet(s_[i], chars)) ++i;
    return CString(s_.substr(0, i));
}

// A null or empty set stops nothing, so the whole string comes back, whereas SpanIncluding then
// gives an empty one.
CString CString::SpanExcluding(const char* chars) const
{
    size_t i = 0;
    while (i < s_.size() && !InSet(s_[i], chars)) ++i;
    return CString(s_.substr(0, i));
}

CString& CString::MakeUpper()
{
    std::transform(s_.begin(), s_.end(), s_.begin(), AsciiUpper);
    return *this;
}

CString& CString::MakeLower()
{
    std::transform(s_.begin(), s_.end(), s_.begin(), AsciiLower);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(s_.begin(), s_.end());
    return *this;
}

// Trims the right end first, so the erase at the left has fewer bytes to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(const char* targets) { return TrimRight(targets).TrimLeft(targets); }

CString& CString::TrimLeft()
{
    TrimLeftWhile(s_, IsBlank);
    return *this;
}

CString& CString::TrimLeft(char target)
{
    TrimLeftWhile(s_, [target](char c) { return c == target; });
    return *this;
}

CString& CString::TrimLeft(const char* targets)
{
    TrimLeftWhile(s_, [targets](char c) { return InSet(c, targets); });
    return *this;
}

CString& CString::TrimRight()
{
    TrimRightWhile(s_, IsBlank);
    return *this;
}

CString& CString::TrimRight(char target)
{
    TrimRightWhile(s_, [target](char c) { return c == target; });
    return *this;
}

CString& CString::TrimRight(const char* targets)
{
    TrimRightWhile(s_, [targets](char c) { return InSet(c, targets); });
    return *this;
}

int CString::Replace(char oldCh, char newCh)
{
    int n = 0;
    for (char& c : s_) {
        if (c == oldCh) {
            c = newCh;
            ++n;
        }
    }
    return n;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty search text would match at every position without moving forward.
    if (!oldText || !*oldText) return 0;
    const std::string from(oldText);
    const std::string to(newText ? newText : "");
    std::string out;
    int n = 0;
    size_t pos = 0;
    for (;;) {
        const size_t hit = s_.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(s_, pos, hit - pos);
        out += to;
        // The search resumes after the match and never sees inserted text: replacing "a" by "aa"
        // in "aba" gives "aabaa" and returns 2.
        pos = hit + from.size();
        ++n;
    }
    // Without a match the string stays as it is; otherwise the rest after the last match is still
    // to be copied.
    if (n > 0) {
        out.append(s_, pos, std::string::npos);
        s_.swap(out);
    }
    return n;
}

int CString::Remove(char ch)
{
    const size_t before = s_.size();
    s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
    return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, char ch)
{
    // A negative index inserts at the front and one past the end appends.
    index = std::clamp(index, 0, GetLength());
    s_.insert(static_cast<size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text) s_.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0) index = 0;
    // erase itself limits count to the bytes that remain.
    if (count > 0 && index < GetLength()) s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

void CString::FormatV(const char* format, va_list args)
{
    if (!format) {
        s_.clear();
        return;
    }
    char small[256];
    va_list copy;
    // vsnprintf uses up the list it is given, so the first pass works on a copy and args stays
    // fresh for a second one.
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) {
        s_.clear();
    } else if (static_cast<size_t>(n) < sizeof small) {
        s_.assign(small, static_cast<size_t>(n));
    } else {
        // n leaves out the terminator: 255 still fits in small, while 256 comes here and needs 257
        // bytes.
        std::string big(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, args);
        big.resize(static_cast<size_t>(n));
        // Replaced only after formatting, so an argument that points into this string can still be
        // read.
        s_.swap(big);
    }
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    s_ += tail.s_;
}

char* CString::GetBuffer(int minLength)
{
    // Only grows the string. The added bytes are zero, so a release with a negative length can
    // find the end of shorter text.
    if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength));
    return s_.data();
}

char* CString::GetBufferSetLength(int length)
{
    s_.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return s_.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means up to the first NUL. A length beyond the current one changes
    // nothing.
    if (newLength < 0) newLength = static_cast<int>(std::strlen(s_.c_str()));
    if (newLength < GetLength()) s_.resize(static_cast<size_t>(newLength));
}
