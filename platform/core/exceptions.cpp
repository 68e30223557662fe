/*
 * Turns error causes into readable messages and throws the exceptions that carry them. The throw
 * helpers build an exception and throw it by value, so a handler catches a reference and deletes
 * nothing. GetErrorMessage and ReportError take their text from GetMessageText, which the
 * exception classes here define for themselves. File and archive exceptions also keep a cause and
 * a file name, and system error numbers are mapped to file causes on the way in.
 */
#include <ardeno/platform/exceptions.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)

namespace {

// "<what>" or "<what>: <file>" when the file is known.
CString WithFileName(const char* what, const CString& fileName)
{
    CString text(what);
    // An empty name adds nothing; with a.txt the result reads "The file was not found. (a.txt)".
    if (!fileName.IsEmpty()) {
        text += " (";
        text += fileName;
        text += ")";
    }
    return text;
}

} // namespace

CString CException::GetMessageText() const
{
    return "An unknown error occurred.";
}

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxError, UINT* helpContext) const
{
    // Done before the buffer check, so the caller gets a defined value even when the result is
    // FALSE.
    if (helpContext) *helpContext = 0;
    // Without room for the terminator nothing is written. The zero test also keeps maxError - 1
    // below from wrapping to a huge size.
    if (!buffer || maxError == 0) return FALSE;
    const CString text = GetMessageText();
    // Longer text is cut to leave room for the terminator: a maxError of 5 copies at most 4 bytes.
    const size_t n = std::min(static_cast<size_t>(text.GetLength()), static_cast<size_t>(maxError) - 1);
    std::memcpy(buffer, text.GetString(), n);
    buffer[n] = '\0';
    return TRUE;
}

// The second argument is ignored. The return value is whatever RunModal gives for the message box.
int CException::ReportError(UINT type, UINT) const
{
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::MessageBox;
    request.text = GetMessageText();
    request.style = type;
    return ardeno::RunModal(request);
}

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

CString CFileException::GetMessageText() const
{
    // Stays in place for a generic or unknown cause.
    const char* what = "An unspecified error occurred while accessing the file.";
    switch (m_cause) {
    case none: what = "No error occurred."; break;
    case fileNotFound: what = "The file was not found."; break;
    case badPath: what = "The path is invalid."; break;
    case tooManyOpenFiles: what = "Too many files are open."; break;
    case accessDenied: what = "Access to the file was denied."; break;
    case invalidFile: what = "The file is not open or not valid."; break;
    case removeCurrentDir: what = "The current directory cannot be removed."; break;
    case directoryFull: what = "The directory is full."; break;
    case badSeek: what = "The file position could not be set."; break;
    case hardIO: what = "A hardware error occurred while accessing the file."; break;
    case sharingViolation: what = "The file is in use."; break;
    case lockViolation: what = "The file is locked."; break;
    case diskFull: what = "The disk is full."; break;
    case endOfFile: what = "The end of the file was reached."; break;
    default: break;
    }
    return WithFileName(what, m_strFileName);
}

// Several errno values share one cause, so the original cannot be recovered from the result.
// Values not listed become genericException.
int CFileException::ErrnoToException(int errnoValue)
{
    switch (errnoValue) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    // A name that already exists is reported as denied access, along with missing rights and
    // read-only file systems.
    case EEXIST: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    case ENOLCK: return lockViolation;
    // Seeking on a pipe, or an offset too large for its type, counts as a positioning error.
    case ESPIPE:
    case EOVERFLOW: return badSeek;
    case EIO: return hardIO;
    case ENOSPC:
    case EDQUOT:
    // A file that would pass its size limit is reported like a full disk.
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

// Takes the number as an argument instead of reading errno, so a caller can save it before cleanup
// changes it. The number is kept beside the mapped cause. It throws even for 0, with the cause
// none.
void CFileException::ThrowErrno(int errnoValue, LPCTSTR fileName)
{
    throw CFileException(ErrnoToException(errnoValue), errnoValue, fileName);
}

CArchiveException::CArchiveException(int cause, LPCTSTR fileName) : m_cause(cause), m_strFileName(fileName) {}

CString CArchiveException::GetMessageText() const
{
    // Used for causes without a case below.
    const char* what = "An unexpected error occurred in the archive.";
    switch (m_cause) {
    case none: what = "No error occurred."; break;
    case readOnly: what = "The archive is loading and cannot be written."; break;
    case endOfFile: what = "The archive ended unexpectedly."; break;
    case writeOnly: what = "The archive is storing and cannot be read."; break;
    case badIndex: what = "The archive has an invalid format."; break;
    case badClass: what = "The archive holds an object of an unexpected class."; break;
    case badSchema: what = "The archive holds an object of an unsupported version."; break;
    case bufferFull: what = "The archive buffer is full."; break;
    default: break;
    }
    return WithFileName(what, m_strFileName);
}

CString CMemoryException::GetMessageText() const
{
    return "Out of memory.";
}

CString CNotSupportedException::GetMessageText() const
{
    return "The operation is not supported.";
}

CString CInvalidArgException::GetMessageText() const
{
    return "An invalid argument was given.";
}

CString CResourceException::GetMessageText() const
{
    return "A resource could not be found or created.";
}

// Does not return; the same holds for the other throw helpers below.
void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    throw CFileException(cause, osError, fileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR fileName)
{
    throw CArchiveException(cause, fileName);
}

void AfxThrowMemoryException()
{
    throw CMemoryException();
}

void AfxThrowNotSupportedException()
{
    throw CNotSupportedException();
}

void AfxThrowInvalidArgException()
{
    throw CInvalidArgException();
}

void AfxThrowResourceException()
{
    throw CResourceException();
}
