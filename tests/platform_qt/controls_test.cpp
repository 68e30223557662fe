// Combo boxes and sliders: their lists, selections and positions through the class functions,
// and what the user does reaching the parent as WM_COMMAND / WM_HSCROLL.
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/controls.h>

#include "platform/qt/wnd_peer.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Control ids, which come back in the low word of WM_COMMAND's wParam. A second control of the
// same kind takes the next number, so a second combo box gets 302, the same as kSlider; the two
// never meet because no test here puts combo boxes and sliders on one host.
constexpr UINT kCombo = 301;
constexpr UINT kSlider = 302;

// Records the controls' WM_COMMAND codes and WM_HSCROLL / WM_VSCROLL moves.
class ControlHost : public CWnd {
public:
    // Stores the control's id and its notification code, then hands the message to the base class
    // and returns its answer, so recording changes nothing in how the command is handled.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        return CWnd::OnCommand(wParam, lParam);
    }
    // Every notification structure starts with an NMHDR, so the code can be read through this cast
    // whatever was sent. The rest of the structure is read only once the code says it is a date
    // change, and it is copied so that the record outlives the call.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* change = reinterpret_cast<const NMDATETIMECHANGE*>(lParam);
        if (change->nmhdr.code == DTN_DATETIMECHANGE) changes.push_back(*change);
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
    // The last field tells the two directions apart, since both kinds of move go into one list.
    // Neither handler calls the base class.
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override { scrolls.push_back({code, pos, bar, false}); }
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override { scrolls.push_back({code, pos, bar, true}); }
    // Picks out one control's codes in the order they arrived. Tests compare the whole sequence,
    // so a missing, extra or misplaced notification fails them.
    std::vector<UINT> Codes(UINT id) const
    {
        std::vector<UINT> out;
        for (const auto& c : commands)
            if (c.first == id) out.push_back(c.second);
        return out;
    }
    struct Scroll {
        UINT code;
        UINT pos;
        // Kept to be compared as an address. For a slider it is the slider itself under a cast, so
        // nothing may be called through it.
        CScrollBar* bar;
        bool vertical;
    };
    // Pairs of control id and notification code, in order of arrival.
    std::vector<std::pair<UINT, UINT>> commands;
    std::vector<Scroll> scrolls;
    std::vector<NMDATETIMECHANGE> changes;
};

// Gives each test a fresh parent window with empty records. The controls are locals of the test
// bodies, so they are destroyed before the host they were created on.
class Controls : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so tests can rely on the host
    // window being there.
    void SetUp() override { ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0)); }
    template <class T>
    T* Inner(CWnd& wnd)
    {
        // Reaches the Qt widget inside a control so that a test can act as the user or see what is
        // shown. The control must have been created, since its handle is dereferenced; a widget of
        // another class gives null.
        return qobject_cast<T*>(wnd.GetSafeHwnd()->inner.data());
    }
    ControlHost host;
};

