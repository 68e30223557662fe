/*
 * Reads and writes files over three kinds of storage: CFile uses a raw descriptor, CStdioFile a C
 * stream, and CMemFile a block of memory. OpenDescriptor turns the open flags into a descriptor
 * for both disk classes; CStdioFile then wraps it in a stream and keeps its state in m_pStream and
 * ownsStream_ instead of fd_. Open reports failure by its return value and an optional exception
 * object, while failing reads, writes and seeks throw. In CMemFile, Write and SetLength go through
 * Reserve, the one place where the block grows, before they touch any bytes.
 */
#include <ardeno/platform/file.h>

#include "platform/core/write_in_pieces.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace {

// The error object is optional; without one, the caller's FALSE return is the only sign of
// failure.
void FillError(CFileException* error, int errnoValue, LPCTSTR fileName)
{
    if (!error) return;
    error->m_cause = CFileException::ErrnoToException(errnoValue);
    error->m_lOsError = errnoValue;
    error->m_strFileName = fileName;
}

} // namespace

// ---------------------------------------------------------------- CFile

CFile::CFile() = default;

// The call names CFile's own Open because a constructor cannot reach an override in a derived
// class.
CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!CFile::Open(fileName, openFlags, &error)) throw error;
}

CFile::~CFile()
{
    // The result of close is dropped here, so a caller who must learn of a late write error has to
    // call Close first.
    if (fd_ >= 0) ::close(fd_);
}

// Returns a descriptor, or -1 with errno set, which both Open methods hand on to FillError.
int CFile::OpenDescriptor(LPCTSTR fileName, UINT openFlags)
{
    if (!fileName || !*fileName) {
        errno = ENOENT;
        return -1;
    }
    // O_CLOEXEC keeps the descriptor from being inherited by programs started through exec.
    int flags = O_CLOEXEC;
    switch (openFlags & 0x3) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        // modeNoTruncate counts only together with modeCreate; without modeCreate the file must
        // already exist and keeps its contents.
        if (!(openFlags & modeNoTruncate)) flags |= O_TRUNC;
    }
    int fd = -1;
    // A signal may interrupt open before it has a result, so EINTR means another attempt, not a
    // failure.
    do {
        fd = ::open(fileName, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    // Opening a directory read-only succeeds, so directories have to be turned away after the
    // open.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        // Set after close, which may itself change errno.
        errno = EISDIR;
        return -1;
    }
    return fd;
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    // Whatever was open is dropped first, so a failed Open leaves the object closed, with path_
    // and openFlags_ still those of the earlier file.
    Abort();
    const int fd = OpenDescriptor(fileName, openFlags);
    if (fd < 0) {
        FillError(error, errno, fileName);
        return FALSE;
    }
    fd_ = fd;
    openFlags_ = openFlags;
    path_ = fileName;
    return TRUE;
}

void CFile::RequireOpen() const
{
    if (fd_ < 0) throw CFileException(CFileException::invalidFile, EBADF, path_);
}

// Repeats read until count bytes have arrived or the file ends, since one call may deliver fewer,
// as pipes do. A result below count therefore means the end was reached.
UINT CFile::Read(void* buffer, UINT count)
{
    RequireOpen();
    if (count == 0) return 0;
    if (!buffer) AfxThrowInvalidArgException();
    auto* p = static_cast<char*>(buffer);
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd_, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            CFileException::ThrowErrno(errno, path_);
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<UINT>(done);
}

