// Drawing objects of the framework. A GDI object owns an opaque platform handle; Detach()
// hands the handle out so that deleting the object leaves it alone.
#pragma once

#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

using HGDIOBJ = void*;

class CGdiObject : public CObject {
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    HGDIOBJ Detach();
    BOOL DeleteObject();

    HGDIOBJ m_hObject = nullptr;

protected:
    // Releases the platform object behind the handle.
    virtual void ReleaseHandle(HGDIOBJ handle);
};

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;
    ~CBitmap() override = default;
};
