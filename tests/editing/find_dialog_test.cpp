// The find dialog and the find command: the dialog's layout and texts, the exchange of its three
// values, Ctrl+F finding from the top and from the focus, and the message when nothing is found.
#include <ardeno/gridctrl.h>

#include <ardeno/platform/codepage.h>

#include "support/notify_host.h"
#include "support/qt_input.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// Gives each test a 6 by 6 grid in a host window with a few known texts. "b" occurs in (1,2) and
// inside "ab" in (1,3), and "a" in (1,1) and (1,3), so the cell that is found shows where the
// search began and which way it went.
class FindCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateHost());
        ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &host, 3));
        grid.SetItemText(1, 1, "a");
        grid.SetItemText(1, 2, "b");
        grid.SetItemText(1, 3, "ab");
        grid.SetItemText(0, 4, "head");
        grid.SetFocusCell(4, 4); // the keys act only with a focus cell
    }
    void TearDown() override { ardeno::SetModalHook({}); }

    // Ctrl+F on the grid; the hook fills the dialog as a user would and presses the button.
    void Find(const char* text, int radio, bool includeFixed, int answer = IDOK)
    {
        // Starting empty lets the tests count the requests of this one command: one for the
        // dialog, and a second if a message followed.
        asked.clear();
        ardeno::SetModalHook([=, this](ardeno::ModalRequest& request) {
            asked.push_back(request);
            // The message about a failed search comes through the same hook. It is only
            // acknowledged, because the controls below belong to the dialog.
            if (request.kind != ardeno::ModalKind::Dialog) return IDOK;
            request.dialog->SetDlgItemText(IDC_FIND_TEXT, text);
            // A `radio` of 0 searches from the focus and 1 from the top, the same numbers the
            // dialog keeps in m_nRadio.
            request.dialog->CheckRadioButton(IDC_FIND_FROM_FOCUS, IDC_FIND_FROM_TOP,
                                             radio == 0 ? IDC_FIND_FROM_FOCUS : IDC_FIND_FROM_TOP);
            request.dialog->CheckDlgButton(IDC_FIND_INCLUDE_FIXED, includeFixed ? BST_CHECKED : BST_UNCHECKED);
            return answer;
        });
        QWidget* widget = testinput::WidgetOf(grid);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
        // sendEvent returns only after the event has been handled, so the dialog and a possible
        // message are over before the hook is removed below.
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F, Qt::ControlModifier);
        QCoreApplication::sendEvent(widget, &release);
        // The release above still carries the Ctrl modifier. This press carries none, so the last
        // event of the command leaves no modifier set.
        QKeyEvent clean(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &clean);
        ardeno::SetModalHook({});
    }

    // Declared before the grid and therefore destroyed after it, so the parent window outlives its
    // child.
    NotifyHost host;
    CGridCtrl grid{6, 6, 1, 1};
    std::vector<ardeno::ModalRequest> asked;
};

