// CObject and run-time class records: the root of the framework's class tree. A class that uses
// the DECLARE_/IMPLEMENT_ macros gets a static record `class<Name>` (for example
// `CGridCtrl::classCGridCtrl`), `GetThisClass()`, an overriding `GetRuntimeClass()` and, when
// dynamically creatable, a static `CreateObject()`.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/types.h>

class CArchive;
class CObject;

/// One record per class. The records are constant-initialised, so they are usable from any static
/// initialiser; base records are linked by pointer and form a tree without cycles.
struct ARDENO_API CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema; // 0xFFFF: not serialisable
    CObject* (*m_pfnCreateObject)(); // null: not dynamically creatable
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass; // registration list, filled by FromName's registry

    /// A new object of this class, or null when the class is not dynamically creatable.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    /// The registered class with this name, or null. Every class made with an IMPLEMENT_ macro
    /// registers itself during static initialisation.
    static CRuntimeClass* FromName(const char* className);
};

namespace ardeno::detail {
/// Registers a class record for CRuntimeClass::FromName.
struct ARDENO_API ClassRegistration {
    explicit ClassRegistration(CRuntimeClass* record);
};
} // namespace ardeno::detail

class ARDENO_API CObject {
public:
    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass() { return &classCObject; }

    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    /// The base does nothing: a class with archived state overrides it.
    virtual void Serialize(CArchive& ar);

    BOOL IsKindOf(const CRuntimeClass* cls) const;
    BOOL IsSerializable() const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static CRuntimeClass class##class_name;                                                        \
    static CRuntimeClass* GetThisClass() { return &class##class_name; }                            \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                              \
    DECLARE_DYNAMIC(class_name)                                                                    \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define ARDENO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                 \
    CRuntimeClass class_name::class##class_name = {#class_name,                                    \
                                                   static_cast<int>(sizeof(class_name)),           \
                                                   (schema),                                       \
                                                   (create),                                       \
                                                   &base_class_name::class##base_class_name,       \
                                                   nullptr};                                       \
    CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }  \
    static const ::ardeno::detail::ClassRegistration ardenoRegistration##class_name(              \
        &class_name::class##class_name);

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    ARDENO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                           \
    CObject* class_name::CreateObject() { return new class_name; }                                 \
    ARDENO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                      \
    CObject* class_name::CreateObject() { return new class_name; }                                 \
    ARDENO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, (schema), &class_name::CreateObject)
