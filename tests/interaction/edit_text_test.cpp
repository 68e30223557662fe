// The text editor end to end: opening by mouse, F2 and typed characters, the keys that end it,
// what is stored and notified, widening, and edits whose cell went away meanwhile.
#include "edit_fixture.h"

#include "editors/in_place_edit.h"

namespace {

using namespace edittest;

// Takes the text editor through whole edits: opened by OnEditCell with the character that starts
// it, fed by real keys or sent messages, and ended by Enter, Escape, Tab, an arrow or loss of the
// focus. The checks then read the cell, the recorded codes and the focus. The opening character
// matters throughout, since it decides the starting text, the selection and whether a plain arrow
// ends the edit. Later tests remove, move or destroy the edited cell while its editor is open, and
// TabEdit swaps in a grid with simpler key handling to test moving on.
class TextEdit : public EditGrid {};

TEST_F(TextEdit, MouseOpenSelectsAllAndEnterStoresWithNotificationsInOrder)
{
    grid().SetFocusCell(1, 1);
    host.notes.clear();
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    CWnd* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetDlgCtrlID(), 8);
    EXPECT_EQ(grid().GetCell(1, 1)->GetEditing(), 1);
    QLineEdit* line = LineOf(editor);
    ASSERT_NE(line, nullptr);
    // The whole text is selected, which is why typing replaces it and does not append.
    EXPECT_EQ(line->selectedText(), QString("r1c1"));
    Type("new");
    EXPECT_EQ(TextOf(editor), "new");
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "new");
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, 1130, -106}));
    EXPECT_EQ(grid().GetCell(1, 1)->GetEditing(), 0);
    EXPECT_TRUE(grid().GetModified(1, 1));
    // Holds the text from before the edit, not the new one.
    EXPECT_EQ(grid().GetLastChangeData(), "r1c1");
    EXPECT_EQ(CWnd::GetFocus(), &grid());
    grid().OnUnDo();
    EXPECT_EQ(grid().GetItemText(1, 1), "r1c1");
}

TEST_F(TextEdit, FirstCharacterDecidesTheStartingText)
{
    struct Case {
        UINT ch;
        const char* typed;
        const char* expected;
    } cases[] = {
        {'q', "", "q"},                 // a character replaces the text
        {VK_BACK, "", "r1c"},           // Backspace deletes the last character
        {VK_RETURN, "!", "r1c1!"},      // Enter keeps the text, caret at its end
        {VK_LBUTTON, "z", "z"},         // the mouse selects everything
        {VK_TAB, "z", "z"},
    };
    for (const Case& c : cases) {
        // Puts the same text back for each case, so the expected results do not depend on the
        // order of the table.
        grid().SetItemText(1, 1, "r1c1");
        grid().OnEditCell(1, 1, c.ch, 0);
        ASSERT_NE(Editor(), nullptr) << c.ch;
        if (*c.typed) Type(c.typed);
        EXPECT_EQ(TextOf(Editor()), c.expected) << c.ch;
        Press(Qt::Key_Escape);
        Settle();
    }
}

TEST_F(TextEdit, EscapeRestoresTheTextAndNotifiesNoChange)
{
    grid().OnEditCell(2, 2, 'x', 0);
    // The editor now holds xyz, none of which may reach the cell.
    Type("yz");
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(grid().GetItemText(2, 2), "r2c2");
    // Begin and end are still reported as a pair; what is absent is the 1130 between them.
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, -106}));
    EXPECT_FALSE(grid().GetModified(2, 2));
}

// A report's last key, seen through the grid's end handling.
class KeyRecordingGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    void OnEndEditCell(int nRow, int nCol, CString str, int nImage) override
    {
        ended.push_back(str);
        CGridCtrl::OnEndEditCell(nRow, nCol, str, nImage);
    }
    std::vector<CString> ended;
};