void CFile::Write(const void* buffer, UINT count)
{
    RequireOpen();
    if (count == 0) return;
    if (!buffer) AfxThrowInvalidArgException();
    const auto* p = static_cast<const char*>(buffer);
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            CFileException::ThrowErrno(errno, path_);
        }
        // A write that accepts nothing would keep this loop running forever, so it is reported as
        // a full disk.
        if (n == 0) CFileException::ThrowErrno(ENOSPC, path_);
        done += static_cast<size_t>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    RequireOpen();
    // Any value other than current and end counts from the start of the file.
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t r = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (r < 0) throw CFileException(CFileException::badSeek, errno, path_);
    return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetLength() const
{
    RequireOpen();
    struct stat st {};
    if (::fstat(fd_, &st) != 0) CFileException::ThrowErrno(errno, path_);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG newLength)
{
    RequireOpen();
    // off_t is signed, so a larger value would turn negative in the cast below.
    if (newLength > static_cast<ULONGLONG>(LLONG_MAX)) AfxThrowInvalidArgException();
    if (::ftruncate(fd_, static_cast<off_t>(newLength)) != 0) CFileException::ThrowErrno(errno, path_);
}

ULONGLONG CFile::GetPosition() const
{
    RequireOpen();
    // Seeking by zero from the current position moves nothing and returns the offset.
    const off_t r = ::lseek(fd_, 0, SEEK_CUR);
    if (r < 0) CFileException::ThrowErrno(errno, path_);
    return static_cast<ULONGLONG>(r);
}

void CFile::Flush()
{
    // Write passes its bytes straight to the kernel, so there is no buffer to empty; only the open
    // check remains.
    RequireOpen();
}

void CFile::Close()
{
    if (fd_ < 0) return;
    const int fd = fd_;
    // Cleared before close, so that after a throw neither a second Close nor the destructor closes
    // the same number again, which might by then belong to another file.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) CFileException::ThrowErrno(errno, path_);
}

// Closes like Close but ignores errors, which lets Open use it to clear the way for a new file.
void CFile::Abort()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

CString CFile::GetFileName() const
{
    const int slash = path_.ReverseFind('/');
    // "/tmp/a.txt" gives "a.txt"; a path without a slash is returned whole.
    return slash < 0 ? path_ : path_.Mid(slash + 1);
}

CString CFile::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    // Only the last extension goes: "a.tar.gz" gives "a.tar". A dot at index 0 starts a hidden
    // name, so ".profile" stays whole.
    return dot <= 0 ? name : name.Left(dot);
}

void CFile::Remove(LPCTSTR fileName)
{
    // A null name never reaches unlink, so errno says nothing about it and ENOENT is used instead.
    if (!fileName || ::unlink(fileName) != 0) CFileException::ThrowErrno(fileName ? errno : ENOENT, fileName);
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    if (!oldName || !newName || ::rename(oldName, newName) != 0)
        CFileException::ThrowErrno(oldName && newName ? errno : ENOENT, oldName);
}

// ---------------------------------------------------------------- CStdioFile

CStdioFile::CStdioFile() = default;

CStdioFile::CStdioFile(FILE* openStream) : m_pStream(openStream), ownsStream_(false)
{
    if (!openStream) AfxThrowInvalidArgException();
}

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error)) throw error;
}

CStdioFile::~CStdioFile()
{
    // A stream handed in by the caller has ownsStream_ false and is left open here.
    if (m_pStream && ownsStream_) std::fclose(m_pStream);
    m_pStream = nullptr;
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    Abort();
    const int fd = OpenDescriptor(fileName, openFlags);
    if (fd < 0) {
        FillError(error, errno, fileName);
        return FALSE;
    }
    // The mode must agree with the access OpenDescriptor asked for, or fdopen may refuse the
    // descriptor.
    const char* mode = "rb";
    switch (openFlags & 0x3) {
    case modeWrite: mode = "wb"; break; // fdopen never truncates; the descriptor decided
    case modeReadWrite: mode = "r+b"; break;
    default: break;
    }
    FILE* stream = ::fdopen(fd, mode);
    if (!stream) {
        // Saved before close can overwrite it. Until fdopen succeeds the descriptor belongs to
        // this method, which must close it.
        const int e = errno;
        ::close(fd);
        FillError(error, e, fileName);
        return FALSE;
    }
    m_pStream = stream;
    ownsStream_ = true;
    openFlags_ = openFlags;
    path_ = fileName;
    return TRUE;
}

