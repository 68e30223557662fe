/*
 * Moves typed values, strings and counts between memory and a CFile through one buffer, in a byte
 * order that does not depend on the host. When loading, begin_ to end_ is the part read ahead but
 * not yet used; when storing, the bytes before end_ wait to be written. The numeric operators go
 * through WriteUnsigned and ReadUnsigned to Write and ReadExact, and ReadExact turns a short Read
 * into an end-of-file exception. Strings and counts start with a length field that grows with the
 * value. Call Close after storing to see write errors, because the destructor swallows them; after
 * Close or Abort, reads and writes throw.
 */
#include <ardeno/platform/archive.h>

#include <ardeno/platform/codepage.h>
#include <ardeno/platform/file.h>

#include "platform/core/write_in_pieces.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

// Strings are read in pieces of this size, so a length prefix that lies costs at most one piece
// beyond the bytes actually present.
constexpr size_t kReadChunk = 64 * 1024;
// A CString holds at most INT_MAX bytes.
constexpr ULONGLONG kMaxStringBytes = INT_MAX;

} // namespace

// The file is neither closed nor deleted here, so it must outlive the archive's use of it. Its
// path is copied so that errors can still name it once file_ is null. A buffer size below 128 is
// replaced by 4096.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*) : file_(file), mode_(mode)
{
    if (!file) AfxThrowInvalidArgException();
    m_strFileName = file->GetFilePath();
    buffer_.resize(bufferSize >= 128 ? static_cast<size_t>(bufferSize) : 4096);
}

CArchive::~CArchive()
{
    if (!file_) return;
    // A loading archive is not flushed here, so without Flush or Close the file stays positioned
    // after the bytes read ahead.
    if (IsStoring() && !(mode_ & bNoFlushOnDelete)) {
        try {
            Flush();
        } catch (...) {
            // A destructor cannot report; Close shows the error.
        }
    }
    file_ = nullptr;
}

void CArchive::RequireLoading()
{
    // The file is checked before the mode, so a closed archive reports genericException whichever
    // direction it had.
    if (!file_) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
}

void CArchive::RequireStoring()
{
    if (!file_) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
}

