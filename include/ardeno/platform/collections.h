// The framework's containers over the standard library: arrays on std::vector, maps on
// std::unordered_map. An index outside the array throws CInvalidArgException (the framework's
// error) instead of touching memory it does not own.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/exceptions.h>
#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

/// Opaque iteration position of the maps; null ends the walk.
struct POSITION__;
using POSITION = POSITION__*;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return items_.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    /// growBy is accepted for compatibility; the vector grows geometrically.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        (void)growBy;
        if (newSize < 0) AfxThrowInvalidArgException();
        items_.resize(static_cast<size_t>(newSize));
    }
    void FreeExtra() { items_.shrink_to_fit(); }
    void RemoveAll() { items_.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return items_[Checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return items_[Checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { items_[Checked(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return items_[Checked(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return items_[Checked(index)]; }
    const TYPE& operator[](INT_PTR index) const { return items_[Checked(index)]; }
    TYPE& operator[](INT_PTR index) { return items_[Checked(index)]; }
    const TYPE* GetData() const { return items_.data(); }
    TYPE* GetData() { return items_.data(); }

    /// Grows the array (with default elements) when index is past the end.
    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        if (index < 0) AfxThrowInvalidArgException();
        if (static_cast<size_t>(index) >= items_.size()) items_.resize(static_cast<size_t>(index) + 1);
        items_[static_cast<size_t>(index)] = element;
    }
    INT_PTR Add(ARG_TYPE element)
    {
        items_.push_back(element);
        return GetSize() - 1;
    }
    /// Returns the index of the first appended element.
    INT_PTR Append(const CArray& other)
    {
        const INT_PTR first = GetSize();
        if (&other == this) {
            const std::vector<TYPE> copy = items_;
            items_.insert(items_.end(), copy.begin(), copy.end());
        } else {
            items_.insert(items_.end(), other.items_.begin(), other.items_.end());
        }
        return first;
    }
    void Copy(const CArray& other)
    {
        if (&other != this) items_ = other.items_;
    }
    /// Inserting past the end first grows the array to index.
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (index < 0 || count < 0) AfxThrowInvalidArgException();
        if (static_cast<size_t>(index) > items_.size()) items_.resize(static_cast<size_t>(index));
        const TYPE value = element; // element may refer into the array
        items_.insert(items_.begin() + index, static_cast<size_t>(count), value);
    }
    void InsertAt(INT_PTR startIndex, const CArray* other)
    {
        if (!other || startIndex < 0) AfxThrowInvalidArgException();
        const std::vector<TYPE> copy = other->items_;
        if (static_cast<size_t>(startIndex) > items_.size()) items_.resize(static_cast<size_t>(startIndex));
        items_.insert(items_.begin() + startIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        if (index < 0 || count < 0 || index > GetSize() || count > GetSize() - index) AfxThrowInvalidArgException();
        items_.erase(items_.begin() + index, items_.begin() + index + count);
    }

    /// Standard iteration for range-for.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    size_t Checked(INT_PTR index) const
    {
        if (index < 0 || static_cast<size_t>(index) >= items_.size()) AfxThrowInvalidArgException();
        return static_cast<size_t>(index);
    }

    std::vector<TYPE> items_;
};

class ARDENO_API CStringArray : public CArray<CString, const CString&> {
    DECLARE_SERIAL(CStringArray)

public:
    /// Archive form: the element count (WriteCount) then every string.
    void Serialize(CArchive& ar) override;
};

class ARDENO_API CObArray : public CArray<CObject*, CObject*> {
    DECLARE_SERIAL(CObArray)
};

class ARDENO_API CPtrArray : public CArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
};

class ARDENO_API CDWordArray : public CArray<DWORD, DWORD> {
    DECLARE_SERIAL(CDWordArray)

public:
    void Serialize(CArchive& ar) override;
};

class ARDENO_API CUIntArray : public CArray<UINT, UINT> {
    DECLARE_DYNAMIC(CUIntArray)
};

class ARDENO_API CWordArray : public CArray<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)

public:
    void Serialize(CArchive& ar) override;
};

class ARDENO_API CByteArray : public CArray<BYTE, BYTE> {
    DECLARE_SERIAL(CByteArray)

public:
    void Serialize(CArchive& ar) override;
};

/// A pointer array whose elements have the pointer type TYPE. BASE_CLASS is CObArray or
/// CPtrArray; the elements are stored as the base's pointers and converted on every access,
/// so non-const access yields a small reference object instead of a reinterpreted TYPE&.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
    using Base = BASE_CLASS;
    using Stored = std::remove_reference_t<decltype(std::declval<Base&>().ElementAt(0))>;

public:
    class Reference {
    public:
        explicit Reference(Stored& slot) : slot_(slot) {}
        operator TYPE() const { return static_cast<TYPE>(slot_); }
        TYPE operator->() const { return static_cast<TYPE>(slot_); }
        Reference& operator=(TYPE value)
        {
            slot_ = value;
            return *this;
        }
        Reference& operator=(const Reference& other)
        {
            slot_ = other.slot_;
            return *this;
        }
        Reference(const Reference&) = default;

    private:
        Stored& slot_;
    };

    TYPE GetAt(INT_PTR index) const { return static_cast<TYPE>(Base::GetAt(index)); }
    Reference ElementAt(INT_PTR index) { return Reference(Base::ElementAt(index)); }
    TYPE operator[](INT_PTR index) const { return GetAt(index); }
    Reference operator[](INT_PTR index) { return ElementAt(index); }
    void SetAt(INT_PTR index, TYPE element) { Base::SetAt(index, element); }
    void SetAtGrow(INT_PTR index, TYPE element) { Base::SetAtGrow(index, element); }
    INT_PTR Add(TYPE element) { return Base::Add(element); }
    void InsertAt(INT_PTR index, TYPE element, INT_PTR count = 1) { Base::InsertAt(index, element, count); }
    INT_PTR Append(const CTypedPtrArray& other) { return Base::Append(other); }
    void Copy(const CTypedPtrArray& other) { Base::Copy(other); }
};

/// Hash of a map key. The maps call HashKey<ARG_KEY>; specialise it for a key type of your own
/// (either for the plain type or for the argument type, e.g. `const MyKey&`), and give the key
/// an operator==:
///     template <> inline UINT HashKey<const CellKey&>(const CellKey& k) { return k.row * 31 + k.col; }
/// The default strips const and reference and uses std::hash; text keys hash their contents.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key)
{
    using Plain = std::remove_cvref_t<ARG_KEY>;
    if constexpr (!std::is_same_v<Plain, ARG_KEY>) {
        return HashKey<Plain>(key);
    } else {
        return static_cast<UINT>(std::hash<Plain>{}(key));
    }
}
template <>
inline UINT HashKey<LPCTSTR>(LPCTSTR key)
{
    return static_cast<UINT>(std::hash<std::string_view>{}(key ? std::string_view(key) : std::string_view()));
}
template <>
inline UINT HashKey<CString>(CString key)
{
    return static_cast<UINT>(std::hash<std::string_view>{}(key.View()));
}
template <>
inline UINT HashKey<const CString&>(const CString& key)
{
    return static_cast<UINT>(std::hash<std::string_view>{}(key.View()));
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
    struct Hasher {
        size_t operator()(const KEY& key) const { return HashKey<ARG_KEY>(key); }
    };
    using Table = std::unordered_map<KEY, VALUE, Hasher>;
    using Entry = typename Table::value_type;

public:
    /// Accepted for compatibility; the table sizes itself.
    explicit CMap(INT_PTR blockSize = 10) { (void)blockSize; }

    INT_PTR GetCount() const { return static_cast<INT_PTR>(table_.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return table_.empty(); }

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        const auto it = table_.find(KEY(key));
        if (it == table_.end()) return FALSE;
        value = it->second;
        return TRUE;
    }
    /// The stored value, made with its default when the key is new.
    VALUE& operator[](ARG_KEY key) { return table_[KEY(key)]; }
    void SetAt(ARG_KEY key, ARG_VALUE value) { table_[KEY(key)] = value; }
    BOOL RemoveKey(ARG_KEY key) { return table_.erase(KEY(key)) > 0; }
    void RemoveAll() { table_.clear(); }

    /// A walk visits every entry once in an unspecified order. Removing the entry just returned
    /// by GetNextAssoc is allowed during the walk.
    POSITION GetStartPosition() const { return table_.empty() ? nullptr : ToPosition(*table_.begin()); }
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const
    {
        if (!position) AfxThrowInvalidArgException();
        const Entry& entry = *reinterpret_cast<const Entry*>(position);
        auto it = table_.find(entry.first);
        if (it == table_.end()) AfxThrowInvalidArgException();
        key = it->first;
        value = it->second;
        ++it;
        position = it == table_.end() ? nullptr : ToPosition(*it);
    }

    void InitHashTable(UINT hashSize, BOOL allocNow = TRUE)
    {
        (void)hashSize;
        (void)allocNow;
    }
    UINT GetHashTableSize() const { return static_cast<UINT>(table_.bucket_count()); }

private:
    static POSITION ToPosition(const Entry& entry)
    {
        return reinterpret_cast<POSITION>(const_cast<Entry*>(&entry));
    }

    Table table_;
};

using CMapStringToString = CMap<CString, LPCTSTR, CString, LPCTSTR>;
using CMapStringToPtr = CMap<CString, LPCTSTR, void*, void*>;
using CMapStringToOb = CMap<CString, LPCTSTR, CObject*, CObject*>;
using CMapPtrToPtr = CMap<void*, void*, void*, void*>;
using CMapWordToPtr = CMap<WORD, WORD, void*, void*>;
using CMapWordToOb = CMap<WORD, WORD, CObject*, CObject*>;