TEST_F(FindCommand, DialogIsBuiltFromItsLayoutWithTranslatedTexts)
{
    CFindStrDlg dialog(&grid);
    CString caption;
    std::vector<std::pair<int, CString>> texts;
    RECT client{};
    // The dialog is inspected from inside the hook, while its controls exist. The checks here are
    // EXPECT because ASSERT returns without a value, which a lambda returning int does not allow.
    ardeno::SetModalHook([&](ardeno::ModalRequest& request) {
        EXPECT_EQ(request.dialogId, IDD_FIND_STRING);
        request.dialog->GetWindowText(caption);
        request.dialog->GetClientRect(&client);
        for (int id : {IDC_FIND_LABEL, IDC_FIND_FROM_FOCUS, IDC_FIND_FROM_TOP, IDC_FIND_INCLUDE_FIXED, IDOK, IDCANCEL}) {
            CString text;
            request.dialog->GetDlgItemText(id, text);
            texts.emplace_back(id, text);
        }
        EXPECT_EQ(request.dialog->GetCheckedRadioButton(IDC_FIND_FROM_FOCUS, IDC_FIND_FROM_TOP), IDC_FIND_FROM_FOCUS);
        EXPECT_EQ(request.dialog->IsDlgButtonChecked(IDC_FIND_INCLUDE_FIXED), 0u);
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The literals are UTF-8 and the window texts are in the code page, so the expected texts are
    // converted before they are compared.
    const auto cp = [](const char* utf8) { return CString(ardeno::CodePage::FromUtf8(utf8)); };
    EXPECT_EQ(caption, cp("문자열 검색"));
    const std::vector<std::pair<int, CString>> expected = {
        {IDC_FIND_LABEL, cp("검색할 문자열 :")},        {IDC_FIND_FROM_FOCUS, cp("현재위치에서 검색")},
        {IDC_FIND_FROM_TOP, cp("전체에서 검색")},       {IDC_FIND_INCLUDE_FIXED, cp("고정된 영역 검사")},
        {IDOK, cp("검색 (&O)")},                      {IDCANCEL, cp("취소 (&C)")},
    };
    EXPECT_EQ(texts, expected);
    // The layout is given in dialog units. They are converted to pixels as the dialog's own size
    // has to be, so the check does not depend on the font's measures.
    RECT units{0, 0, 187, 71};
    ardeno::MapDialogUnits(units);
    EXPECT_EQ(client.right - client.left, units.right);
    EXPECT_EQ(client.bottom - client.top, units.bottom);
}

TEST_F(FindCommand, ValuesComeBackFromTheControlsOnOk)
{
    CFindStrDlg dialog;
    dialog.m_strFind = "start";
    // The members are written to the controls before the hook runs, which is why "start" is
    // already shown. They are read back after OK, so the values set here must end up in the
    // members.
    ardeno::SetModalHook([](ardeno::ModalRequest& request) {
        CString shown;
        request.dialog->GetDlgItemText(IDC_FIND_TEXT, shown);
        EXPECT_EQ(shown, "start");
        request.dialog->SetDlgItemText(IDC_FIND_TEXT, "wanted");
        request.dialog->CheckRadioButton(IDC_FIND_FROM_FOCUS, IDC_FIND_FROM_TOP, IDC_FIND_FROM_TOP);
        request.dialog->CheckDlgButton(IDC_FIND_INCLUDE_FIXED, BST_CHECKED);
        return IDOK;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strFind, "wanted");
    // The radio buttons share one number, the position in the group: from the focus is 0 and from
    // the top is 1.
    EXPECT_EQ(dialog.m_nRadio, 1);
    EXPECT_EQ(dialog.m_bIncludeFixed, TRUE);
}

TEST_F(FindCommand, FromTheTopAndFromTheFocus)
{
    // The search goes along the row and also matches part of a text, so "b" in (1,2) comes before
    // "ab" in (1,3).
    Find("b", 1, false);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
    ASSERT_EQ(asked.size(), 1u); // found: no message
    EXPECT_EQ(asked[0].dialogId, IDD_FIND_STRING);

    // From the focus: the focus cell is tested first, so it is found again; then "ab" further on.
    Find("b", 0, false);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
    grid.SetFocusCell(1, 3);
    Find("a", 0, false);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 3));
    // The matches for "a" in row 1 now lie behind the focus, so the search has to end without one
    // and leave the focus where it is.
    grid.SetFocusCell(2, 1);
    Find("a", 0, false);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1)); // no wrap to the top

    // A header found with the fixed cells goes to the first non-fixed row of its column.
    Find("head", 1, true);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 4));
}

TEST_F(FindCommand, NothingFoundTellsTheUserAndCancelDoesNothing)
{
    grid.SetFocusCell(2, 2);
    // Upper case "B" does not match "b", so the search fails. The first request is the dialog and
    // the second the message.
    Find("B", 1, false);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].kind, ardeno::ModalKind::MessageBox);
    EXPECT_EQ(asked[1].text, CString(ardeno::CodePage::FromUtf8("해당 문자열을 찾을 수 없습니다!")));
    // The mask takes the icon out of the style, so the check leaves the buttons open.
    EXPECT_EQ(asked[1].style & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));

    // "b" would be found, so an unchanged focus shows that Cancel skipped the search; a single
    // request shows that no message followed.
    Find("b", 1, false, IDCANCEL);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
}

} // namespace
