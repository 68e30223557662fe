/*
 * Keeps run-time class records in a linked list and answers questions about type from them. Each
 * registration puts its record at the head; FromName walks that list, while IsDerivedFrom follows
 * the separate chain of base classes.
 */
#include <ardeno/platform/object.h>

#include <cstring>

// Schema 0xFFFF marks a class as not serializable, which is what IsSerializable tests.
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr, nullptr};

namespace {

// Head of the registration list. Constant-initialised, so registrations made by the static
// initialisers of other files find it ready whatever the initialisation order.
constinit CRuntimeClass* firstRegisteredClass = nullptr;

const ardeno::detail::ClassRegistration registrationCObject(&CObject::classCObject);

} // namespace

// Links the record itself, not a copy, so it must stay alive as long as the list is searched.
ardeno::detail::ClassRegistration::ClassRegistration(CRuntimeClass* record)
{
    record->m_pNextClass = firstRegisteredClass;
    firstRegisteredClass = record;
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

// A class counts as derived from itself; a null base gives FALSE.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    if (!base) return FALSE;
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass) {
        if (cls == base) return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (!className) return nullptr;
    // With duplicate names, the record registered last is found first.
    for (CRuntimeClass* cls = firstRegisteredClass; cls; cls = cls->m_pNextClass) {
        if (std::strcmp(cls->m_lpszClassName, className) == 0) return cls;
    }
    return nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const
{
    return GetRuntimeClass()->IsDerivedFrom(cls);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}
