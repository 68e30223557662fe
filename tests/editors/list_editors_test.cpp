// The list, icon list and date editors in a grid: their initial selection, the choice ending the
// edit, the drop width, what a loss of focus reports, and the first characters that open nothing.
#include "interaction/edit_fixture.h"

#include "editors/in_place_combo.h"
#include "editors/in_place_datetime.h"
#include "editors/in_place_icon_combo.h"

#include <QComboBox>
#include <QDateTimeEdit>

#include <ctime>

namespace {

using namespace edittest;

// A grid whose cell (1, 1) picks from a list with "red" at the indexes 0 and 2. The notes are
// cleared at the end of the setup, so the codes a test compares come from its own edits and not
// from preparing the cell.
class ListEdit : public EditGrid {
protected:
    void SetUp() override
    {
        EditGrid::SetUp();
        CStringArray list;
        for (const char* s : {"red", "green", "red", "blue"}) list.Add(s);
        grid().SetComboString(list);
        grid().SetCellType(1, 1, CT_COMBO);
        grid().SetItemText(1, 1, "red");
        host.notes.clear();
    }
};

// Follows one edit from opening to storing. The text "red" matches two entries and the later one
// wins, so index 2 is selected; choosing index 3 then ends the edit without any further key.
TEST_F(ListEdit, TheLastEqualEntryIsSelectedAndAChoiceEndsTheEdit)
{
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    auto* combo = dynamic_cast<CInPlaceCombo*>(Editor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), 4);
    EXPECT_EQ(combo->GetCurSel(), 2);
    // The two lowest style bits hold the kind of combo box, so they are masked out before the
    // comparison.
    EXPECT_EQ(combo->GetStyle() & 0x3, CBS_DROPDOWNLIST) << "CT_COMBO picks from the list only";
    CRect box;
    combo->GetWindowRect(&box);
    CRect cell;
    grid().GetCellRect(1, 1, &cell);
    // GetWindowRect reports screen coordinates and GetCellRect those of the grid, so the cell is
    // converted before the edges are compared.
    grid().ClientToScreen(&cell);
    EXPECT_EQ(box.bottom, cell.top + (cell.bottom - cell.top)) << "the box sits on the cell's lower edge";
    Choose(combo, 3);
    // Checked before Settle: the focus is back as soon as the choice is made, while the cell text
    // and the codes are read after it.
    EXPECT_EQ(CWnd::GetFocus(), &grid()) << "the grid has the keys again";
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "blue");
    // A changed text puts 1130 between the codes at the start and the end of an edit. An edit that
    // changes nothing reports -105 and -106 alone, as the next test shows.
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, 1130, -106}));
    EXPECT_EQ(grid().GetCell(1, 1)->GetEditing(), 0);
}

// "purple" is not in the list, so nothing is selected. Losing the focus must then hand back the
// text the editor was opened with, and not an empty one.
TEST_F(ListEdit, WithoutAChoiceTheInitialTextIsReported)
{
    grid().SetItemText(1, 1, "purple");
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    auto* combo = dynamic_cast<CInPlaceCombo*>(Editor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCurSel(), CB_ERR);
    grid().SetFocus();
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "purple");
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, -106}));
}

// The entries are equal, so measuring the first gives the widest. The drop width is that text plus
// a fixed 20 pixels, whatever the width of the cell.
TEST_F(ListEdit, ALongListDropsWideEnoughForItsLongestEntryAndTheScrollBar)
{
    CStringArray list;
    for (int i = 0; i < 15; ++i) list.Add("an entry that is much wider than the cell");
    grid().SetComboString(list);
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    auto* combo = dynamic_cast<CInPlaceCombo*>(Editor());
    ASSERT_NE(combo, nullptr);
    CClientDC dc(combo);
    // A new device context does not carry the control's font, so it is selected before measuring;
    // otherwise the width would belong to another font. The old one is put back before the context
    // goes.
    CFont* old = dc.SelectObject(combo->GetFont());
    const int widest = dc.GetTextExtent(list[0]).cx;
    dc.SelectObject(old);
    EXPECT_EQ(combo->GetDroppedWidth(), widest + 15 + 5);
    grid().SetFocus();
}

