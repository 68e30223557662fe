// Inserting or deleting a registry column together with the bound array elements behind it.
#include <ardeno/gridctrlmng.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

enum class Binding { DoubleArray, PointArray, Single, ArrayOfArrays, Title };

// The order of the tests decides when more than one pointer is set. An entry with none of these
// pointers counts as a title, and so does one that has only m_pSave.
Binding BindingOf(const structGridCell& e)
{
    if (e.m_pDoubleArray) return Binding::DoubleArray;
    if (e.m_pPointArray) return Binding::PointArray;
    if (e.m_pString || e.m_pInt || e.m_pDouble || e.m_pLong || e.m_pPoint) return Binding::Single;
    if (e.m_pArrayArray) return Binding::ArrayOfArrays;
    return Binding::Title;
}

// A title read from its end: the text after the last digit, the run of digits before it and
// everything in front. Digits are single bytes that no double-byte character contains.
struct NumberedTitle {
    CString prefix;
    CString number;
    CString suffix;
};

// "Span 12-3m" splits into "Span 12-", "3" and "m". Without a digit the whole title becomes the
// prefix and the number stays empty, which tells InsertColumnMng to leave the title alone.
NumberedTitle SplitTitle(const CString& title)
{
    const std::string& text = title.Str();
    size_t end = text.size();
    while (end > 0 && !(text[end - 1] >= '0' && text[end - 1] <= '9')) --end;
    if (end == 0) return {title, CString(), CString()};
    size_t begin = end;
    while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
    return {CString(std::string_view(text).substr(0, begin)), CString(std::string_view(text).substr(begin, end - begin)),
            CString(std::string_view(text).substr(end))};
}

// The number is printed afresh, so leading zeros go: "P01" with d = 1 becomes "P2".
CString Renumbered(const NumberedTitle& parts, long d)
{
    // A run of digits reads as 0 or more; one too long for a long keeps the title as it is.
    errno = 0;
    const long number = std::strtol(parts.number, nullptr, 10);
    if (errno == ERANGE || (d > 0 && number == LONG_MAX)) return parts.prefix + parts.number + parts.suffix;
    CString title;
    title.Format("%s%ld%s", parts.prefix.GetString(), number + d, parts.suffix.GetString());
    return title;
}

// A negative index changes nothing, and a removal behind the end is skipped; an insertion has no
// upper check.
template <class Array, class Element>
void InsertOrRemove(Array& array, long index, bool remove, const Element& zero)
{
    if (index < 0) return;
    if (!remove)
        array.InsertAt(index, zero);
    else if (index < array.GetSize())
        array.RemoveAt(index);
}

} // namespace

