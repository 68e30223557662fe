// CString: the framework's byte string. Text is bytes in the active ANSI code page; lengths,
// indexes and cuts count bytes. Short strings live inline (no allocation up to 15 bytes).
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/types.h>

#include <cstdarg>
#include <string>
#include <string_view>

// Wraps one std::string behind an MFC-style interface, so text is owned by value and copies are
// independent. Construction, assignment and the + operators accept raw pointers and treat null as
// empty text. Lengths are stored separately from the terminator, so bytes after an embedded NUL
// survive here although a C-string reader stops before them. Code that writes through GetBuffer
// should finish with ReleaseBuffer, which settles the length again.
class ARDENO_API CString {
public:
    CString() = default;
    CString(const char* text) : s_(text ? text : "") {}
    // Copies exactly length bytes without looking for a NUL, so the caller must supply that many
    // readable bytes: ("abcdef", 3) holds "abc". Null text or a length of zero or less gives an
    // empty string.
    CString(const char* text, int length) : s_(text && length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string()) {}
    // A repeat of zero or less is clamped to 0 before the cast, since a negative int would become
    // a huge size_t. ('-', 3) gives "---".
    CString(char ch, int repeat = 1) : s_(repeat > 0 ? static_cast<size_t>(repeat) : 0, ch) {}
    CString(const std::string& text) : s_(text) {}
    CString(std::string&& text) noexcept : s_(std::move(text)) {}
    explicit CString(std::string_view text) : s_(text) {}

    // The pointer belongs to this object: changing or destroying the string can invalidate it, so
    // don't keep one taken from a temporary.
    operator const char*() const { return s_.c_str(); }
    const char* GetString() const { return s_.c_str(); }
    const std::string& Str() const { return s_; }
    std::string_view View() const { return s_; }

    int GetLength() const { return static_cast<int>(s_.size()); }
    BOOL IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }

    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }

    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* chars) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* chars) const;
    CString SpanExcluding(const char* chars) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    CString& Trim();
    CString& Trim(char target);
    CString& Trim(const char* targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);

    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // The attribute counts the implicit this as argument 1, so the format is 2 and the values
    // start at 3.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The 0 tells the compiler that a va_list follows, so only the format text can be checked.
    void FormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    /// Direct buffer access: GetBuffer(n) gives at least n writable bytes (plus a terminator);
    /// ReleaseBuffer(-1) takes the length up to the first NUL.
    char* GetBuffer(int minLength);
    char* GetBuffer() { return GetBuffer(GetLength()); }
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    CString& operator=(const char* text)
    {
        s_ = text ? text : "";
        return *this;
    }
    CString& operator=(char ch)
    {
        s_.assign(1, ch);
        return *this;
    }
    CString& operator=(const std::string& text)
    {
        s_ = text;
        return *this;
    }
    CString& operator+=(const CString& other)
    {
        s_ += other.s_;
        return *this;
    }
    CString& operator+=(const char* text)
    {
        // Null leaves the text unchanged, whereas assigning null clears it.
        if (text) s_ += text;
        return *this;
    }
    CString& operator+=(char ch)
    {
        s_ += ch;
        return *this;
    }
    void Append(const char* text, int length)
    {
        if (text && length > 0) s_.append(text, static_cast<size_t>(length));
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
    friend CString operator+(const CString& a, const char* b) { return CString(b ? a.s_ + b : a.s_); }
    // The left side becomes a std::string first because building one from null is undefined.
    friend CString operator+(const char* a, const CString& b) { return CString((a ? std::string(a) : std::string()) + b.s_); }
    friend CString operator+(const CString& a, char b) { return CString(a.s_ + b); }
    friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.s_); }

    // Compares full lengths, including bytes after an embedded NUL.
    friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(a == b); }
    // Orders by unsigned byte value, not by language rules: "Z" precedes "a", and a prefix
    // precedes the longer text.
    friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }
    friend bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
    // The operands are swapped for Compare, hence the reversed sign test.
    friend bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
    friend bool operator>(const CString& a, const CString& b) { return b < a; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

private:
    // The sole state, so the implicit copy and move operations suffice.
    std::string s_;
};