TEST_F(Controls, ComboListSelectionSearchAndItemData)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 150, 25), &host, kCombo));
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    const CString apple = ardeno::CodePage::FromUtf8("사과").c_str();
    EXPECT_EQ(combo.AddString(apple), 0);
    EXPECT_EQ(combo.AddString("Banana"), 1);
    // Index 0 pushes the others down and -1 appends. After the five insertions the order is
    // apricot, the Korean apple, Banana, banana split, cherry, and the indexes below depend on it.
    EXPECT_EQ(combo.InsertString(0, "apricot"), 0);
    EXPECT_EQ(combo.InsertString(-1, "banana split"), 3);
    EXPECT_EQ(combo.InsertString(99, "cherry"), 4); // past the end: appended
    EXPECT_EQ(combo.GetCount(), 5);

    CString text;
    combo.GetLBText(1, text);
    EXPECT_EQ(text, apple);
    EXPECT_EQ(combo.GetLBTextLen(1), text.GetLength());
    // Five items end at index 4. The string still holds the apple from the call above, so finding
    // it empty shows that a bad index clears it.
    combo.GetLBText(5, text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(combo.GetLBTextLen(-1), CB_ERR);

    // The last two fields are the indexes expected from FindStringExact and FindString. A search
    // begins at the item after startAfter and comes to startAfter itself last: from 2, "banana"
    // visits 3, 4, 0, 1, 2, so the prefix matches "banana split" at 3 while the exact match is
    // found at 2.
    struct Search {
        int startAfter;
        const char* text;
        int exact;
        int prefix;
    };
    const Search searches[] = {
        {-1, "banana", 2, 2},        // case ignored
        {2, "banana", 2, 3},         // after the start, wrapping around
        {3, "BANANA", 2, 2},
        {-1, "ban", CB_ERR, 2},
        {-1, apple, 1, 1},
        {-1, "durian", CB_ERR, CB_ERR},
        {77, "cherry", 4, 4},        // a start out of range searches everything
    };
    for (const Search& s : searches) {
        EXPECT_EQ(combo.FindStringExact(s.startAfter, s.text), s.exact) << s.text << " after " << s.startAfter;
        EXPECT_EQ(combo.FindString(s.startAfter, s.text), s.prefix) << s.text << " after " << s.startAfter;
    }

    EXPECT_EQ(combo.SetCurSel(4), 4);
    EXPECT_EQ(combo.GetCurSel(), 4);
    // Matches by prefix as FindString does, so "ban" selects Banana at 2.
    EXPECT_EQ(combo.SelectString(-1, "ban"), 2);
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.SelectString(-1, "zzz"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 2); // a failed search keeps the selection
    // Unlike a failed search, an index out of range drops the selection. CB_ERR is also the answer
    // to -1, which asks for no selection, so the return value cannot tell the two apart.
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);

    // The value goes to "banana split" and is looked for again after the deletions below. Items
    // that were given none report 0.
    EXPECT_EQ(combo.SetItemData(3, 0xBEEF), TRUE);
    EXPECT_EQ(combo.GetItemData(3), 0xBEEFu);
    EXPECT_EQ(combo.GetItemData(0), 0u);
    EXPECT_EQ(combo.SetItemData(5, 1), CB_ERR);
    // GetItemData has an unsigned result, so its error value has to be cast before it compares
    // equal to the negative CB_ERR.
    EXPECT_EQ(static_cast<int>(combo.GetItemData(5)), CB_ERR);

    EXPECT_EQ(combo.SetCurSel(1), 1);
    // DeleteString returns how many items remain. Removing the apple, putting it back at 1 and
    // removing apricot at 0 leaves apple, Banana, banana split, cherry, so the item that carried
    // 0xBEEF at 3 is now at 2.
    EXPECT_EQ(combo.DeleteString(1), 4);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR); // the selected item went: nothing is selected
    EXPECT_EQ(combo.InsertString(1, apple), 1);
    EXPECT_EQ(combo.DeleteString(0), 4);
    EXPECT_EQ(combo.GetItemData(2), 0xBEEFu); // data moves with its item
    EXPECT_EQ(combo.DeleteString(4), CB_ERR);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.FindStringExact(-1, "cherry"), CB_ERR);
    EXPECT_TRUE(host.commands.empty()); // nothing the program does notifies
}

TEST_F(Controls, ComboStylesDecideWhatTheTextCanBe)
{
    CComboBox list;
    CComboBox drop;
    ASSERT_TRUE(list.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(5, 5, 150, 25), &host, kCombo));
    ASSERT_TRUE(drop.Create(WS_CHILD | CBS_DROPDOWN, CRect(5, 30, 150, 50), &host, kCombo + 1));
    for (CComboBox* c : {&list, &drop}) {
        c->AddString("one");
        c->AddString("two");
    }
    EXPECT_FALSE(Inner<QComboBox>(list)->isEditable());
    EXPECT_TRUE(Inner<QComboBox>(drop)->isEditable());

    CString text;
    drop.SetWindowText("free text");
    drop.GetWindowText(text);
    EXPECT_EQ(text, "free text");
    list.SetWindowText("free text"); // not an item: refused
    list.GetWindowText(text);
    EXPECT_EQ(text, "");
    // Text that matches an item, case ignored, selects that item, and reading it back gives the
    // item's own spelling.
    list.SetWindowText("TWO");
    EXPECT_EQ(list.GetCurSel(), 1);
    list.GetWindowText(text);
    EXPECT_EQ(text, "two");
}

