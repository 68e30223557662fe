// Containers: array editing and its bounds, typed pointer arrays, and maps with text and user
// key types.
#include <ardeno/platform/collections.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Exercises array edits, typed pointer arrays and hash maps by comparing contents and counts after
// groups of operations. Map tests on a user key need equality, which CellKey defaults member by
// member, and a hash, which the HashKey specialisation below supplies before a map on CellKey is
// used. Each test builds its own containers, so the tests can run in any order.
struct CellKey {
    int row;
    int col;
    bool operator==(const CellKey&) const = default;
};

} // namespace

// The template argument is the reference type const CellKey&, the same as the map's second
// parameter in the test below. A specialisation for plain CellKey would be a different function.
template <>
inline UINT HashKey<const CellKey&>(const CellKey& key)
{
    // Converting to UINT before multiplying makes large or negative values wrap instead of
    // overflowing a signed int. {7, 3} gives 7 * 65599 + 3 = 459196.
    return static_cast<UINT>(key.row) * 65599u + static_cast<UINT>(key.col);
}

namespace {

std::vector<std::string> Items(const CStringArray& a)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a[i].Str());
    return out;
}

TEST(StringArray, EditingOperationsKeepOrder)
{
    CStringArray a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add("b"), 0);
    EXPECT_EQ(a.Add("d"), 1);
    a.InsertAt(0, "a");
    a.InsertAt(2, "c");
    EXPECT_EQ(Items(a), (std::vector<std::string>{"a", "b", "c", "d"}));
    a.InsertAt(6, "g"); // past the end: grows with empty strings first
    EXPECT_EQ(Items(a), (std::vector<std::string>{"a", "b", "c", "d", "", "", "g"}));
    // Both empty fillers go, so "g" moves from index 6 to 4, where SetAt then overwrites it.
    a.RemoveAt(4, 2);
    a.SetAt(4, "e");
    a.ElementAt(0) = "A";
    // The inserted value comes from the array being edited, so it has to survive the insertion
    // moving or reallocating the elements.
    a.InsertAt(1, a[0], 2); // an element of the array itself
    EXPECT_EQ(Items(a), (std::vector<std::string>{"A", "A", "A", "b", "c", "d", "e"}));
    // Append returns the index of the first added element, which is the old size, 7. Appending the
    // array to itself must stop at those seven, giving 14.
    EXPECT_EQ(a.Append(a), 7);
    EXPECT_EQ(a.GetCount(), 14);
    CStringArray copy;
    copy.Copy(a);
    a.RemoveAll();
    EXPECT_EQ(copy.GetSize(), 14);
    EXPECT_EQ(copy.GetAt(13), "e");
    copy.SetSize(2);
    EXPECT_EQ(Items(copy), (std::vector<std::string>{"A", "A"}));
}

TEST(StringArray, IndexesOutsideTheArrayThrow)
{
    CStringArray a;
    a.Add("only");
    // Only CInvalidArgException counts as a refusal. Another exception type escapes the lambda and
    // fails the test.
    const auto invalid = [](auto action) {
        try {
            action();
        } catch (const CInvalidArgException&) {
            return true;
        }
        return false;
    };
    EXPECT_TRUE(invalid([&] { (void)a.GetAt(1); }));
    EXPECT_TRUE(invalid([&] { (void)a[-1]; }));
    EXPECT_TRUE(invalid([&] { a.SetAt(5, "x"); }));
    // The start index is valid but the range of two runs past the single element; the call must
    // throw without removing that one, as the last check confirms.
    EXPECT_TRUE(invalid([&] { a.RemoveAt(0, 2); }));
    EXPECT_TRUE(invalid([&] { a.RemoveAt(-1); }));
    EXPECT_TRUE(invalid([&] { a.InsertAt(-1, "x"); }));
    EXPECT_TRUE(invalid([&] { a.SetSize(-1); }));
    EXPECT_EQ(Items(a), (std::vector<std::string>{"only"}));
}

