// The editing notifications as a host window receives them: the record's sender and cell, the
// order of an edit's codes, the owner switch, the keyboard focus, the colour message, and an
// input method's text reaching the cell.
#include "edit_fixture.h"

#include <ardeno/platform/codepage.h>

#include <QInputMethodEvent>

namespace {

using namespace edittest;

// Opens edits on the fixture's grid, ends them with real keys or by moving the focus, and compares
// the notifications that NotifyHost recorded with the expected codes and cells. An edit runs from
// -105 through 1130, when a value is stored, to -106. Settle comes before the checks on a finished
// edit because a closing editor leaves a posted WM_CLOSE behind. The last two tests follow
// double-byte text along the same path into the cell.
class EditNotify : public EditGrid {};

TEST_F(EditNotify, AnEditsCodesNameTheGridAndTheCell)
{
    grid().OnEditCell(2, 3, 'z', 0);
    Press(Qt::Key_Return);
    Settle();
    std::vector<RecordedNotify> edit;
    for (const auto& n : host.notes)
        if (n.code == -105 || n.code == -106 || n.code == 1130) edit.push_back(n);
    const std::vector<RecordedNotify> expected = {{-105, 2, 3, nullptr, 0}, {1130, 2, 3, nullptr, 0}, {-106, 2, 3, nullptr, 0}};
    EXPECT_EQ(edit, expected);
    for (const auto& n : edit) {
        EXPECT_EQ(n.from, grid().GetSafeHwnd());
        EXPECT_EQ(n.id, 77u);
    }
}

TEST_F(EditNotify, TheHostSeesTheCellBeforeTheEditorAndTheValueAfterIt)
{
    // -105 comes before the editor exists, 1130 after the value is stored.
    struct Watcher : NotifyHost {
        CGridCtrl* grid = nullptr;
        CString atChange;
        // Starts as true so that the test also fails when -105 does not arrive: the handler has to
        // turn it false.
        bool editorAtBegin = true;
        BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
        {
            const auto* nm = reinterpret_cast<const NM_GRIDCELL*>(lParam);
            // The editor is the grid's child with id 8, so a null result here means that it does
            // not exist yet.
            if (static_cast<int>(nm->hdr.code) == -105) editorAtBegin = grid->GetDlgItem(8) != nullptr;
            if (nm->hdr.code == 1130) atChange = grid->GetItemText(nm->iRow, nm->iColumn);
            return NotifyHost::OnNotify(wParam, lParam, pResult);
        }
    } watcher;
    ASSERT_TRUE(watcher.CreateHost());
    CGridCtrl other(3, 3, 1, 1);
    ASSERT_TRUE(other.Create(CRect(0, 0, 200, 100), &watcher, 5));
    // Has to be set before the edit starts, because OnNotify dereferences it on -105 and 1130.
    watcher.grid = &other;
    other.OnEditCell(1, 1, 'k', 0);
    CWnd* editor = CWnd::GetFocus();
    ASSERT_NE(editor, nullptr);
    // Taking the focus away ends the edit and stores the k without a key in the editor.
    other.SetFocus();
    Settle();
    EXPECT_FALSE(watcher.editorAtBegin);
    EXPECT_EQ(watcher.atChange, "k");
}

TEST_F(EditNotify, WithTheOwnerSwitchTheOwnerHearsEveryNotificationAfterTheHost)
{
    NotifyHost owner;
    ASSERT_TRUE(owner.CreateHost(100, 100, false));
    host.SetOwner(&owner);
    grid().SetSendMessageToParentOwner(TRUE);
    grid().OnEditCell(1, 1, 'q', 0);
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(EditCodes(owner), EditCodes(host));
    EXPECT_EQ(EditCodes(owner), (std::vector<int>{-105, -106}));
    // The owner is a local and dies before the host, a fixture member, so the link is cut here.
    host.SetOwner(nullptr);
}

TEST_F(EditNotify, KeyboardFocusInAndOutIsNotifiedWithTheFocusCell)
{
    grid().SetFocusCell(2, 2);
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(420, 0, 480, 20), &host, 3));
    other.SetFocus();
    host.notes.clear();
    grid().SetFocus();
    other.SetFocus();
    // Gaining and losing the focus send the same code, so one visit to the grid gives two equal
    // records.
    const std::vector<RecordedNotify> expected = {{1164, 2, 2, nullptr, 0}, {1164, 2, 2, nullptr, 0}};
    EXPECT_EQ(host.notes, expected);
}

TEST_F(EditNotify, TheColourMessageSetsTheFocusCellsBackground)
{
    grid().SetFocusCell(3, 3);
    host.notes.clear();
    EXPECT_EQ(grid().SendMessage(WM_USER + 1250, RGB(10, 20, 30), 0), 0);
    EXPECT_EQ(grid().GetItemBkColour(3, 3), RGB(10, 20, 30));
    grid().SendMessage(WM_USER + 1250, RGB(10, 20, 30), 0); // the same colour: no change to notify
    EXPECT_EQ(host.Codes(), (std::vector<int>{1130}));
}

TEST_F(EditNotify, AnInputMethodsHangulReachesTheCellAsCodePageBytes)
{
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    QLineEdit* line = LineOf(Editor());
    ASSERT_NE(line, nullptr);
    line->selectAll();
    // This is preedit text, which is not part of the line's text until a commit string replaces
    // it.
    QInputMethodEvent compose(QString::fromUtf8("\xE3\x85\x8E"), {});
    QCoreApplication::sendEvent(line, &compose);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xED\x95\x9C\xEA\xB8\x80")); // two syllables
    QCoreApplication::sendEvent(line, &commit);
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), CString(ardeno::CodePage::FromUtf8("\xED\x95\x9C\xEA\xB8\x80")));
    EXPECT_EQ(grid().GetItemText(1, 1).GetLength(), 4) << "two double-byte characters of code page 949";
}

TEST_F(EditNotify, ADoubleByteCharacterTypedOnTheGridOpensTheEditorWithBothBytes)
{
    const std::string syllable = ardeno::CodePage::FromUtf8("\xED\x95\x9C");
    // The cast keeps a byte above 0x7F positive: 0xC7 in a signed char would reach the UINT
    // parameter as 0xFFFFFFC7.
    grid().OnEditCell(1, 1, static_cast<unsigned char>(syllable[0]), 0);
    grid().OnEditCell(1, 1, static_cast<unsigned char>(syllable[1]), 0); // the trail byte reaches the grid too
    EXPECT_EQ(TextOf(Editor()), CString(syllable));
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), CString(syllable));
    const std::vector<int> codes = EditCodes(host);
    // One -105 for two OnEditCell calls shows that the trail byte joined the open edit and did not
    // start a second one.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), -105), 1);
}

} // namespace
