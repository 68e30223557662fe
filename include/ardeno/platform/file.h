// Files as hosts know them: CFile over a POSIX descriptor, CStdioFile with text-mode line ends,
// and CMemFile, a growable file in memory. Errors of an open file throw CFileException;
// Open itself reports failure as FALSE (and fills the optional exception).
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/exceptions.h>
#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

#include <cstdio>
#include <string>

class ARDENO_API CFile : public CObject {
    DECLARE_DYNAMIC(CFile)

public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

    CFile();
    /// Opens the file; throws CFileException when that fails.
    CFile(LPCTSTR fileName, UINT openFlags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    /// Closes without throwing.
    ~CFile() override;

    /// Share flags are accepted and have no effect. modeCreate truncates unless modeNoTruncate is
    /// given. A directory cannot be opened (accessDenied).
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);

    /// Reads up to count bytes; 0 at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    /// Writes all count bytes or throws.
    virtual void Write(const void* buffer, UINT count);
    /// Returns the new position; a position before the start throws badSeek.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    /// Closes; an error while closing throws. Closing a closed file does nothing.
    virtual void Close();
    /// Closes and ignores every error.
    virtual void Abort();

    virtual BOOL IsOpen() const { return fd_ >= 0; }
    CString GetFilePath() const { return path_; }
    /// The last path component.
    CString GetFileName() const;
    /// Only the file name, without extension.
    CString GetFileTitle() const;

    static void Remove(LPCTSTR fileName);
    static void Rename(LPCTSTR oldName, LPCTSTR newName);

protected:
    /// Opens the descriptor without the CFile state; -1 and errno on failure.
    static int OpenDescriptor(LPCTSTR fileName, UINT openFlags);
    void RequireOpen() const;

    int fd_ = -1;
    UINT openFlags_ = 0;
    CString path_;
};

/// A buffered file with text mode (the default; typeBinary turns it off): a "\n" written becomes
/// "\r\n" on disk and a "\r\n" read becomes "\n". Positions and lengths count bytes on disk.
class ARDENO_API CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)

public:
    CStdioFile();
    /// Takes over an open stream (not closed by this object unless Close is called).
    explicit CStdioFile(FILE* openStream);
    CStdioFile(LPCTSTR fileName, UINT openFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetPosition() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    /// Writes the text (without terminator).
    virtual void WriteString(LPCTSTR text);
    /// Reads at most maxChars - 1 bytes, stops after a "\n" and keeps it, like fgets; null at the
    /// end of the file, or when maxChars < 2 (nothing could be read).
    virtual LPTSTR ReadString(LPTSTR buffer, UINT maxChars);
    /// Reads one line without its line end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& line);

    BOOL IsOpen() const override { return m_pStream != nullptr; }

    FILE* m_pStream = nullptr;

private:
    bool IsText() const { return (openFlags_ & typeBinary) == 0; }
    /// One byte after text-mode translation; EOF at the end.
    int GetChar();
    void RequireStream() const;

    bool ownsStream_ = true;
};

/// A file in memory. It grows by at least growBytes at a time; memory it allocates comes from
/// malloc, so Detach hands it out to be released with free.
class ARDENO_API CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)

public:
    explicit CMemFile(UINT growBytes = 1024);
    /// Uses buffer as the file (see Attach).
    CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
    ~CMemFile() override;

    /// With growBytes 0 the buffer is the file's content (length bufferSize) and cannot grow; a
    /// write past its end throws CMemoryException. With growBytes > 0 the buffer (which must come
    /// from malloc) is the file's initial storage, the file starts empty and may reallocate it.
    /// The caller keeps ownership of an attached buffer (Detach returns it); memory the file
    /// reallocated belongs to the file until Detach.
    void Attach(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
    /// Hands out the content (null when empty) and empties the file. Release it with free.
    BYTE* Detach();

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetPosition() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    /// A memory file is always open: after Close it is empty and may be written again.
    BOOL IsOpen() const override { return TRUE; }
    const BYTE* GetData() const { return data_; }

private:
    void Reserve(size_t needed);
    void Release();

    BYTE* data_ = nullptr;
    size_t capacity_ = 0;
    size_t length_ = 0;
    size_t position_ = 0;
    UINT growBytes_ = 1024;
    bool ownsData_ = true;
};
