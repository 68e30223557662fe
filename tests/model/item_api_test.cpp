/*
 * Checks the grid's calls that read and write one cell by row and column, and the rules they add
 * to plain storage. Writers return FALSE outside the grid and getters return a default, so callers
 * need no range check. The ways of writing text differ: SetItemText records the old text in the
 * history, SetItemTextOnly does not, and SetItem marks the cell as modified but records nothing.
 * Further tests cover types by name, choice lists split at "!", fonts and bitmaps held per cell,
 * edit masks and the reset of all attributes.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Four rows and five columns with one fixed row and column. A fresh object is built for each test,
// so the history starts empty.
class ItemApi : public ::testing::Test {
protected:
    CGridCtrl grid{4, 5, 1, 1};
};

TEST_F(ItemApi, TextWritersAndHistory)
{
    EXPECT_TRUE(grid.SetItemText(1, 1, "a"));
    EXPECT_EQ(grid.GetItemText(1, 1), "a");
    EXPECT_NE(grid.GetCell(1, 1)->GetDisplayText(), nullptr);
    EXPECT_FALSE(grid.GetModified(1, 1)) << "SetItemText does not mark the cell";
    ASSERT_EQ(grid.GetHistoryCount(), 1);
    EXPECT_EQ(grid.GetHistoryRecord(0)->m_nKind, HISTORY_TEXT);
    // A record holds the text before the change, here the empty text of a new cell.
    EXPECT_EQ(grid.GetHistoryRecord(0)->m_strText, "");

    // This writer adds no history record and leaves the display text unset.
    EXPECT_TRUE(grid.SetItemTextOnly(1, 2, "b"));
    EXPECT_EQ(grid.GetHistoryCount(), 1);
    EXPECT_EQ(grid.GetCell(1, 2)->GetDisplayText(), nullptr);
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "b");
}

TEST_F(ItemApi, SetItemTextRecordsTheOldText)
{
    grid.SetItemText(1, 1, "a");
    grid.SetItemText(1, 1, "b");
    ASSERT_EQ(grid.GetHistoryCount(), 2);
    EXPECT_EQ(grid.GetHistoryRecord(1)->m_strText, "a");
    // The position is the index of the newest record: 1 after two changes.
    EXPECT_EQ(grid.GetHistoryPosition(), 1);
}

TEST_F(ItemApi, GetItemAndSetItemByMask)
{
    GV_ITEM item;
    item.row = 2;
    item.col = 3;
    item.mask = GVM_TEXT | GVM_IMAGE | GVM_PARAM | GVM_BKCLR | GVM_FGCLR | GVM_FORMAT | GVM_FONT;
    item.szText = "hello";
    item.iImage = 3;
    item.lParam = 77;
    item.state = GVS_MARKED;
    item.crBkClr = 0x0000FF;
    item.crFgClr = 0x00FF00;
    item.format = 0x22;
    item.lfFont = grid.GetGridFont();
    item.lfFont.lfWeight = FW_BOLD;
    ASSERT_TRUE(grid.SetItem(&item));
    EXPECT_TRUE(grid.GetModified(2, 3)) << "a changed text marks the cell";
    EXPECT_EQ(grid.GetHistoryCount(), 0) << "SetItem records no history";
    // The first mask lacks GVM_STATE, so the state goes in with this second call. It names the
    // modified bit as well, because the read below expects exactly these two bits.
    GV_ITEM stateItem;
    stateItem.row = 2;
    stateItem.col = 3;
    stateItem.mask = GVM_STATE;
    stateItem.state = GVS_MARKED | GVS_MODIFIED;
    ASSERT_TRUE(grid.SetItem(&stateItem));

    // Key, memo and choice list are not in the write mask above. They are set by their own calls,
    // and the read with mask 0xFF has to return them too.
    grid.SetItemKey(2, 3, "k");
    grid.SetMemo(2, 3, "m");
    grid.SetComboString(2, 3, "x!y");
    GV_ITEM read;
    read.row = 2;
    read.col = 3;
    read.mask = 0xFF;
    ASSERT_TRUE(grid.GetItem(&read));
    EXPECT_EQ(read.szText, "hello");
    EXPECT_EQ(read.szKey, "k");
    EXPECT_EQ(read.szMemo, "m");
    EXPECT_EQ(read.szComboString, "x!y");
    EXPECT_EQ(read.iImage, 3);
    EXPECT_EQ(read.lParam, 77);
    EXPECT_EQ(read.state, GVS_MARKED | GVS_MODIFIED);
    EXPECT_EQ(read.crBkClr, 0x0000FFu);
    EXPECT_EQ(read.crFgClr, 0x00FF00u);
    EXPECT_EQ(read.format, 0x22u);
    EXPECT_EQ(read.lfFont.lfWeight, FW_BOLD);

    // Only masked fields are read.
    GV_ITEM partial;
    partial.row = 2;
    partial.col = 3;
    partial.mask = GVM_IMAGE;
    ASSERT_TRUE(grid.GetItem(&partial));
    EXPECT_EQ(partial.iImage, 3);
    EXPECT_EQ(partial.szText, "");

    EXPECT_FALSE(grid.GetItem(nullptr));
    // The item stays usable; only its row now lies outside, and both directions refuse it.
    partial.row = 9;
    EXPECT_FALSE(grid.GetItem(&partial));
    EXPECT_FALSE(grid.SetItem(&partial));
}

TEST_F(ItemApi, SetItemWithSameTextClearsTheBit)
{
    GV_ITEM item;
    item.row = 1;
    item.col = 1;
    item.mask = GVM_TEXT;
    item.szText = "v";
    grid.SetItem(&item);
    ASSERT_TRUE(grid.GetModified(1, 1));
    // SetItem compares the new text with the old. The first call changes "" to "v" and sets the
    // bit; the second finds "v" already there and clears it, so the bit tells only about the
    // latest write.
    grid.SetItem(&item);
    EXPECT_FALSE(grid.GetModified(1, 1));
}

TEST_F(ItemApi, CellTypesByCodeAndName)
{
    EXPECT_TRUE(grid.SetItemType(1, 1, "CT_RADIO"));
    EXPECT_EQ(grid.GetCellType(1, 1), static_cast<UINT>(CT_RADIO));
    EXPECT_EQ(grid.GetItemType(1, 1), "CT_RADIO");
    // The name must match an entry of the type table in full; a refused name leaves the type
    // alone.
    EXPECT_FALSE(grid.SetItemType(1, 1, "radio"));
    EXPECT_EQ(grid.GetCellType(1, 1), static_cast<UINT>(CT_RADIO));
    // An empty name matches the first empty entry of that table, which gives type 20.
    EXPECT_TRUE(grid.SetItemType(1, 2, ""));
    EXPECT_EQ(grid.GetCellType(1, 2), 20u);
    EXPECT_EQ(grid.GetItemType(1, 2), "");

    // This type also changes the cell's background colour.
    EXPECT_TRUE(grid.SetCellType(2, 2, CT_FIXEDIT));
    EXPECT_EQ(grid.GetItemBkColour(2, 2), 0xFEB776u);

    CGridCtrl other(3, 3, 0, 0);
    EXPECT_FALSE(other.GetTotalsFlag());
    // Giving one cell this type sets a flag for the whole grid.
    other.SetCellType(1, 1, CT_ROWTOTAL);
    EXPECT_TRUE(other.GetTotalsFlag());
}

TEST_F(ItemApi, CellTypeRangeStopsAtTheFirstCellOutside)
{
    // The columns are 0 to 4. Cells (2, 3) and (2, 4) are written, (2, 5) fails and ends the call,
    // and what was written is not taken back.
    EXPECT_FALSE(grid.SetCellTypeRange(2, 3, 3, 5, CT_COMBO));
    EXPECT_EQ(grid.GetCellType(2, 3), static_cast<UINT>(CT_COMBO));
    EXPECT_EQ(grid.GetCellType(2, 4), static_cast<UINT>(CT_COMBO));
    EXPECT_EQ(grid.GetCellType(3, 3), 0u) << "rows after the failure stay untouched";
    // The first row is greater than the last here, and the call still reports success.
    EXPECT_TRUE(grid.SetCellTypeRange(3, 1, 2, 1, CT_COMBO));
}

TEST_F(ItemApi, FixTypeDrivesReadOnlyAndEditability)
{
    EXPECT_TRUE(grid.IsCellEditable(1, 1));
    // A non-zero fix type sets the read-only bit and 0 clears it again.
    grid.SetCellFixType(1, 1, 2);
    EXPECT_EQ(grid.GetCellFixType(1, 1), 2);
    EXPECT_TRUE(grid.GetItemState(1, 1) & GVS_READONLY);
    EXPECT_FALSE(grid.IsCellEditable(1, 1));
    grid.SetCellFixType(1, 1, 0);
    EXPECT_FALSE(grid.GetItemState(1, 1) & GVS_READONLY);
    // The switch for the whole grid outranks the cell, which is no longer read-only at this point.
    grid.SetEditable(FALSE);
    EXPECT_FALSE(grid.IsCellEditable(CCellID(1, 1)));
}

TEST_F(ItemApi, AttributeSettersAndOutsideDefaults)
{
    EXPECT_TRUE(grid.SetItemImage(1, 1, 5));
    EXPECT_TRUE(grid.SetItemData(1, 1, -4));
    EXPECT_TRUE(grid.SetCellWParam(1, 1, 9));
    EXPECT_TRUE(grid.SetDecimalPoint(1, 1, 3));
    EXPECT_TRUE(grid.SetUseComma(1, 1, 1));
    EXPECT_TRUE(grid.SetCellLineType(1, 1, 2));
    EXPECT_EQ(grid.GetItemImage(1, 1), 5);
    EXPECT_EQ(grid.GetItemData(1, 1), -4);
    // Item data and lParam are the same storage, so the -4 written as data is read back here. In
    // the same way, the user image below reads the 9 written as wParam.
    EXPECT_EQ(grid.GetCellLParam(1, 1), -4);
    EXPECT_EQ(grid.GetUserImage(1, 1), 9);
    EXPECT_EQ(grid.GetDecimalPoint(1, 1), 3);
    EXPECT_EQ(grid.GetUseComma(1, 1), 1);
    EXPECT_EQ(grid.GetCellLineType(1, 1), 2u);
    EXPECT_EQ(grid.GetDecimalPoint(2, 2), -1) << "a cell without decimals reports -1";

    EXPECT_FALSE(grid.SetItemImage(9, 9, 1));
    EXPECT_FALSE(grid.SetMemo(-1, 0, "x"));
    EXPECT_EQ(grid.GetItemData(9, 9), 0);
    EXPECT_EQ(grid.GetCellType(9, 9), 0u);
    EXPECT_EQ(grid.GetEditMask(9, 9), "");
    EXPECT_EQ(grid.GetItemType(9, 9), "");
}

TEST_F(ItemApi, WritingDefaultsKeepsCellsPlain)
{
    // Each call writes the value the cell already reports, so no extension block may be allocated
    // for it.
    grid.SetItemImage(1, 1, -1);
    grid.SetItemBkColour(1, 1, CLR_DEFAULT);
    grid.SetItemData(1, 1, 0);
    EXPECT_EQ(grid.GetCell(1, 1)->GetExtra(), nullptr);
}

TEST_F(ItemApi, FontsAreSharedUntilACellGetsItsOwn)
{
    EXPECT_EQ(grid.GetItemFont(1, 1), grid.GetItemFont(2, 2));
    // Works on a copy: the pointer leads to the font that all plain cells share, and changing it
    // there would affect each of them.
    LOGFONT bold = *grid.GetItemFont(1, 1);
    bold.lfWeight = FW_BOLD;
    EXPECT_TRUE(grid.SetItemFont(1, 1, &bold));
    EXPECT_EQ(grid.GetItemFont(1, 1)->lfWeight, FW_BOLD);
    EXPECT_NE(grid.GetItemFont(2, 2)->lfWeight, FW_BOLD);
    EXPECT_FALSE(grid.SetItemFont(1, 1, nullptr));
}

TEST_F(ItemApi, ItemValueOfCheckBoxesAndRotateCombos)
{
    grid.SetCellType(1, 1, CT_CHECKBOX);
    // The value of a check box comes from its lParam, not from its text.
    EXPECT_EQ(grid.GetItemValue(1, 1), "0");
    grid.SetItemData(1, 1, 1);
    EXPECT_EQ(grid.GetItemValue(1, 1), "1");

    grid.SetCellType(1, 2, CT_ROTATECOMBO);
    // The cell's text is an index into this list, counted from 0. An index outside it, such as 7
    // or -1, returns the text itself, whereas "x" is read as 0 and gives "A".
    grid.SetComboString(1, 2, "A!B!C");
    const struct {
        const char* text;
        const char* value;
    } cases[] = {{"1", "B"}, {"0", "A"}, {"2", "C"}, {"7", "7"}, {"-1", "-1"}, {"x", "A"}};
    for (const auto& c : cases) {
        grid.SetItemTextOnly(1, 2, c.text);
        EXPECT_EQ(grid.GetItemValue(1, 2), c.value) << c.text;
    }
    grid.SetItemTextOnly(1, 3, "plain");
    EXPECT_EQ(grid.GetItemValue(1, 3), "plain");
}

TEST_F(ItemApi, ComboIndexAndWritingByIndex)
{
    grid.SetComboString(2, 2, "one!two!three");
    grid.SetItemTextOnly(2, 2, "two");
    EXPECT_EQ(grid.GetComboIndex(2, 2), 1);
    grid.SetItemTextOnly(2, 2, "Two");
    EXPECT_EQ(grid.GetComboIndex(2, 2), -1) << "comparison is case-sensitive";
    grid.SetTextMatrixByComboIndex(2, 2, 2);
    EXPECT_EQ(grid.GetItemText(2, 2), "three");
    // The list has indexes 0 to 2, so 3 writes nothing and the earlier text stays.
    grid.SetTextMatrixByComboIndex(2, 2, 3);
    EXPECT_EQ(grid.GetItemText(2, 2), "three");
    EXPECT_EQ(grid.GetComboIndex(9, 9), -1);
}

TEST(SplitTokens, PiecesAndDoubleByteCharacters)
{
    CStringArray out;
    // Empty pieces are dropped, both between two delimiters and after the last, which leaves two
    // pieces.
    CGridCtrl::SplitTokens("A!!B!", "!", out);
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_EQ(out.GetAt(0), "A");
    EXPECT_EQ(out.GetAt(1), "B");

    // The array is appended to, not cleared.
    CGridCtrl::SplitTokens("C", "!", out);
    EXPECT_EQ(out.GetSize(), 3);

    // In code page 949 the trail byte 0x21 ('!') of a double-byte character is not a delimiter.
    CStringArray dbcs;
    // The first two bytes form one character, the third is the delimiter and the fourth is the
    // second piece. A search byte by byte would split the character in half. This depends on code
    // page 949 being active.
    const char text[] = {'\xB0', '!', '!', 'x', '\0'};
    CGridCtrl::SplitTokens(text, "!", dbcs);
    ASSERT_EQ(dbcs.GetSize(), 2);
    EXPECT_EQ(dbcs.GetAt(0), CString("\xB0!"));
    EXPECT_EQ(dbcs.GetAt(1), "x");

    CStringArray none;
    CGridCtrl::SplitTokens("!!!", "!", none);
    EXPECT_EQ(none.GetSize(), 0);
}

TEST(ValidRowsAndColumns, FirstAndLastNonZero)
{
    CGridCtrl grid(2, 5, 0, 0);
    const char* texts[] = {"9", "0", "", "abc", "2.5"};
    for (int c = 0; c < 5; ++c) grid.SetItemTextOnly(1, c, texts[c]);
    // Of columns 1 to 4, only "2.5" is a non-zero number, since "0", empty text and "abc" all
    // count as zero. The first and the last match are therefore both 4.
    EXPECT_EQ(grid.GetValidCol(1, TRUE), 4);
    EXPECT_EQ(grid.GetValidCol(1, FALSE), 4);
    grid.SetItemTextOnly(1, 4, "0");
    // The "9" in column 0 plays no part; 0 is the answer when nothing is found.
    EXPECT_EQ(grid.GetValidCol(1, TRUE), 0) << "column 0 is never looked at";

    CGridCtrl rows(5, 1, 0, 0);
    rows.SetItemTextOnly(2, 0, "1");
    // Negative numbers count as non-zero, so this row is the last match.
    rows.SetItemTextOnly(3, 0, "-2");
    EXPECT_EQ(rows.GetValidRow(0, TRUE), 2);
    EXPECT_EQ(rows.GetValidRow(0, FALSE), 3);
}

TEST(ResetAttrib, ClearsCellsBackToPlain)
{
    CGridCtrl grid(3, 3, 0, 0);
    grid.SetItemText(1, 1, "t");
    grid.SetItemKey(1, 1, "k");
    grid.SetCellType(1, 1, CT_COMBO);
    grid.SetItemBkColour(1, 1, 0x123456);
    grid.SetDecimalPoint(1, 1, 2);
    grid.SetItemState(1, 1, GVS_MARKED);
    grid.SetMergeCol(1, 1, 2, TRUE);
    // The format becomes 0, not the 0x24 of a new cell, and the merge made just before is undone
    // as well.
    grid.ResetAttrib(FALSE);
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    EXPECT_EQ(grid.GetItemKey(1, 1), "");
    EXPECT_EQ(grid.GetCellType(1, 1), 0u);
    EXPECT_EQ(grid.GetItemBkColour(1, 1), CLR_DEFAULT);
    EXPECT_EQ(grid.GetDecimalPoint(1, 1), -1);
    EXPECT_EQ(grid.GetItemFormat(1, 1), 0u);
    EXPECT_EQ(grid.GetCell(1, 1)->GetMergeNext(), nullptr);
    EXPECT_EQ(grid.GetItemState(1, 1), static_cast<UINT>(GVS_MARKED)) << "state kept without bResetState";
    grid.ResetAttrib(TRUE);
    EXPECT_EQ(grid.GetItemState(1, 1), 0u);
}

// A picture the cell owns goes with the cell: the leak checker of the sanitizer build sees a
// picture left behind by RemoveBitmap, a replacement or the grid's destruction.
TEST(Bitmaps, CellOwnsItsBitmapAndPicture)
{
    // Makes a bitmap and hands it over. From AddBitmap on it belongs to the grid, even when the
    // call fails, so the test deletes none of them.
    auto picture = [] {
        auto* bitmap = new CBitmap();
        EXPECT_TRUE(bitmap->CreateCompatibleBitmap(nullptr, 4, 4));
        return bitmap;
    };
    CGridCtrl grid(2, 2, 0, 0);
    EXPECT_TRUE(grid.AddBitmap(1, 1, picture()));
    EXPECT_NE(grid.GetCell(1, 1)->GetBitmap(), nullptr);
    EXPECT_TRUE(grid.AddBitmap(1, 1, picture())); // the first one is deleted
    EXPECT_TRUE(grid.RemoveBitmap(1, 1));
    EXPECT_EQ(grid.GetCell(1, 1)->GetBitmap(), nullptr);
    EXPECT_FALSE(grid.AddBitmap(5, 5, picture())) << "deleted at once outside the grid";
    EXPECT_TRUE(grid.AddBitmap(0, 0, picture())); // freed with the grid
}

TEST(EditMask, TextIsReformedWithoutHistory)
{
    CGridCtrl grid(2, 2, 0, 0);
    grid.SetItemTextOnly(1, 1, "1234");
    // The digits take the places of the "#" marks in order, so 1234 becomes 12-34. This counts as
    // formatting and not as an edit, so neither the history nor the modified mark changes.
    EXPECT_TRUE(grid.SetEditMask(1, 1, "##-##"));
    EXPECT_EQ(grid.GetItemText(1, 1), "12-34");
    EXPECT_EQ(grid.GetEditMask(1, 1), "##-##");
    EXPECT_EQ(grid.GetHistoryCount(), 0);
    EXPECT_FALSE(grid.GetModified(1, 1));
    EXPECT_FALSE(grid.SetEditMask(4, 4, "##"));
}

} // namespace