// Works row by row and touches only rows that have an entry at col. There the bound array elements
// are inserted or deleted, and the entries from col rightwards move by one column. After an
// insertion a copy of the old entry fills the gap; in a removal the entry itself is deleted.
void CGridCtrlMng::InsertColumnMng(long col, int remove)
{
    const long d = remove ? -1 : 1;
    // Copies are appended to m_arrCell during the main loop; the fixed count keeps them from being
    // treated as entries of the old column.
    const INT_PTR startCount = m_arrCell.GetSize();

    // The entries of every row, in registry order, as they were at the start.
    std::unordered_map<long, std::vector<structGridCell*>> rows;
    std::unordered_map<const structGridCell*, long> startCol;
    for (INT_PTR i = 0; i < startCount; ++i) {
        structGridCell* e = m_arrCell.GetAt(i);
        rows[e->m_nRow].push_back(e);
        startCol[e] = e->m_nCol;
    }

    // Several entries may be bound to one array, so an array that has had its element inserted or
    // removed is noted here and not changed a second time.
    std::unordered_set<const void*> handled;
    std::unordered_set<structGridCell*> moving;
    std::vector<structGridCell*> movingOrder;
    std::unordered_set<structGridCell*> removing;

    for (INT_PTR i = 0; i < startCount; ++i) {
        structGridCell* a = m_arrCell.GetAt(i);
        if (startCol[a] != col) continue;
        // Taken before the loop below shifts the original. Inserting at column 2 with array index
        // 2, the original ends at column 3 with index 3, while the copy stays at column 2 and
        // index 2, on the new zero element.
        auto* copy = new structGridCell(*a);
        bool haveReference = false;
        CString referencePrefix;

        for (structGridCell* b : rows[a->m_nRow]) {
            const long bCol = startCol[b];
            if (bCol < col) continue;
            const bool inColumn = bCol == col;
            switch (BindingOf(*b)) {
            case Binding::DoubleArray:
                if (inColumn && handled.insert(b->m_pDoubleArray).second)
                    InsertOrRemove(*b->m_pDoubleArray, b->m_nIndex, remove != 0, 0.0);
                // Entries further right on the same array follow their elements; those bound to
                // another array keep their index.
                if (b->m_pDoubleArray == a->m_pDoubleArray) b->m_nIndex += d;
                break;
            case Binding::PointArray:
                if (inColumn && handled.insert(b->m_pPointArray).second)
                    InsertOrRemove(*b->m_pPointArray, b->m_nIndex, remove != 0, CDPoint());
                if (b->m_pPointArray == a->m_pPointArray) b->m_nIndex += d;
                break;
            case Binding::ArrayOfArrays: {
                CDoubleArray* inner = b->m_nIndexOuter >= 0 && b->m_nIndexOuter < b->m_pArrayArray->GetSize()
                                          ? b->m_pArrayArray->GetAt(b->m_nIndexOuter)
                                          : nullptr;
                if (inColumn && inner && handled.insert(inner).second)
                    InsertOrRemove(*inner, b->m_nIndex, remove != 0, 0.0);
                if (b->m_pArrayArray == a->m_pArrayArray) b->m_nIndex += d;
                break;
            }
            case Binding::Single:
                // A lone variable has no neighbouring element to offer, so the copy drops the
                // pointer and the new cell does not share the variable with the moved one.
                if (inColumn) {
                    if (b->m_pString) copy->m_pString = nullptr;
                    if (b->m_pInt) copy->m_pInt = nullptr;
                    if (b->m_pDouble) copy->m_pDouble = nullptr;
                    if (b->m_pLong) copy->m_pLong = nullptr;
                    if (b->m_pPoint) copy->m_pPoint = nullptr;
                }
                break;
            case Binding::Title: {
                const NumberedTitle parts = SplitTitle(b->m_strTitle);
                // The first title met in registry order sets the prefix, and later ones are
                // renumbered only if theirs is equal. Inserting at "S2" turns "S2", "S3", "T1"
                // into "S3", "S4", "T1".
                const bool first = !haveReference;
                if (first) {
                    haveReference = true;
                    referencePrefix = parts.prefix;
                }
                if (!parts.number.IsEmpty() && (first || parts.prefix == referencePrefix))
                    b->m_strTitle = Renumbered(parts, d);
                break;
            }
            }
            // The set lets an entry into the list once, so it moves by a single column even if the
            // row has two entries at col.
            if (moving.insert(b).second) movingOrder.push_back(b);
        }

        if (!remove) {
            m_arrCell.Add(copy);
        } else {
            removing.insert(a);
            delete copy;
        }
    }

    for (structGridCell* e : movingOrder) e->m_nCol += d;

    if (!removing.empty()) {
        // Survivors are gathered in a second pointer array, which avoids deleting from m_arrCell
        // while walking it. Copying it back copies pointers only; the entries stay owned by
        // m_arrCell.
        CTypedPtrArray<CObArray, structGridCell*> kept;
        for (INT_PTR i = 0; i < m_arrCell.GetSize(); ++i) {
            structGridCell* e = m_arrCell.GetAt(i);
            if (removing.count(e))
                delete e;
            else
                kept.Add(e);
        }
        m_arrCell.Copy(kept);
    }
    // Both the columns and the places in m_arrCell have changed, so the index must be rebuilt
    // before cells are looked up by position again.
    RebuildIndex();
    SetDataInitAtGrid();
}