void CStdioFile::RequireStream() const
{
    if (!m_pStream) throw CFileException(CFileException::invalidFile, EBADF, path_);
}

// Delivers one character, turning CR LF into a single LF in text mode. It does not check the
// stream, so callers run RequireStream first.
int CStdioFile::GetChar()
{
    const int c = std::getc(m_pStream);
    if (c == EOF) {
        // getc returns EOF both at the end and on an error; ferror tells them apart. EIO stands in
        // when errno holds nothing.
        if (std::ferror(m_pStream)) CFileException::ThrowErrno(errno ? errno : EIO, path_);
        return EOF;
    }
    if (c == '\r' && IsText()) {
        const int next = std::getc(m_pStream);
        if (next == '\n') return '\n';
        // The character read ahead goes back, so a lone CR passes unchanged: "\rA" yields CR, then
        // A. One pushed-back character is all that C guarantees, and no more is needed.
        if (next != EOF) std::ungetc(next, m_pStream);
    }
    return c;
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    RequireStream();
    if (count == 0) return 0;
    if (!buffer) AfxThrowInvalidArgException();
    auto* p = static_cast<char*>(buffer);
    if (!IsText()) {
        const size_t n = std::fread(p, 1, count, m_pStream);
        if (n < count && std::ferror(m_pStream)) CFileException::ThrowErrno(errno ? errno : EIO, path_);
        return static_cast<UINT>(n);
    }
    // count applies to converted characters: the four bytes "a\r\nb" fill three places in the
    // buffer.
    UINT done = 0;
    while (done < count) {
        const int c = GetChar();
        if (c == EOF) break;
        p[done++] = static_cast<char>(c);
    }
    return done;
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    RequireStream();
    if (count == 0) return;
    if (!buffer) AfxThrowInvalidArgException();
    const auto* p = static_cast<const char*>(buffer);
    bool ok = true;
    if (!IsText()) {
        ok = std::fwrite(p, 1, count, m_pStream) == count;
    } else {
        // Runs without a line feed go out as they are; each "\n" becomes "\r\n".
        UINT start = 0;
        // start marks the first byte not yet written. For "a\nb", i = 1 writes "a" and then CR LF
        // and moves start to 2; the "b" goes out after the loop.
        for (UINT i = 0; i < count && ok; ++i) {
            if (p[i] != '\n') continue;
            if (i > start) ok = std::fwrite(p + start, 1, i - start, m_pStream) == i - start;
            if (ok) ok = std::fwrite("\r\n", 1, 2, m_pStream) == 2;
            start = i + 1;
        }
        if (ok && start < count) ok = std::fwrite(p + start, 1, count - start, m_pStream) == count - start;
    }
    if (!ok) CFileException::ThrowErrno(errno ? errno : EIO, path_);
}

void CStdioFile::WriteString(LPCTSTR text)
{
    if (!text) AfxThrowInvalidArgException();
    // Each piece goes through Write, whose count is a UINT while strlen returns size_t, so the
    // text gets the same line end conversion.
    ardeno::detail::WriteInPieces(text, std::strlen(text), [this](const char* piece, UINT n) { Write(piece, n); });
}