TEST_F(TextEdit, ArrowsMoveTheCaretAfterAMouseOpenAndEndTheEditAfterATypedOne)
{
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    CWnd* editor = Editor();
    Press(Qt::Key_Left);
    EXPECT_EQ(Editor(), editor) << "the caret moved, the edit goes on";
    Press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Editor(), nullptr) << "Control with an arrow ends it";
    Settle();

    grid().OnEditCell(1, 2, 'k', 0);
    ASSERT_NE(Editor(), nullptr);
    // Taken while the editor is open, because after the Down key Editor() no longer finds it.
    auto* edit = dynamic_cast<CInPlaceEdit*>(Editor());
    ASSERT_NE(edit, nullptr);
    Press(Qt::Key_Down);
    // Read before Settle, which runs the editor's posted WM_CLOSE.
    EXPECT_EQ(edit->GetLastKey(), VK_DOWN);
    EXPECT_EQ(grid().GetItemText(1, 2), "k");
    Settle();
}

TEST_F(TextEdit, SentMessagesDriveTheEditorAsKeysWould)
{
    // Opening by Enter leaves the caret at the end with nothing selected, so the characters below
    // are appended: A goes in, Backspace takes it out, and B gives r1c1B.
    grid().OnEditCell(1, 1, VK_RETURN, 0);
    CWnd* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->SendMessage(WM_CHAR, 'A', 0);
    editor->SendMessage(WM_CHAR, VK_BACK, 0);
    editor->SendMessage(WM_CHAR, 'B', 0);
    EXPECT_EQ(TextOf(editor), "r1c1B");
    BYTE keys[256] = {};
    // The high bit of an entry marks the key as held down, as in the Win32 keyboard state.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    editor->SendMessage(WM_KEYDOWN, VK_HOME, 0); // moves the caret: the edit was opened by Enter
    // With the caret at the start, this removes the r, so r1c1B becomes 1c1B.
    editor->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(TextOf(editor), "1c1B");
    editor->SendMessage(WM_KEYDOWN, VK_RIGHT, 0); // Control held: ends
    keys[VK_CONTROL] = 0;
    // Releases Control in the shared keyboard state, so that later code does not find it held.
    SetKeyboardState(keys);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "1c1B");
}

TEST_F(TextEdit, TypingWidensUpToTheClientEdgeAndNeverNarrows)
{
    // Makes the column narrow enough that the text below cannot fit into the starting width.
    grid().SetColumnWidth(1, 40);
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    CWnd* editor = Editor();
    CRect start;
    editor->GetWindowRect(&start);
    Type("a fairly long text");
    CRect wide;
    editor->GetWindowRect(&wide);
    EXPECT_GT(wide.Width(), start.Width());
    EXPECT_EQ(wide.left, start.left);
    Type(" that goes on and on until it reaches past the right edge of the grid window");
    CRect widest;
    editor->GetWindowRect(&widest);
    CRect client;
    grid().GetClientRect(&client);
    // GetWindowRect gives screen coordinates, so the client area has to be converted before the
    // right edges can be compared.
    grid().ClientToScreen(&client);
    EXPECT_EQ(widest.right, client.right);
    // Removes 60 of the 94 characters typed; the editor keeps its width although the text is far
    // shorter.
    for (int i = 0; i < 60; ++i) Press(Qt::Key_Backspace);
    CRect after;
    editor->GetWindowRect(&after);
    EXPECT_EQ(after.Width(), widest.Width());
    Press(Qt::Key_Escape);
}

TEST_F(TextEdit, EditorSitsOverTheCellInsideTheBorder)
{
    grid().OnEditCell(2, 2, VK_LBUTTON, 0);
    CRect cell;
    ASSERT_TRUE(grid().GetCellRect(2, 2, &cell));
    grid().ClientToScreen(&cell);
    CRect editor;
    Editor()->GetWindowRect(&editor);
    // Compares just the top left corner, so the editor's size is left open here.
    EXPECT_EQ(editor.TopLeft(), cell.TopLeft());
    Press(Qt::Key_Escape);
}

TEST_F(TextEdit, RefusedForReadOnlyCellsAndNonEditableGrids)
{
    // Adds the read-only bit to the existing state and keeps the other bits.
    grid().SetItemState(1, 1, grid().GetItemState(1, 1) | GVS_READONLY);
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    grid().OnEditCell(0, 1, VK_LBUTTON, 0); // fixed cells are read-only too only when marked so
    Settle();
    grid().SetEditable(FALSE);
    grid().OnEditCell(2, 2, VK_LBUTTON, 0);
    grid().OnEditCell(99, 2, VK_LBUTTON, 0);
    const std::vector<int> codes = EditCodes(host);
    // Of the four calls, the first hits a read-only cell and the last two come after editing was
    // switched off, with row 99 outside the grid as well.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), -105), 1) << "only the fixed cell opened";
}