TEST_F(ListEdit, AnArrowKeyOpensNoListAndLeavesNoEditor)
{
    // The four keys are sent one after the other to the same cell, so a state left behind by one
    // of them would still show after the loop.
    for (UINT key : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}) grid().OnEditCell(1, 1, key, 0);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid().GetCell(1, 1)->GetEditing(), 0);
}

// With flags of 1 the click itself changes the text and no editor opens: "low" becomes "mid", and
// "high", the last entry, wraps round to "low". A text that is not in the list has no next entry
// and stays as it is.
TEST_F(ListEdit, ARotatingListTurnsToItsNextEntryWithKeyFlags)
{
    grid().SetCellType(2, 1, CT_ROTATECOMBO);
    // This cell gets a list of its own, split at the exclamation marks into three entries, and
    // does not use the grid's list.
    grid().SetComboString(2, 1, "low!mid!high");
    struct Case {
        const char* text;
        const char* after;
    } cases[] = {{"low", "mid"}, {"high", "low"}, {"none", "none"}};
    for (const Case& c : cases) {
        grid().SetItemText(2, 1, c.text);
        grid().OnEditCell(2, 1, VK_LBUTTON, 1);
        EXPECT_EQ(grid().GetItemText(2, 1), c.after) << c.text;
        EXPECT_EQ(Editor(), nullptr);
    }
    grid().OnEditCell(2, 1, VK_LBUTTON, 0); // without flags: its own list, editable
    auto* combo = dynamic_cast<CInPlaceCombo*>(Editor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), 3);
    // Unlike CT_COMBO, this style has an edit field, so a text outside the list can be typed.
    EXPECT_EQ(combo->GetStyle() & 0x3, CBS_DROPDOWN);
    grid().SetFocus();
}

// A grid with a list of three images and a cell that shows image 1. The cell also has the text
// "kept", by which a test can tell whether choosing an icon touches the text.
class IconEdit : public EditGrid {
protected:
    void SetUp() override
    {
        EditGrid::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // image list that was not created.
        ASSERT_TRUE(images.Create(16, 12, ILC_COLOR24, 3, 0));
        for (int i = 0; i < 3; ++i) {
            CBitmap bitmap;
            CClientDC dc(&grid());
            bitmap.CreateCompatibleBitmap(&dc, 16 * 1, 12);
            images.Add(&bitmap, RGB(0, 0, 0));
        }
        grid().SetUserImageList(&images);
        grid().SetCellType(1, 2, CT_USERIMAGE);
        grid().SetUserImage(1, 2, 1);
        grid().SetItemText(1, 2, "kept");
        host.notes.clear();
    }
    // The grid is handed the address of this list, so the list is a member of the fixture and not
    // a local of SetUp.
    CImageList images;
};

TEST_F(IconEdit, TheChosenIconBecomesTheCellsImageAndAnUnchangedChoiceChangesNothing)
{
    grid().OnEditCell(1, 2, VK_LBUTTON, 0);
    auto* icons = dynamic_cast<CInPlaceIconCombo*>(Editor());
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->GetCount(), 3);
    EXPECT_EQ(icons->GetCurSel(), 1);
    // The entries are the images of the list, so adding a text is refused with -1.
    EXPECT_EQ(icons->AddString("text"), -1);
    // Index 1 is the image the cell already has. The edit ends, but without 1130.
    Choose(icons, 1);
    Settle();
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, -106}));
    EXPECT_EQ(grid().GetItemText(1, 2), "kept");

    grid().OnEditCell(1, 2, VK_LBUTTON, 0);
    Choose(Editor(), 2);
    Settle();
    EXPECT_EQ(grid().GetUserImage(1, 2), 2);
    // The image index is also the cell's WPARAM value, which is why the editors for other cell
    // types must leave that value alone.
    EXPECT_EQ(grid().GetCellWParam(1, 2), 2u);
    // The notes are not cleared between the two edits, so the first two codes belong to the
    // unchanged choice and the last three to the changed one.
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, -106, -105, 1130, -106}));
}

TEST_F(IconEdit, FittedIconsTakeTheListsSize)
{
    // Asks for icons fitted to the image list, so the editor takes the 16 by 12 the list was
    // created with.
    grid().SetFitSizeUserImageList(TRUE);
    grid().OnEditCell(1, 2, VK_LBUTTON, 0);
    auto* icons = dynamic_cast<CInPlaceIconCombo*>(Editor());
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->GetIconWidth(), 16);
    EXPECT_EQ(icons->GetIconHeight(), 12);
    grid().SetFocus();
}