void CArchive::ThrowEnd() const
{
    AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

// Returns true when at least one unread byte is at begin_. The file is read only once the buffer
// is used up, so unread bytes are not overwritten. The end is remembered and the file is not asked
// again until Flush gives back unread bytes.
bool CArchive::Fill()
{
    if (begin_ < end_) return true;
    begin_ = end_ = 0;
    if (fileAtEnd_) return false;
    const UINT n = file_->Read(buffer_.data(), static_cast<UINT>(buffer_.size()));
    if (n == 0) {
        fileAtEnd_ = true;
        return false;
    }
    end_ = n;
    return true;
}

// May read from the file: when loading, TRUE means that no byte is left in the buffer or the file,
// not just that the buffer is used up.
BOOL CArchive::IsBufferEmpty()
{
    if (!IsLoading() || !file_) return TRUE;
    return Fill() ? FALSE : TRUE;
}

// Returns fewer bytes than asked for only at the end of the file. A short read from the file just
// continues the loop; only a read of 0 bytes counts as the end.
UINT CArchive::Read(void* buffer, UINT count)
{
    RequireLoading();
    if (count == 0) return 0;
    if (!buffer) AfxThrowInvalidArgException();
    auto* out = static_cast<BYTE*>(buffer);
    size_t done = 0;
    while (done < count) {
        if (begin_ < end_) {
            const size_t n = std::min<size_t>(count - done, end_ - begin_);
            std::memcpy(out + done, buffer_.data() + begin_, n);
            begin_ += n;
            done += n;
            continue;
        }
        if (fileAtEnd_) break;
        // The buffer is empty here, so going past it keeps the byte order. With a 4096-byte buffer
        // holding 10 unread bytes, a request for 5000 copies those 10 and reads the other 4990
        // directly.
        if (count - done >= buffer_.size()) {
            // Large reads go straight to the caller's memory.
            const UINT n = file_->Read(out + done, static_cast<UINT>(count - done));
            if (n == 0) fileAtEnd_ = true;
            done += n;
            continue;
        }
        if (!Fill()) break;
    }
    return static_cast<UINT>(done);
}

// On a short file the bytes that did arrive are already in the caller's memory when this throws,
// so a caller that must keep its old value reads into a temporary.
void CArchive::ReadExact(void* buffer, size_t count)
{
    auto* out = static_cast<BYTE*>(buffer);
    while (count > 0) {
        const UINT piece = static_cast<UINT>(std::min<size_t>(count, kReadChunk));
        const UINT n = Read(out, piece);
        if (n < piece) ThrowEnd();
        out += n;
        count -= n;
    }
}

void CArchive::Write(const void* buffer, UINT count)
{
    RequireStoring();
    if (count == 0) return;
    if (!buffer) AfxThrowInvalidArgException();
    const auto* in = static_cast<const BYTE*>(buffer);
    // While storing, begin_ plays no part. Data that exactly fills the buffer still stays in it.
    if (end_ + count <= buffer_.size()) {
        std::memcpy(buffer_.data() + end_, in, count);
        end_ += count;
        return;
    }
    // Pending bytes must reach the file before the new ones. With a 4096-byte buffer, 4000 pending
    // and 200 new, the 4000 are written and the 200 start the buffer again.
    if (end_ > 0) {
        const UINT pending = static_cast<UINT>(end_);
        // Cleared before the write, so if the write throws, a later Flush or the destructor does
        // not send the same bytes twice.
        end_ = 0;
        file_->Write(buffer_.data(), pending);
    }
    if (count >= buffer_.size()) {
        file_->Write(in, count);
    } else {
        std::memcpy(buffer_.data(), in, count);
        end_ = count;
    }
}

void CArchive::Flush()
{
    if (!file_) return;
    if (IsStoring()) {
        if (end_ > 0) {
            const UINT pending = static_cast<UINT>(end_);
            end_ = 0;
            file_->Write(buffer_.data(), pending);
        }
        file_->Flush();
        return;
    }
    // Loading: give back what was read ahead, so the file stands after the last byte used.
    if (begin_ < end_) {
        // After 100 of 4096 buffered bytes are used, the file moves back by 3996.
        const auto unread = static_cast<LONGLONG>(end_ - begin_);
        begin_ = end_ = 0;
        try {
            file_->Seek(-unread, CFile::current);
        } catch (const CFileException&) {
            // A file that cannot seek keeps its position; the archive data is consumed anyway.
        }
        // Bytes given back can be read again, so the remembered end no longer holds.
        fileAtEnd_ = false;
    }
}

void CArchive::Close()
{
    if (!file_) return;
    // Must come before file_ is cleared, since Flush does nothing without a file. If it throws,
    // file_ stays set.
    Flush();
    file_ = nullptr;
}

// Drops pending output unwritten and leaves the file position where it is, unlike Close.
void CArchive::Abort()
{
    begin_ = end_ = 0;
    file_ = nullptr;
}

// Writes the low byte first: 0x1234 in two bytes is 34 12. At most 8 bytes fit raw.
void CArchive::WriteUnsigned(unsigned long long value, int bytes)
{
    BYTE raw[8];
    for (int i = 0; i < bytes; ++i) raw[i] = static_cast<BYTE>(value >> (8 * i));
    Write(raw, static_cast<UINT>(bytes));
}

unsigned long long CArchive::ReadUnsigned(int bytes)
{
    RequireLoading();
    BYTE raw[8];
    ReadExact(raw, static_cast<size_t>(bytes));
    unsigned long long value = 0;
    // Each byte is widened before the shift, because shifts of up to 56 bits would overflow an
    // int.
    for (int i = 0; i < bytes; ++i) value |= static_cast<unsigned long long>(raw[i]) << (8 * i);
    return value;
}

CArchive& CArchive::operator<<(BYTE v) { WriteUnsigned(v, 1); return *this; }
CArchive& CArchive::operator<<(char v) { WriteUnsigned(static_cast<unsigned char>(v), 1); return *this; }
CArchive& CArchive::operator<<(signed char v) { WriteUnsigned(static_cast<unsigned char>(v), 1); return *this; }
// Signed values pass through the unsigned type of their own width, so a short of −1 is stored as
// FF FF.
CArchive& CArchive::operator<<(short v) { WriteUnsigned(static_cast<unsigned short>(v), 2); return *this; }
CArchive& CArchive::operator<<(unsigned short v) { WriteUnsigned(v, 2); return *this; }
CArchive& CArchive::operator<<(int v) { WriteUnsigned(static_cast<unsigned int>(v), 4); return *this; }
CArchive& CArchive::operator<<(unsigned int v) { WriteUnsigned(v, 4); return *this; }
// A long takes four bytes in the archive even where the platform's long has eight; the upper half
// is dropped there.
CArchive& CArchive::operator<<(long v) { WriteUnsigned(static_cast<std::uint32_t>(v), 4); return *this; }
CArchive& CArchive::operator<<(unsigned long v) { WriteUnsigned(static_cast<std::uint32_t>(v), 4); return *this; }
CArchive& CArchive::operator<<(long long v) { WriteUnsigned(static_cast<unsigned long long>(v), 8); return *this; }
CArchive& CArchive::operator<<(unsigned long long v) { WriteUnsigned(v, 8); return *this; }

CArchive& CArchive::operator<<(float v)
{
    // The bit pattern is stored, so every value comes back exactly; memcpy avoids reading a float
    // through an integer pointer.
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteUnsigned(bits, 4);
    return *this;
}

CArchive& CArchive::operator<<(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteUnsigned(bits, 8);
    return *this;
}

CArchive& CArchive::operator<<(const CString& v)
{
    RequireStoring();
    // The length counts bytes, and no terminator follows the text.
    AfxWriteStringLength(*this, static_cast<ULONGLONG>(v.GetLength()), FALSE);
    Write(v.GetString(), static_cast<UINT>(v.GetLength()));
    return *this;
}

CArchive& CArchive::operator<<(LPCTSTR v)
{
    return *this << CString(v);
}

CArchive& CArchive::operator>>(BYTE& v) { v = static_cast<BYTE>(ReadUnsigned(1)); return *this; }
CArchive& CArchive::operator>>(char& v) { v = static_cast<char>(ReadUnsigned(1)); return *this; }
CArchive& CArchive::operator>>(signed char& v) { v = static_cast<signed char>(ReadUnsigned(1)); return *this; }
CArchive& CArchive::operator>>(short& v) { v = static_cast<short>(ReadUnsigned(2)); return *this; }
CArchive& CArchive::operator>>(unsigned short& v) { v = static_cast<unsigned short>(ReadUnsigned(2)); return *this; }
CArchive& CArchive::operator>>(int& v) { v = static_cast<int>(static_cast<std::uint32_t>(ReadUnsigned(4))); return *this; }
CArchive& CArchive::operator>>(unsigned int& v) { v = static_cast<unsigned int>(ReadUnsigned(4)); return *this; }
// Passing through int32_t restores the sign where long is 64 bits wide: FF FF FF FF loads as −1,
// not 4294967295.
CArchive& CArchive::operator>>(long& v) { v = static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadUnsigned(4))); return *this; }
CArchive& CArchive::operator>>(unsigned long& v) { v = static_cast<std::uint32_t>(ReadUnsigned(4)); return *this; }
CArchive& CArchive::operator>>(long long& v) { v = static_cast<long long>(ReadUnsigned(8)); return *this; }
CArchive& CArchive::operator>>(unsigned long long& v) { v = ReadUnsigned(8); return *this; }