TEST_F(TextEdit, ACellThatWentAwayWhileEditedIsNotWritten)
{
    grid().OnEditCell(2, 1, VK_LBUTTON, 0);
    Type("lost");
    grid().DeleteRow(2); // row 3 moves up into row 2
    Press(Qt::Key_Return);
    Settle();
    // Row 2 now holds the old row 3, so writing by row and column alone would have put lost into
    // the wrong cell.
    EXPECT_EQ(grid().GetItemText(2, 1), "r3c1");
    const std::vector<int> codes = EditCodes(host);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1130), 0);

    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    Type("gone");
    grid().SetRowCount(0);
    // Cell (1, 1) exists again but is a new, empty cell; the edit belonged to the old one and must
    // not be stored here.
    grid().SetRowCount(6);
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "");
}

TEST_F(TextEdit, SortingAwayTheEditedRowKeepsItsValueOutOfTheNewRow)
{
    grid().SetItemText(1, 1, "b");
    grid().SetItemText(2, 1, "a");
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    Type("edited");
    // Sorting swaps the two rows: the edited cell goes from row 1 to row 2. The typed text must
    // then appear in neither.
    grid().SortTextItems(1, TRUE);
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "a");
    EXPECT_EQ(grid().GetItemText(2, 1), "b");
}

TEST_F(TextEdit, DestroyingTheGridWithAnOpenEditorReportsNothing)
{
    auto* other = new CGridCtrl(3, 3, 1, 1);
    ASSERT_TRUE(other->Create(CRect(0, 0, 200, 100), &host, 78));
    other->OnEditCell(1, 1, 'x', 0);
    ASSERT_NE(Editor(), nullptr);
    // Drops the -105 of the opening, so anything recorded from here on comes from the destruction.
    host.notes.clear();
    delete other;
    Settle();
    EXPECT_TRUE(EditCodes(host).empty());
}

// A grid whose keyboard handling moves the focus one column right on Tab, within the row.
class TabGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    // Replaces the base class's key handling altogether, so of the keys passed here only Tab moves
    // the focus. With three columns it moves from column 1 to 2 and then stays.
    void OnKeyDown(UINT nChar, UINT, UINT) override
    {
        const CCellID f = GetFocusCell();
        if (nChar == VK_TAB && f.col < GetColumnCount() - 1) SetFocusCell(f.row, f.col + 1);
    }
};

class TabEdit : public EditGrid {
protected:
    // The fixture reaches its grid through this function, so SetUp creates and fills this one and
    // leaves plain uncreated.
    CGridCtrl& grid() override { return tabbing; }
    TabGrid tabbing{3, 3, 1, 1};
};

TEST_F(TabEdit, TabStoresAndOpensTheNextCellAndEndsInTheLastOne)
{
    grid().SetFocusCell(1, 1);
    grid().OnEditCell(1, 1, 'a', 0);
    Press(Qt::Key_Tab);
    EXPECT_EQ(grid().GetItemText(1, 1), "a");
    ASSERT_NE(Editor(), nullptr) << "the next cell's editor is open";
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 2));
    Type("b");
    Press(Qt::Key_Tab); // the last column: the focus cannot move on
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 2), "b");
    // The focus stayed in the last column, so the edit ends and no further editor opens.
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid().GetCell(1, 2)->GetEditing(), 0);
}

TEST_F(TabEdit, ReturnPassTreatsEnterAsTabExceptInTheLastColumn)
{
    grid().EnableReturnPass(TRUE, TRUE);
    grid().SetFocusCell(1, 1);
    grid().OnEditCell(1, 1, 'a', 0);
    Press(Qt::Key_Return);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 2));
    ASSERT_NE(Editor(), nullptr);
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(TabEdit, EscapeAndLosingTheFocusNeverMoveOn)
{
    grid().SetFocusCell(1, 1);
    grid().OnEditCell(1, 1, 'a', 0);
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 1));
    grid().OnEditCell(1, 1, 'a', 0);
    // Losing the focus stores the value, unlike the Escape above, but must not move to the next
    // cell either.
    grid().SetFocus();
    Settle();
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 1));
    EXPECT_EQ(grid().GetItemText(1, 1), "a");
}

} // namespace