TEST_F(Controls, ComboTellsTheParentWhatTheUserDid)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 150, 25), &host, kCombo));
    combo.AddString("one");
    combo.AddString("two");

    EXPECT_FALSE(combo.GetDroppedState());
    combo.ShowDropDown(TRUE);
    EXPECT_TRUE(combo.GetDroppedState());
    combo.ShowDropDown(TRUE); // already open: no second notification
    // The user picks the second item from the list.
    QComboBox* native = Inner<QComboBox>(combo);
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the test
    // sends the signal by hand. The two calls together must give a single CBN_SELCHANGE.
    native->setCurrentIndex(1);
    emit native->activated(1);
    combo.ShowDropDown(FALSE);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 1);

    CComboBox other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 30, 150, 50), &host, kCombo + 1));
    combo.SetFocus();
    // Moving the focus on makes the first combo box report its loss as well, which is why its list
    // ends with CBN_KILLFOCUS and the second one has just CBN_SETFOCUS.
    other.SetFocus();
    EXPECT_EQ(host.Codes(kCombo), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP, CBN_SETFOCUS, CBN_KILLFOCUS}));
    EXPECT_EQ(host.Codes(kCombo + 1), (std::vector<UINT>{CBN_SETFOCUS}));
}

TEST_F(Controls, ComboBoxExKeepsAnImageAndDataPerItem)
{
    CImageList images;
    ASSERT_TRUE(images.Create(12, 11, ILC_COLOR24 | ILC_MASK, 0, 4));
    CBitmap strip;
    // Two images of 12 pixels side by side, so the valid image indexes are 0 and 1.
    ASSERT_TRUE(strip.CreateBitmap(24, 11, 1, 32, nullptr));
    ASSERT_EQ(images.Add(&strip, CLR_NONE), 0);

    CComboBoxEx combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 150, 25), &host, kCombo));
    // Returns the list used before, here none. The combo box refers to the caller's list rather
    // than a copy, as the same address comes back, so the list must outlive its use there.
    EXPECT_EQ(combo.SetImageList(&images), nullptr);
    EXPECT_EQ(combo.GetImageList(), &images);

    char red[] = "Red";
    char blue[] = "Blue";
    COMBOBOXEXITEM item{};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = 0;
    item.pszText = red;
    item.iImage = item.iSelectedImage = 1;
    item.lParam = 77;
    EXPECT_EQ(combo.InsertItem(&item), 0);
    // -1 appends. The fields not set again, such as lParam, keep the first item's values.
    item.iItem = -1;
    item.pszText = blue;
    item.iImage = 5; // no such image: the item shows none
    EXPECT_EQ(combo.InsertItem(&item), 1);
    EXPECT_FALSE(Inner<QComboBox>(combo)->itemIcon(0).isNull());
    EXPECT_TRUE(Inner<QComboBox>(combo)->itemIcon(1).isNull());

    // Room for two characters and the terminating null.
    char buffer[3];
    COMBOBOXEXITEM read{};
    read.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_LPARAM;
    read.iItem = 0;
    read.pszText = buffer;
    read.cchTextMax = sizeof buffer;
    ASSERT_TRUE(combo.GetItem(&read));
    EXPECT_STREQ(buffer, "Re"); // cut to the buffer
    EXPECT_EQ(read.iImage, 1);
    EXPECT_EQ(read.lParam, 77);
    read.iItem = 2;
    EXPECT_FALSE(combo.GetItem(&read));
    EXPECT_EQ(combo.FindStringExact(-1, "blue"), 1);
    // The result is the number of items left, and "Blue" moves up to index 0.
    EXPECT_EQ(combo.DeleteItem(0), 1);
    EXPECT_EQ(combo.SetImageList(nullptr), &images);
    EXPECT_TRUE(Inner<QComboBox>(combo)->itemIcon(0).isNull());
}

