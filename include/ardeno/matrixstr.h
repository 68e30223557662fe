// String matrices: rectangular arrays of strings that hosts fill, resize, compare and archive
// without a window, and move in and out of a grid in one step. Element (r, c) is stored at
// index r * cols + c. CTsMatrixStr is the full-featured one; CMatrixStr and CMatrixString have
// the same shape and are accepted by the grid's assignment operators and SetMatrix.
//
// TESSELTITLE is one title record of a title-driven grid (CGridCtrl::InputTesselTitle).
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

#include <cstdint>
#include <vector>

class CArchive;
class CGridCtrl;

struct ARDENO_API TESSELTITLE {
    char title[160];       // NUL-terminated title text
    char valueFormat[20];  // NUL-terminated printf format for the values of this row or column
    std::int32_t width;    // column width in pixels; negative keeps the width
    std::uint32_t format;  // text format word of the title
    std::int32_t readOnly; // non-zero: values written through this record become read-only
};

class ARDENO_API CTsMatrixStr {
public:
    CTsMatrixStr() = default;
    CTsMatrixStr(long rows, long cols, const CString& fill);
    CTsMatrixStr(const CTsMatrixStr& other);
    virtual ~CTsMatrixStr();

    /// Discards every element and makes rows x cols empty strings (no storage when either is 0).
    /// A negative count counts as 0.
    virtual void SetSize(long rows, long cols);
    void Resize(long rows, long cols, const CString& fill);

    long GetRows() const { return m_nRows; }
    long GetCols() const { return m_nCols; }
    BOOL IsEmpty() const { return m_nRows == 0 || m_nCols == 0; }

    /// Element access; the caller keeps 0 <= r < rows and 0 <= c < cols.
    CString& operator()(long r, long c) { return m_data[Index(r, c)]; }
    const CString& operator()(long r, long c) const { return m_data[Index(r, c)]; }
    CString* GetData() { return m_data.data(); }
    const CString* GetData() const { return m_data.data(); }
    CString GetData(long r, long c) const { return m_data[Index(r, c)]; }
    CString GetTextMatrix(long r, long c) const { return m_data[Index(r, c)]; }
    void SetTextMatrix(long r, long c, const CString& text) { m_data[Index(r, c)] = text; }

    /// "%g" when nDecimals < 0, else "%.*f".
    void SetTextMatrixDouble(long r, long c, double value, int nDecimals);
    double GetTextMatrixDouble(long r, long c) const;
    long GetTextMatrixLong(long r, long c) const;

    /// A new empty row after row r (-1: at the top); an r outside -1 .. rows - 1 changes nothing.
    CTsMatrixStr& InsertRow(long r);
    /// Removes row r; an r outside the matrix changes nothing.
    CTsMatrixStr& DeleteRow(long r);
    CTsMatrixStr& InsertCol(long c);
    CTsMatrixStr& DeleteCol(long c);

    /// The first (from column 1 upward) or last (from the last column down to 1) column of row
    /// whose element reads as a non-zero number; 0 when there is none or row is outside.
    long GetValidCol(long row, int bFromStart) const;

    CTsMatrixStr& operator=(const CTsMatrixStr& other);
    CTsMatrixStr& operator=(const CString& fill);
    /// Takes the grid's counts and every cell text.
    CTsMatrixStr& operator=(CGridCtrl& grid);

    BOOL operator==(const CTsMatrixStr& other) const;
    BOOL operator!=(const CTsMatrixStr& other) const { return !(*this == other); }

    /// rows and cols (32 bits each), then every element row by row in the archive string form.
    /// Loading reads the elements as they arrive, then calls SetSize and takes them; an archive
    /// that ends early throws, and the matrix keeps the complete rows read so far.
    void Serialize(CArchive& ar);

protected:
    size_t Index(long r, long c) const { return static_cast<size_t>(r * m_nCols + c); }

    long m_nRows = 0;
    long m_nCols = 0;
    std::vector<CString> m_data;
};

/// The same shape without further operations.
class ARDENO_API CMatrixStr {
public:
    CMatrixStr() = default;
    CMatrixStr(long rows, long cols);
    virtual ~CMatrixStr() = default;

    /// A negative count counts as 0.
    void SetSize(long rows, long cols);
    long GetRows() const { return m_nRows; }
    long GetCols() const { return m_nCols; }
    CString& operator()(long r, long c) { return m_data[static_cast<size_t>(r * m_nCols + c)]; }
    const CString& operator()(long r, long c) const { return m_data[static_cast<size_t>(r * m_nCols + c)]; }

private:
    long m_nRows = 0;
    long m_nCols = 0;
    std::vector<CString> m_data;
};

class ARDENO_API CMatrixString : public CObject {
    DECLARE_DYNAMIC(CMatrixString)

public:
    CMatrixString() = default;
    CMatrixString(long rows, long cols);

    /// A count of 0 or less on either side leaves both counts 0.
    void SetSize(long rows, long cols);
    long GetRows() const { return m_nRows; }
    long GetCols() const { return m_nCols; }
    CString& operator()(long r, long c) { return m_data[static_cast<size_t>(r * m_nCols + c)]; }
    const CString& operator()(long r, long c) const { return m_data[static_cast<size_t>(r * m_nCols + c)]; }
    CString GetAt(long r, long c) const { return (*this)(r, c); }
    void SetAt(long r, long c, const CString& text) { (*this)(r, c) = text; }

private:
    long m_nRows = 0;
    long m_nCols = 0;
    std::vector<CString> m_data;
};