class Row : public CObject {
public:
    explicit Row(int n) : n(n) {}
    int n;
};

TEST(TypedPtrArray, ConvertsElementsToTheirType)
{
    CTypedPtrArray<CObArray, Row*> rows;
    rows.Add(new Row(1));
    rows.Add(new Row(2));
    // The old pointer is saved before the slot is overwritten, because the test deletes the rows
    // itself.
    Row* replaced = rows[1];
    rows[1] = new Row(20); // assignment through the element reference
    EXPECT_EQ(replaced->n, 2);
    delete replaced;
    EXPECT_EQ(rows[0]->n, 1);
    Row* second = rows[1];
    EXPECT_EQ(second->n, 20);
    EXPECT_EQ(rows.GetAt(1), second);
    const CObArray& base = rows;
    EXPECT_EQ(base.GetAt(0), static_cast<CObject*>(rows[0]));
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) delete rows[i];

    CTypedPtrArray<CPtrArray, int*> ints;
    int values[2] = {5, 6};
    ints.Add(&values[0]);
    ints.InsertAt(0, &values[1]);
    EXPECT_EQ(*ints[0], 6);
    EXPECT_EQ(*ints.GetAt(1), 5);
}

TEST(Map, StructKeysUseTheirHashKeySpecialisation)
{
    CMap<CellKey, const CellKey&, CString, const CString&> cells;
    // 400 keys in 257 buckets must share some buckets, so a lookup has to compare keys as well as
    // hashes.
    cells.InitHashTable(257);
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 20; ++c) cells.SetAt({r, c}, CString(std::to_string(r * 100 + c)));
    }
    EXPECT_EQ(cells.GetCount(), 400);
    CString value;
    EXPECT_TRUE(cells.Lookup({7, 3}, value));
    EXPECT_EQ(value, "703");
    EXPECT_FALSE(cells.Lookup({3, 70}, value));
    EXPECT_EQ(value, "703"); // untouched by a failed lookup
    cells[{7, 3}] = "changed";
    EXPECT_TRUE(cells.Lookup({7, 3}, value));
    EXPECT_EQ(value, "changed");
    EXPECT_TRUE(cells.RemoveKey({7, 3}));
    EXPECT_FALSE(cells.RemoveKey({7, 3}));
    EXPECT_EQ(cells.GetCount(), 399);
    // The extra parentheses stop the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((cells[{99, 99}]), ""); // operator[] makes the entry
    EXPECT_EQ(cells.GetCount(), 400);
}

TEST(Map, WalkVisitsEveryEntryOnceAndMayRemoveWhatItVisited)
{
    CMap<int, int, int, int> squares;
    for (int i = 0; i < 100; ++i) squares[i] = i * i;
    std::map<int, int> seen;
    POSITION pos = squares.GetStartPosition();
    while (pos) {
        int key = 0, value = 0;
        // GetNextAssoc moves pos on before the returned key is removed, so the walk does not
        // depend on the removed entry.
        squares.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(seen.emplace(key, value).second) << key;
        if (key % 2) squares.RemoveKey(key);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(seen[9], 81);
    EXPECT_EQ(squares.GetCount(), 50);
    CMap<int, int, int, int> empty;
    EXPECT_EQ(empty.GetStartPosition(), nullptr);
}

TEST(Map, TextKeysHashTheirContentNotTheirAddress)
{
    CMapStringToString names;
    names.SetAt("key", "value");
    const std::string other = std::string("k") + "ey"; // same text, another address
    CString found;
    EXPECT_TRUE(names.Lookup(other.c_str(), found));
    EXPECT_EQ(found, "value");
    CMap<CString, const CString&, int, int> counts;
    // A missing key starts at zero, so += gives 2 here and 1 on the next line.
    counts[CString("a")] += 2;
    counts[CString(other)] += 1;
    int n = 0;
    EXPECT_TRUE(counts.Lookup(CString("key"), n));
    EXPECT_EQ(n, 1);
}

} // namespace