CArchive& CArchive::operator>>(float& v)
{
    const auto bits = static_cast<std::uint32_t>(ReadUnsigned(4));
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& CArchive::operator>>(double& v)
{
    const std::uint64_t bits = ReadUnsigned(8);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

// Accepts both the byte form and the 16-bit form, which is converted to the code page. The target
// is assigned only after everything has been read, so an exception leaves it unchanged.
CArchive& CArchive::operator>>(CString& v)
{
    RequireLoading();
    int charSize = 1;
    const ULONGLONG length = AfxReadStringLength(*this, charSize);
    // Pieces are appended as they arrive: memory follows the bytes really present.
    std::string bytes;
    ULONGLONG left = length;
    const size_t unit = static_cast<size_t>(charSize);
    while (left > 0) {
        // left counts characters, not bytes: a piece is up to 65536 one-byte or 32768 two-byte
        // characters, so no character is split between pieces.
        const size_t units = static_cast<size_t>(std::min<ULONGLONG>(left, kReadChunk / unit));
        const size_t old = bytes.size();
        if (old + units * unit > kMaxStringBytes) {
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        }
        bytes.resize(old + units * unit);
        ReadExact(bytes.data() + old, units * unit);
        left -= units;
    }
    if (charSize == 1) {
        v = CString(std::move(bytes));
        return *this;
    }
    std::u16string wide(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < wide.size(); ++i) {
        // The low byte comes first. The casts to BYTE keep a negative char from setting the high
        // bits.
        wide[i] = static_cast<char16_t>(static_cast<BYTE>(bytes[2 * i]) | (static_cast<BYTE>(bytes[2 * i + 1]) << 8));
    }
    std::string ansi = ardeno::CodePage::FromUtf16(wide);
    // The conversion can change the number of bytes, so the limit is checked again.
    if (ansi.size() > kMaxStringBytes) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    v = CString(std::move(ansi));
    return *this;
}

// Drops the line feed and one carriage return before it. An empty line gives TRUE and an empty
// string; FALSE means that no byte was left.
BOOL CArchive::ReadString(CString& line)
{
    RequireLoading();
    std::string text;
    bool any = false;
    BYTE c = 0;
    while (Read(&c, 1) == 1) {
        any = true;
        if (c == '\n') break;
        text += static_cast<char>(c);
    }
    if (!text.empty() && text.back() == '\r') text.pop_back();
    line = CString(std::move(text));
    return any ? TRUE : FALSE;
}

// Unlike the CString form, this keeps the line feed and turns a CR LF pair into one. A line too
// long for the buffer continues in the next call: with maxChars 5, "abcdef" and its line feed
// arrive as "abcd", then "ef" with the line feed.
LPTSTR CArchive::ReadString(LPTSTR buffer, UINT maxChars)
{
    RequireLoading();
    if (!buffer) AfxThrowInvalidArgException();
    if (maxChars < 2) {
        if (maxChars == 1) buffer[0] = '\0';
        return nullptr;
    }
    UINT n = 0;
    BYTE c = 0;
    while (n < maxChars - 1 && Read(&c, 1) == 1) {
        // Fill loads the next block if the carriage return was the last buffered byte, so a pair
        // split between blocks is still recognised. A carriage return on its own is kept.
        if (c == '\r' && Fill() && buffer_[begin_] == '\n') {
            ++begin_;
            c = '\n';
        }
        buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[n] = '\0';
    return n == 0 ? nullptr : buffer;
}

// Adds neither a line feed nor a terminator; ReadString finds a line's end only if the text
// contains one.
void CArchive::WriteString(LPCTSTR text)
{
    if (!text) AfxThrowInvalidArgException();
    ardeno::detail::WriteInPieces(text, std::strlen(text), [this](const char* piece, UINT n) { Write(piece, n); });
}

// All ones in a field means that a wider field follows, so that value itself needs the next size:
// 65534 takes 2 bytes, 65535 takes 2 + 4, and 0xFFFFFFFF takes 2 + 4 + 8. ReadCount undoes the
// same steps.
void CArchive::WriteCount(ULONGLONG count)
{
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    if (count < 0xFFFFFFFFull) {
        *this << static_cast<DWORD>(count);
        return;
    }
    *this << static_cast<DWORD>(0xFFFFFFFFu) << static_cast<ULONGLONG>(count);
}

ULONGLONG CArchive::ReadCount()
{
    WORD w = 0;
    *this >> w;
    if (w != 0xFFFF) return w;
    DWORD d = 0;
    *this >> d;
    if (d != 0xFFFFFFFFu) return d;
    unsigned long long q = 0;
    *this >> q;
    return q;
}

void AfxWriteStringLength(CArchive& ar, ULONGLONG length, BOOL unicode)
{
    // The bytes FF FE FF announce 16-bit characters; the length then starts afresh with its
    // one-byte field.
    if (unicode) ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
    if (length < 0xFF) {
        ar << static_cast<BYTE>(length);
        return;
    }
    ar << static_cast<BYTE>(0xFF);
    // The limit is 0xFFFE, not 0xFFFF, because that word marks the wide form. A length of 65534
    // therefore goes into the 32-bit field, while 255 is stored as FF FF 00.
    if (length < 0xFFFE) {
        ar << static_cast<WORD>(length);
        return;
    }
    ar << static_cast<WORD>(0xFFFF);
    if (length < 0xFFFFFFFFull) {
        ar << static_cast<DWORD>(length);
        return;
    }
    ar << static_cast<DWORD>(0xFFFFFFFFu) << static_cast<unsigned long long>(length);
}

// Reads what AfxWriteStringLength writes and sets charSize to 1 or 2. FF FE FF 03 gives charSize 2
// and length 3, so six bytes of text follow.
ULONGLONG AfxReadStringLength(CArchive& ar, int& charSize)
{
    charSize = 1;
    BYTE b = 0;
    ar >> b;
    if (b < 0xFF) return b;
    WORD w = 0;
    ar >> w;
    if (w == 0xFFFE) {
        // The wide form: the length that follows counts 16-bit characters.
        charSize = 2;
        ar >> b;
        if (b < 0xFF) return b;
        ar >> w;
    }
    if (w < 0xFFFF) return w;
    DWORD d = 0;
    ar >> d;
    if (d < 0xFFFFFFFFu) return d;
    unsigned long long q = 0;
    ar >> q;
    return q;
}
