#include <ardeno/platform/collections.h>

#include <ardeno/platform/archive.h>

IMPLEMENT_SERIAL(CStringArray, CObject, 1)
IMPLEMENT_SERIAL(CObArray, CObject, 1)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CDWordArray, CObject, 1)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_SERIAL(CWordArray, CObject, 1)
IMPLEMENT_SERIAL(CByteArray, CObject, 1)

namespace {

// Loading appends element by element, so a count that lies ends with the archive's endOfFile
// error before memory runs away; the array is replaced only when everything arrived.
template <class Array, class Element>
void SerializeElements(Array& array, CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<ULONGLONG>(array.GetSize()));
        for (const auto& element : array) ar << element;
        return;
    }
    const ULONGLONG count = ar.ReadCount();
    Array loaded;
    for (ULONGLONG i = 0; i < count; ++i) {
        Element element{};
        ar >> element;
        loaded.Add(element);
    }
    array.Copy(loaded);
}

} // namespace

void CStringArray::Serialize(CArchive& ar)
{
    SerializeElements<CStringArray, CString>(*this, ar);
}

void CDWordArray::Serialize(CArchive& ar)
{
    SerializeElements<CDWordArray, DWORD>(*this, ar);
}

void CWordArray::Serialize(CArchive& ar)
{
    SerializeElements<CWordArray, WORD>(*this, ar);
}

void CByteArray::Serialize(CArchive& ar)
{
    // Bytes go as one block, in pieces, for the same reason as above.
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<ULONGLONG>(GetSize()));
        if (!IsEmpty()) ar.Write(GetData(), static_cast<UINT>(GetSize()));
        return;
    }
    ULONGLONG left = ar.ReadCount();
    CByteArray loaded;
    BYTE piece[4096];
    while (left > 0) {
        const UINT n = static_cast<UINT>(left < sizeof piece ? left : sizeof piece);
        ar.ReadExact(piece, n);
        for (UINT i = 0; i < n; ++i) loaded.Add(piece[i]);
        left -= n;
    }
    Copy(loaded);
}
