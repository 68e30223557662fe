// CArchive: the framework's binary stream over a CFile. Every number is little-endian with
// exactly its width: BYTE and char 8 bits, short and WORD 16, int, UINT, LONG, DWORD and also
// long / unsigned long 32 bits (long is 64-bit on Linux, the archive form stays 32-bit),
// long long 64, float and double IEEE 754.
//
// Strings: a length prefix (AfxWriteStringLength) then the bytes in the active code page. Loading
// also accepts the wide form (UTF-16 characters, converted to the active code page).
//
// Errors throw CArchiveException: endOfFile when the data ends early, readOnly when writing to a
// loading archive, writeOnly when reading from a storing one. A length that claims more than the
// input holds ends with endOfFile; memory grows only as bytes actually arrive.
//
// The archive buffers: while it is attached, the file position is the archive's business. Flush
// (or Close) before using the file directly.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/exceptions.h>
#include <ardeno/platform/types.h>

#include <vector>

class CFile;

class ARDENO_API CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    /// A storing archive that was not closed is flushed; errors are swallowed here, so call Close
    /// to see them.
    ~CArchive();

    BOOL IsLoading() const { return (mode_ & load) != 0; }
    BOOL IsStoring() const { return (mode_ & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    /// True when a loading archive has nothing buffered and its file has nothing more.
    BOOL IsBufferEmpty();
    CFile* GetFile() const { return file_; }

    UINT GetObjectSchema() { const UINT s = schema_; schema_ = 0xFFFFFFFF; return s; }
    void SetObjectSchema(UINT schema) { schema_ = schema; }

    /// Reads up to count bytes; fewer only at the end of the data.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    void Flush();
    /// Flushes a storing archive and detaches it from the file.
    void Close();
    /// Detaches without flushing; never throws.
    void Abort();

    /// Text lines: ReadString drops the "\r\n" or "\n" and returns FALSE at the end of the data;
    /// the buffer form keeps the line feed like fgets (a "\r\n" arrives as "\n"). WriteString
    /// writes the bytes as they are.
    BOOL ReadString(CString& line);
    LPTSTR ReadString(LPTSTR buffer, UINT maxChars);
    void WriteString(LPCTSTR text);

    /// Element counts: 16 bits below 0xFFFF, else 0xFFFF and 32 bits (and 64 past that).
    void WriteCount(ULONGLONG count);
    ULONGLONG ReadCount();

    /// Reads exactly count bytes or throws endOfFile.
    void ReadExact(void* buffer, size_t count);

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(char v);
    CArchive& operator<<(signed char v);
    CArchive& operator<<(short v);
    CArchive& operator<<(unsigned short v);
    CArchive& operator<<(int v);
    CArchive& operator<<(unsigned int v);
    CArchive& operator<<(long v);
    CArchive& operator<<(unsigned long v);
    CArchive& operator<<(long long v);
    CArchive& operator<<(unsigned long long v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(const CString& v);
    CArchive& operator<<(LPCTSTR v);

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(char& v);
    CArchive& operator>>(signed char& v);
    CArchive& operator>>(short& v);
    CArchive& operator>>(unsigned short& v);
    CArchive& operator>>(int& v);
    CArchive& operator>>(unsigned int& v);
    /// Reads 32 bits, sign-extended.
    CArchive& operator>>(long& v);
    CArchive& operator>>(unsigned long& v);
    CArchive& operator>>(long long& v);
    CArchive& operator>>(unsigned long long& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(CString& v);

    CString m_strFileName;

private:
    void RequireLoading();
    void RequireStoring();
    [[noreturn]] void ThrowEnd() const;
    /// Refills the read buffer; false at the end of the data.
    bool Fill();
    void WriteUnsigned(unsigned long long value, int bytes);
    unsigned long long ReadUnsigned(int bytes);

    CFile* file_;
    UINT mode_;
    UINT schema_ = 0xFFFFFFFF;
    std::vector<BYTE> buffer_;
    size_t begin_ = 0; // read position in buffer_
    size_t end_ = 0;   // bytes valid (load) or pending (store) in buffer_
    bool fileAtEnd_ = false;
};

/// The length prefix of the archive string form (charSize 1) or of the wide form (unicode).
ARDENO_API void AfxWriteStringLength(CArchive& ar, ULONGLONG length, BOOL unicode);
/// Reads a length prefix; charSize becomes 1 for bytes, 2 for the wide form.
ARDENO_API ULONGLONG AfxReadStringLength(CArchive& ar, int& charSize);