// Keeps the line feed in the buffer, unlike the CString overload. With maxChars 5, "abcdef\n"
// gives "abcd" and the next call continues with "ef\n". A null return means that no character was
// stored.
LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT maxChars)
{
    RequireStream();
    if (!buffer) AfxThrowInvalidArgException();
    // One character and the terminator need two places; with less, nothing is read from the
    // stream.
    if (maxChars < 2) {
        if (maxChars == 1) buffer[0] = '\0';
        return nullptr;
    }
    UINT n = 0;
    while (n < maxChars - 1) {
        const int c = GetChar();
        if (c == EOF) break;
        buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[n] = '\0';
    return n == 0 ? nullptr : buffer;
}

// Drops the line feed, so the return value is what separates an empty line (TRUE) from the end of
// the file (FALSE). A last line without a line feed still returns TRUE.
BOOL CStdioFile::ReadString(CString& line)
{
    RequireStream();
    std::string text;
    bool any = false;
    for (;;) {
        const int c = GetChar();
        if (c == EOF) break;
        any = true;
        if (c == '\n') break;
        text += static_cast<char>(c);
    }
    line = CString(std::move(text));
    return any ? TRUE : FALSE;
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    RequireStream();
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (::fseeko(m_pStream, static_cast<off_t>(offset), whence) != 0)
        throw CFileException(CFileException::badSeek, errno, path_);
    // fseeko reports only success or failure, so the new position has to be asked for separately.
    const off_t r = ::ftello(m_pStream);
    if (r < 0) throw CFileException(CFileException::badSeek, errno, path_);
    return static_cast<ULONGLONG>(r);
}

ULONGLONG CStdioFile::GetLength() const
{
    RequireStream();
    // Bytes still in the stream's buffer are not yet in the size that fstat reports.
    if (std::fflush(m_pStream) != 0) CFileException::ThrowErrno(errno, path_);
    struct stat st {};
    if (::fstat(::fileno(m_pStream), &st) != 0) CFileException::ThrowErrno(errno, path_);
    return static_cast<ULONGLONG>(st.st_size);
}

void CStdioFile::SetLength(ULONGLONG newLength)
{
    RequireStream();
    if (newLength > static_cast<ULONGLONG>(LLONG_MAX)) AfxThrowInvalidArgException();
    // Buffered bytes must go out before the cut; written later, they could lengthen the file
    // again.
    if (std::fflush(m_pStream) != 0) CFileException::ThrowErrno(errno, path_);
    if (::ftruncate(::fileno(m_pStream), static_cast<off_t>(newLength)) != 0) CFileException::ThrowErrno(errno, path_);
}

ULONGLONG CStdioFile::GetPosition() const
{
    RequireStream();
    const off_t r = ::ftello(m_pStream);
    if (r < 0) CFileException::ThrowErrno(errno, path_);
    return static_cast<ULONGLONG>(r);
}

void CStdioFile::Flush()
{
    if (m_pStream && std::fflush(m_pStream) != 0) CFileException::ThrowErrno(errno, path_);
}

void CStdioFile::Close()
{
    if (!m_pStream) return;
    FILE* stream = m_pStream;
    // Cleared first because the stream may not be used after fclose, even when fclose fails.
    m_pStream = nullptr;
    if (std::fclose(stream) != 0) CFileException::ThrowErrno(errno, path_);
}

void CStdioFile::Abort()
{
    if (m_pStream && ownsStream_) std::fclose(m_pStream);
    m_pStream = nullptr;
}

// ---------------------------------------------------------------- CMemFile

CMemFile::CMemFile(UINT growBytes) : growBytes_(growBytes ? growBytes : 1024) {}

CMemFile::CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes)
{
    Attach(buffer, bufferSize, growBytes);
}

CMemFile::~CMemFile()
{
    Release();
}

// Leaves an empty object that owns its data, so a block allocated later by Reserve will be freed.
// An attached buffer is only forgotten, not freed.
void CMemFile::Release()
{
    if (ownsData_) std::free(data_);
    data_ = nullptr;
    capacity_ = length_ = position_ = 0;
    ownsData_ = true;
}

void CMemFile::Attach(BYTE* buffer, UINT bufferSize, UINT growBytes)
{
    Release();
    data_ = buffer;
    capacity_ = buffer ? bufferSize : 0;
    // With growBytes 0 the buffer is fixed and its whole size counts as content: 100 bytes give
    // length 100. Otherwise it is spare room and the length starts at 0.
    length_ = growBytes == 0 ? capacity_ : 0;
    position_ = 0;
    growBytes_ = growBytes;
    ownsData_ = false;
}