TEST_F(Controls, SliderClampsAndReportsTheUsersMoves)
{
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(5, 60, 200, 90), &host, kSlider));
    slider.SetRange(100000, -5); // reversed and wider than 16 bits
    EXPECT_EQ(slider.GetRangeMin(), -5);
    EXPECT_EQ(slider.GetRangeMax(), 100000);
    slider.SetRange(0, 10);
    struct Case {
        int set;
        int expected;
    };
    // Values outside 0 to 10 are pulled to the nearer end: -3 becomes 0 and 11 becomes 10.
    for (const Case c : {Case{4, 4}, Case{-3, 0}, Case{11, 10}, Case{10, 10}}) {
        slider.SetPos(c.set);
        EXPECT_EQ(slider.GetPos(), c.expected) << c.set;
    }
    EXPECT_TRUE(host.scrolls.empty());

    slider.SetPos(3);
    slider.SetLineSize(2);
    QSlider* native = Inner<QSlider>(slider);
    // triggerAction makes the slider move as a key press would, so these moves are reported where
    // SetPos was silent. The codes follow value, not direction on screen: a step up is TB_LINEDOWN
    // and the minimum is TB_TOP.
    native->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    native->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_EQ(host.scrolls.size(), 2u);
    EXPECT_EQ(host.scrolls[0].code, TB_LINEDOWN);
    EXPECT_EQ(host.scrolls[0].bar, reinterpret_cast<CScrollBar*>(&slider));
    EXPECT_FALSE(host.scrolls[0].vertical);
    EXPECT_EQ(host.scrolls[1].code, TB_TOP);
    EXPECT_EQ(slider.GetPos(), 0);

    CSliderCtrl vertical;
    ASSERT_TRUE(vertical.Create(WS_CHILD | WS_VISIBLE | TBS_VERT, CRect(210, 5, 240, 150), &host, kSlider + 1));
    // Drops the horizontal moves so that front() is the first record of the drag.
    host.scrolls.clear();
    // Pressing, moving and letting go of the handle make up a drag. It must be tracked at 42 first
    // and close with TB_THUMBPOSITION and TB_ENDTRACK; further records in between are allowed.
    Inner<QSlider>(vertical)->setSliderDown(true);
    Inner<QSlider>(vertical)->setSliderPosition(42);
    Inner<QSlider>(vertical)->setSliderDown(false);
    ASSERT_GE(host.scrolls.size(), 3u);
    EXPECT_TRUE(host.scrolls.front().vertical);
    EXPECT_EQ(host.scrolls.front().code, TB_THUMBTRACK);
    EXPECT_EQ(host.scrolls.front().pos, 42u);
    EXPECT_EQ(host.scrolls[host.scrolls.size() - 2].code, TB_THUMBPOSITION);
    EXPECT_EQ(host.scrolls.back().code, TB_ENDTRACK);
    EXPECT_EQ(vertical.GetPos(), 42);
}