TEST_F(IconEdit, OtherEditorsLeaveAProgressValueAlone)
{
    grid().SetCellWParam(2, 2, 40); // e.g. a progress value of the cell
    grid().OnEditCell(2, 2, 'x', 0);
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(grid().GetCellWParam(2, 2), 40u);
}

class DateEdit : public EditGrid {
protected:
    void SetUp() override
    {
        EditGrid::SetUp();
        grid().SetCellType(1, 3, CT_DATE);
        host.notes.clear();
    }
    // Reads the date from the picker inside the focused window, so it works while the editor has
    // the focus. Without a picker it returns an invalid date, which equals no real one, so the
    // comparison fails and nothing is dereferenced.
    QDate Shown() const
    {
        HWND peer = CWnd::GetFocus() ? CWnd::GetFocus()->GetSafeHwnd() : nullptr;
        auto* picker = peer ? qobject_cast<QDateTimeEdit*>(peer->inner.data()) : nullptr;
        return picker ? picker->date() : QDate();
    }
};

TEST_F(DateEdit, OpensOnTheCellsDateAndReportsItUnchanged)
{
    grid().SetItemText(1, 3, "2013-10-28");
    grid().OnEditCell(1, 3, VK_LBUTTON, 0);
    ASSERT_NE(dynamic_cast<CInPlaceDateTimeCtrl*>(Editor()), nullptr);
    EXPECT_EQ(Shown(), QDate(2013, 10, 28));
    grid().SetFocus();
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 3), "2013-10-28");
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, -106}));
}

// Two outcomes behind the same display. An empty cell takes today's date when the edit ends, while
// a text that cannot be read as a date is left as it was, although the picker showed today for it
// as well.
TEST_F(DateEdit, EmptyAndInvalidTextsOpenOnTodayWithoutStoringIt)
{
    const QDate today = QDate::currentDate();
    grid().SetItemText(1, 3, "");
    grid().OnEditCell(1, 3, VK_LBUTTON, 0);
    EXPECT_EQ(Shown(), today);
    grid().SetFocus();
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 3), today.toString("yyyy-MM-dd").toLatin1().constData());

    // A month that is too high, a day February does not have, a real date in a year that is
    // refused, a word, and a text that is too short.
    for (const char* bad : {"2013-13-01", "2013-02-30", "1899-01-01", "soon", "20"}) {
        grid().SetItemText(1, 3, bad);
        grid().OnEditCell(1, 3, VK_LBUTTON, 0);
        ASSERT_NE(Editor(), nullptr) << bad;
        EXPECT_EQ(Shown(), today) << bad;
        grid().SetFocus();
        Settle();
        EXPECT_EQ(grid().GetItemText(1, 3), bad) << "no date the user did not pick";
    }
    SYSTEMTIME date{};
    // The parser is static and needs no window. 2024 is a leap year and 2023 is not, so the same
    // day passes in one and fails in the other.
    EXPECT_TRUE(CInPlaceDateTimeCtrl::ParseCellDate("2024-02-29", date));
    EXPECT_FALSE(CInPlaceDateTimeCtrl::ParseCellDate("2023-02-29", date));
}

TEST_F(DateEdit, APickedDateIsStored)
{
    grid().SetItemText(1, 3, "2013-10-28");
    grid().OnEditCell(1, 3, VK_LBUTTON, 0);
    HWND peer = Editor()->GetSafeHwnd();
    auto* picker = qobject_cast<QDateTimeEdit*>(peer->inner.data());
    ASSERT_NE(picker, nullptr);
    QTest::keyClick(picker, Qt::Key_Up); // the section under the caret moves on
    // The expected text is taken from the picker, since the section that moves depends on where
    // the caret stands. The check against the old date makes sure that the key had an effect.
    const QDate picked = picker->date();
    EXPECT_NE(picked, QDate(2013, 10, 28));
    grid().SetFocus();
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 3), picked.toString("yyyy-MM-dd").toLatin1().constData());
    grid().OnEditCell(1, 3, VK_DOWN, 0);
    EXPECT_EQ(Editor(), nullptr) << "an arrow key opens no date editor";
}

} // namespace