// Hands the block to the caller, and the object forgets it without freeing it.
BYTE* CMemFile::Detach()
{
    BYTE* data = data_;
    data_ = nullptr;
    capacity_ = length_ = position_ = 0;
    ownsData_ = true;
    // A growth step of 0, left from a fixed buffer, would make Reserve refuse the first write to
    // the now empty object.
    if (growBytes_ == 0) growBytes_ = 1024;
    return data;
}

void CMemFile::Reserve(size_t needed)
{
    if (needed <= capacity_) return;
    // A growth step of 0 marks a fixed buffer, which must not move; this also keeps the division
    // below from dividing by zero.
    if (growBytes_ == 0) AfxThrowMemoryException();
    // Grow by half again at least, so that many small writes stay linear.
    size_t capacity = std::max(needed, capacity_ + capacity_ / 2);
    // Rounds up to a multiple of growBytes_. With capacity 1024, a step of 1024 and 1100 bytes
    // needed, half again gives 1536, which becomes 2048.
    capacity = (capacity + growBytes_ - 1) / growBytes_ * growBytes_;
    // Catches a rounding sum that wrapped past the largest size_t.
    if (capacity < needed) AfxThrowMemoryException();
    // realloc of an attached growable buffer is allowed: it came from malloc.
    void* p = std::realloc(data_, capacity);
    // On failure realloc leaves the old block intact, and data_ still points to it.
    if (!p) AfxThrowMemoryException();
    data_ = static_cast<BYTE*>(p);
    capacity_ = capacity;
    ownsData_ = true; // an attached buffer no longer exists once reallocated
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // Seek may leave the position beyond the end; returning here also keeps the subtraction below
    // from wrapping.
    if (count == 0 || position_ >= length_) return 0;
    if (!buffer) AfxThrowInvalidArgException();
    const size_t n = std::min<size_t>(count, length_ - position_);
    std::memcpy(buffer, data_ + position_, n);
    position_ += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0) return;
    if (!buffer) AfxThrowInvalidArgException();
    if (position_ > SIZE_MAX - count) AfxThrowMemoryException();
    const size_t newEnd = position_ + count;
    Reserve(newEnd);
    // Fills the gap left by a seek past the end. With length 4 and position 10, a write of 2 bytes
    // clears bytes 4 to 9 and makes the length 12.
    if (position_ > length_) std::memset(data_ + length_, 0, position_ - length_);
    std::memmove(data_ + position_, buffer, count);
    position_ = newEnd;
    length_ = std::max(length_, newEnd);
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = 0;
    if (from == current) base = static_cast<LONGLONG>(position_);
    else if (from == end) base = static_cast<LONGLONG>(length_);
    // Refuses a position before the start, and compares with LLONG_MAX - offset so that the sum
    // cannot overflow. Positions past the end are allowed and allocate nothing until a write.
    if ((offset < 0 && base + offset < 0) || (offset > 0 && base > LLONG_MAX - offset))
        throw CFileException(CFileException::badSeek, -1, path_);
    position_ = static_cast<size_t>(base + offset);
    return position_;
}

ULONGLONG CMemFile::GetLength() const
{
    return length_;
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    if (newLength > SIZE_MAX) AfxThrowMemoryException();
    const auto n = static_cast<size_t>(newLength);
    Reserve(n);
    if (n > length_) std::memset(data_ + length_, 0, n - length_);
    length_ = n;
    // Shortening pulls the position back to the new end; lengthening leaves it where it was.
    position_ = std::min(position_, length_);
}

ULONGLONG CMemFile::GetPosition() const
{
    return position_;
}

void CMemFile::Flush() {}

// The contents are gone after this, but the object can be written again as an empty, growable
// file.
void CMemFile::Close()
{
    Release();
    if (growBytes_ == 0) growBytes_ = 1024;
}

void CMemFile::Abort()
{
    Close();
}