TEST_F(Controls, DateTimeKeepsValidTimesAndReportsTheUsersChanges)
{
    CDateTimeCtrl picker;
    CDateTimeCtrl plain;
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE | DTS_SHOWNONE, CRect(5, 100, 150, 120), &host, 401));
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(5, 130, 150, 150), &host, 402));
    struct Case {
        SYSTEMTIME set;
        BOOL accepted;
    };
    // SYSTEMTIME puts the day of the week between month and day, so the third number is the
    // weekday. It is 0 in the accepted row although that day is a Thursday, and GetTime must still
    // return 4: the weekday is worked out from the date.
    const Case cases[] = {
        {{2024, 2, 0, 29, 13, 45, 30, 250}, TRUE},  // leap day
        {{2023, 2, 0, 29, 0, 0, 0, 0}, FALSE},      // no such day
        {{2024, 13, 0, 1, 0, 0, 0, 0}, FALSE},
        {{2024, 1, 0, 1, 24, 0, 0, 0}, FALSE},      // no such hour
    };
    // The valid time is set first and the refused ones follow, so the values read below also show
    // that a refusal leaves the earlier time in place.
    for (const Case& c : cases) EXPECT_EQ(picker.SetTime(c.set), c.accepted) << c.set.wMonth << "/" << c.set.wDay;
    SYSTEMTIME got{};
    ASSERT_EQ(picker.GetTime(got), GDT_VALID);
    EXPECT_EQ(got.wYear, 2024);
    EXPECT_EQ(got.wMonth, 2);
    EXPECT_EQ(got.wDay, 29);
    EXPECT_EQ(got.wDayOfWeek, 4); // a Thursday
    EXPECT_EQ(got.wHour, 13);
    EXPECT_EQ(got.wMinute, 45);
    EXPECT_EQ(got.wSecond, 30);
    EXPECT_TRUE(host.changes.empty());

    EXPECT_TRUE(picker.SetTime(nullptr));
    // Filled with ones so that a write would show: when there is no date, GetTime must leave its
    // argument alone.
    SYSTEMTIME untouched{1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(picker.GetTime(untouched), GDT_NONE);
    EXPECT_EQ(untouched.wYear, 1);
    EXPECT_FALSE(plain.SetTime(nullptr)); // "no date" needs DTS_SHOWNONE
    EXPECT_EQ(plain.GetTime(got), GDT_VALID);

    // The user edits the date: the parent hears of it with the new value.
    auto* native = qobject_cast<QDateTimeEdit*>(picker.GetSafeHwnd()->inner.data());
    // Changing the Qt widget directly stands for the user's edit. The picker held no date until
    // now, so the change must also make it valid again.
    native->setDate(QDate(2025, 7, 4));
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].nmhdr.idFrom, 401u);
    EXPECT_EQ(host.changes[0].nmhdr.hwndFrom, picker.GetSafeHwnd());
    EXPECT_EQ(host.changes[0].dwFlags, GDT_VALID);
    EXPECT_EQ(host.changes[0].st.wYear, 2025);
    EXPECT_EQ(host.changes[0].st.wDay, 4);
    EXPECT_EQ(picker.GetTime(got), GDT_VALID);
}

TEST_F(Controls, BitmapButtonShowsItsFacesAndFitsTheUpFace)
{
    CBitmapButton before;
    ASSERT_TRUE(before.LoadBitmaps(17126)); // loaded before the window exists
    ASSERT_TRUE(before.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(5, 5, 100, 60), &host, 501));
    auto* native = qobject_cast<QPushButton*>(before.GetSafeHwnd()->inner.data());
    ASSERT_NE(native, nullptr);
    EXPECT_FALSE(native->icon().isNull());
    EXPECT_TRUE(native->text().isEmpty());

    BITMAP up{};
    ASSERT_TRUE(before.m_bitmap.GetBitmap(&up));
    // The client area, not the outer window, must end up as large as the up face.
    before.SizeToContent();
    CRect rect;
    before.GetClientRect(&rect);
    EXPECT_EQ(rect.Width(), up.bmWidth);
    EXPECT_EQ(rect.Height(), up.bmHeight);

    CBitmapButton after;
    ASSERT_TRUE(after.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(5, 70, 100, 120), &host, 502));
    // The faces are given as up, selected, focused, disabled, and 0 means none. A missing optional
    // face does not fail the call, while a missing up face does, as the last check of this test
    // shows.
    EXPECT_TRUE(after.LoadBitmaps(17127, 17128, 0, 17140 /* missing: left out */));
    EXPECT_NE(after.m_bitmapSel.GetSafeHandle(), nullptr);
    EXPECT_EQ(after.m_bitmapDisabled.GetSafeHandle(), nullptr);
    auto* second = qobject_cast<QPushButton*>(after.GetSafeHwnd()->inner.data());
    // The cache key changes when the icon is replaced, so equal keys mean the same face is shown.
    const qint64 upKey = second->icon().cacheKey();
    // setDown changes the state without emitting pressed, so the signal is sent separately. The
    // test never calls setDown(false), so the return to the up face has to come from the released
    // signal.
    second->setDown(true);
    emit second->pressed();
    EXPECT_NE(second->icon().cacheKey(), upKey); // the pressed face
    emit second->released();
    EXPECT_EQ(second->icon().cacheKey(), upKey);

    CBitmapButton missing;
    EXPECT_FALSE(missing.LoadBitmaps(17140));
}

} // namespace
