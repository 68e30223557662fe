// The framework's exceptions. They are thrown by value and caught by reference:
//     try { ar >> text; } catch (const CArchiveException& e) { e.ReportError(); }
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

class ARDENO_API CException : public CObject {
    DECLARE_DYNAMIC(CException)

public:
    CException() = default;
    CException(const CException&) = default;
    CException& operator=(const CException&) = default;
    ~CException() override = default;

    /// Copies the message (cut to maxError - 1 bytes, always terminated) into buffer.
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxError, UINT* helpContext = nullptr) const;
    /// Shows the message in a message box through the modal runner; returns its answer.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
    /// Kept for source compatibility: exceptions are values, nothing is freed.
    void Delete() const {}

    virtual CString GetMessageText() const;
};

class ARDENO_API CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)

public:
    enum {
        none = 0,
        genericException = 1,
        generic = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr);

    CString GetMessageText() const override;

    /// The cause for an errno value.
    static int ErrnoToException(int errnoValue);
    [[noreturn]] static void ThrowErrno(int errnoValue, LPCTSTR fileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class ARDENO_API CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)

public:
    enum {
        none = 0,
        genericException = 1,
        generic = 1,
        readOnly = 2,   // written to an archive that loads
        endOfFile = 3,  // read past the end
        writeOnly = 4,  // read from an archive that stores
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
        bufferFull = 8,
    };

    explicit CArchiveException(int cause = none, LPCTSTR fileName = nullptr);

    CString GetMessageText() const override;

    int m_cause;
    CString m_strFileName;
};

class ARDENO_API CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)

public:
    CString GetMessageText() const override;
};

class ARDENO_API CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)

public:
    CString GetMessageText() const override;
};

class ARDENO_API CInvalidArgException : public CException {
    DECLARE_DYNAMIC(CInvalidArgException)

public:
    CString GetMessageText() const override;
};

class ARDENO_API CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)

public:
    CString GetMessageText() const override;
};

[[noreturn]] ARDENO_API void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);
[[noreturn]] ARDENO_API void AfxThrowArchiveException(int cause, LPCTSTR fileName = nullptr);
[[noreturn]] ARDENO_API void AfxThrowMemoryException();
[[noreturn]] ARDENO_API void AfxThrowNotSupportedException();
[[noreturn]] ARDENO_API void AfxThrowInvalidArgException();
[[noreturn]] ARDENO_API void AfxThrowResourceException();
