// Run-time classes: names, dynamic creation, IsKindOf along the class tree, lookup by name, and
// the exceptions as members of that tree.
#include <ardeno/platform/exceptions.h>
#include <ardeno/platform/object.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Has run-time class information but cannot be created by name: the macro is the plain dynamic
// one, and there is no default constructor to create it with.
class Shape : public CObject {
    DECLARE_DYNAMIC(Shape)
public:
    explicit Shape(int sides) : sides_(sides) {}
    int sides_;
};

// Dynamic creation needs the default constructor. It passes 4 so that a created object can be told
// from one that was not constructed properly.
class Square : public Shape {
    DECLARE_DYNCREATE(Square)
public:
    Square() : Shape(4) {}
};

// Hangs directly below CObject, beside Shape, and serves as the class that the chain of a Shape or
// Square must not reach.
class Unrelated : public CObject {
    DECLARE_DYNCREATE(Unrelated)
};

} // namespace

// The second argument has to be the direct base: it becomes m_pBaseClass, the link that IsKindOf
// follows. The macros stand at global scope, which encloses the unnamed namespace, so members of
// its classes may be defined here.
IMPLEMENT_DYNAMIC(Shape, CObject)
IMPLEMENT_DYNCREATE(Square, Shape)
IMPLEMENT_DYNCREATE(Unrelated, CObject)

namespace {

TEST(RuntimeClass, RecordsNameSizeAndBase)
{
    EXPECT_STREQ(Square::classSquare.m_lpszClassName, "Square");
    EXPECT_EQ(Square::classSquare.m_nObjectSize, static_cast<int>(sizeof(Square)));
    EXPECT_EQ(Square::classSquare.m_pBaseClass, RUNTIME_CLASS(Shape));
    EXPECT_EQ(RUNTIME_CLASS(Square), Square::GetThisClass());
    EXPECT_EQ(RUNTIME_CLASS(Shape)->m_pBaseClass, RUNTIME_CLASS(CObject));
    // The null base of CObject ends each chain and so stops a walk up the tree.
    EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
}

TEST(RuntimeClass, CreatesOnlyDynamicallyCreatableClasses)
{
    // The caller owns the new object, so it goes straight into a unique_ptr.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(Square)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(Square));
    EXPECT_EQ(static_cast<Square*>(made.get())->sides_, 4);
    std::unique_ptr<CObject> direct(Square::CreateObject());
    EXPECT_TRUE(direct->IsKindOf(RUNTIME_CLASS(Square)));
    // A class without dynamic creation gives null rather than an exception, so callers have to
    // test the result.
    EXPECT_EQ(RUNTIME_CLASS(Shape)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}

// The walk goes from the object's own class to the root: Square, Shape, CObject. Unrelated is not
// on that path, and a plain Shape is no Square because the walk never goes down. A null class is
// on no chain and gives false.
TEST(RuntimeClass, IsKindOfFollowsTheBaseChainOnly)
{
    const Square square;
    const Shape triangle(3);
    const Unrelated other;
    struct Case {
        const CObject* object;
        const CRuntimeClass* cls;
        bool kind;
    };
    const Case cases[] = {
        {&square, RUNTIME_CLASS(Square), true},   {&square, RUNTIME_CLASS(Shape), true},
        {&square, RUNTIME_CLASS(CObject), true},  {&square, RUNTIME_CLASS(Unrelated), false},
        {&triangle, RUNTIME_CLASS(Square), false}, {&triangle, RUNTIME_CLASS(Shape), true},
        {&other, RUNTIME_CLASS(Shape), false},    {&square, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->GetRuntimeClass()->m_lpszClassName);
        // IsKindOf returns a BOOL, so it is turned into a bool before the comparison; another
        // nonzero value than 1 would still count as true.
        EXPECT_EQ(c.object->IsKindOf(c.cls) != FALSE, c.kind);
    }
}

TEST(RuntimeClass, RegisteredClassesAreFoundByName)
{
    EXPECT_EQ(CRuntimeClass::FromName("Square"), RUNTIME_CLASS(Square));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
    // Classes of the library are registered in the same way as those of this test. An unknown name
    // and a null name both give null.
    EXPECT_EQ(CRuntimeClass::FromName("CArchiveException"), RUNTIME_CLASS(CArchiveException));
    EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(Exceptions, AreCaughtByReferenceThroughTheirBase)
{
    try {
        AfxThrowArchiveException(CArchiveException::badSchema, "grid.arc");
    } catch (const CException& e) {
        // Catching by reference keeps the dynamic type, so the run-time class is still that of the
        // archive exception. This check has to pass before the casts below may be used, hence
        // ASSERT.
        ASSERT_TRUE(e.IsKindOf(RUNTIME_CLASS(CArchiveException)));
        EXPECT_FALSE(e.IsKindOf(RUNTIME_CLASS(CFileException)));
        EXPECT_EQ(static_cast<const CArchiveException&>(e).m_cause, CArchiveException::badSchema);
        EXPECT_EQ(static_cast<const CArchiveException&>(e).m_strFileName, "grid.arc");
    }
    EXPECT_THROW(AfxThrowInvalidArgException(), CInvalidArgException);
    // EXPECT_THROW accepts a derived type, so this shows that the memory exception belongs to the
    // CException family.
    EXPECT_THROW(AfxThrowMemoryException(), CException);
}

TEST(Exceptions, ErrorMessageIsCutToTheBufferAndTerminated)
{
    const CFileException error(CFileException::fileNotFound, 2, "data.gri");
    char full[256];
    ASSERT_TRUE(error.GetErrorMessage(full, sizeof full));
    EXPECT_NE(std::string(full).find("data.gri"), std::string::npos);
    char tiny[6];
    // Filling the buffer first makes a missing terminator visible. Of the 6 bytes, 5 hold text and
    // the last holds the NUL, so the result equals the first 5 characters of the full message.
    std::memset(tiny, 'x', sizeof tiny);
    ASSERT_TRUE(error.GetErrorMessage(tiny, sizeof tiny));
    EXPECT_EQ(std::string(tiny), std::string(full, 5));
    // A size of 0 leaves no room even for the terminator, so the call has to fail.
    EXPECT_FALSE(error.GetErrorMessage(tiny, 0));
    EXPECT_EQ(CFileException::ErrnoToException(ENOENT), CFileException::fileNotFound);
    EXPECT_EQ(CFileException::ErrnoToException(EACCES), CFileException::accessDenied);
    EXPECT_EQ(CFileException::ErrnoToException(ENOSPC), CFileException::diskFull);
}

} // namespace
