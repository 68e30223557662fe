// The platform's data-transfer interface and its root, as abstract classes with the
// operations in their interface order. The library implements none of them; they exist so
// that host code written against the interface compiles.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/types.h>

using HRESULT = std::int32_t;

struct ARDENO_API GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
using IID = GUID;
using REFIID = const IID&;

using CLIPFORMAT = WORD;

struct DVTARGETDEVICE;
struct IAdviseSink;
struct IEnumFORMATETC;
struct IEnumSTATDATA;

struct ARDENO_API FORMATETC {
    CLIPFORMAT cfFormat;
    DVTARGETDEVICE* ptd;
    DWORD dwAspect;
    LONG lindex;
    DWORD tymed;
};
using LPFORMATETC = FORMATETC*;

struct ARDENO_API STGMEDIUM {
    DWORD tymed;
    void* handle; // the medium: a global memory block, a file name, a stream or a storage
    void* pUnkForRelease;
};
using LPSTGMEDIUM = STGMEDIUM*;

struct ARDENO_API IUnknown {
    virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct ARDENO_API IDataObject : public IUnknown {
    virtual HRESULT GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium) = 0;
    virtual HRESULT GetDataHere(FORMATETC* pformatetc, STGMEDIUM* pmedium) = 0;
    virtual HRESULT QueryGetData(FORMATETC* pformatetc) = 0;
    virtual HRESULT GetCanonicalFormatEtc(FORMATETC* pformatectIn, FORMATETC* pformatetcOut) = 0;
    virtual HRESULT SetData(FORMATETC* pformatetc, STGMEDIUM* pmedium, BOOL fRelease) = 0;
    virtual HRESULT EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc) = 0;
    virtual HRESULT DAdvise(FORMATETC* pformatetc, DWORD advf, IAdviseSink* pAdvSink, DWORD* pdwConnection) = 0;
    virtual HRESULT DUnadvise(DWORD dwConnection) = 0;
    virtual HRESULT EnumDAdvise(IEnumSTATDATA** ppenumAdvise) = 0;

protected:
    ~IDataObject() = default;
};
