/*
 * Gives up a held handle by clearing the member before passing it to ReleaseHandle, which does
 * nothing here.
 */
#include <ardeno/platform/gdi.h>

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject) return FALSE;
    ReleaseHandle(Detach());
    return TRUE;
}

void CGdiObject::ReleaseHandle(HGDIOBJ) {}
