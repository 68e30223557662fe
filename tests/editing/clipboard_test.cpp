/*
 * Runs the grid's clipboard commands and compares cells, clipboard text and undo history
 * afterwards. Text reaches a paste in two ways: OnEditPaste takes it from the process clipboard
 * and picks the start cell itself, while PasteTextToGrid gets a data object and a start cell.
 * Questions from the grid go to a modal hook that gives a fixed answer and records them, so no
 * test waits for a user. The clipboard and the hook are shared by the whole process, so the
 * fixture clears the one and ModalAnswer removes the other.
 */
#include <ardeno/gridctrl.h>

#include <ardeno/platform/clipboard.h>
#include <ardeno/platform/modal.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Reads the whole row, fixed columns included. With one fixed column the expected lists therefore
// begin with an empty text.
Texts Row(CGridCtrl& grid, int row)
{
    Texts texts;
    for (int col = 0; col < grid.GetColumnCount(); ++col) texts.push_back(grid.GetItemText(row, col).Str());
    return texts;
}

// Answers every question with `answer` and counts the questions.
class ModalAnswer {
public:
    // The hook keeps a pointer to this object, so the object may be neither copied nor outlived by
    // the hook. Installing a second one replaces the first, and the destructor of either removes
    // whatever hook is set, so only one should be alive at a time.
    explicit ModalAnswer(int answer)
    {
        ardeno::SetModalHook([this, answer](ardeno::ModalRequest& request) {
            ++asked;
            // Only the latest question is kept; with several questions in one paste, `asked` tells
            // how many there were.
            lastText = request.text;
            lastCaption = request.caption;
            lastStyle = request.style;
            return answer;
        });
    }
    ~ModalAnswer() { ardeno::SetModalHook({}); }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    int asked = 0;
    CString lastText;
    CString lastCaption;
    UINT lastStyle = 0;
};

class Clipboard : public testing::Test {
protected:
    void SetUp() override { ardeno::ClearClipboard(); }
    void TearDown() override { ardeno::ClearClipboard(); }

    static std::string ClipboardText()
    {
        CString text;
        // The marker tells a clipboard without text from one that holds an empty text.
        return ardeno::GetClipboardText(text) ? text.Str() : std::string("<none>");
    }
};

TEST_F(Clipboard, CopyWritesTabsLineFeedsAndBlanks)
{
    CGridCtrl grid(4, 5, 1, 1);
    grid.SetItemTextOnly(1, 1, "a");
    grid.SetItemTextOnly(1, 3, "c");
    grid.SetItemTextOnly(2, 1, "d");
    grid.SetItemTextOnly(2, 2, "e");
    grid.SetItemTextOnly(2, 3, "f");
    grid.SetSelectedRange(1, 1, 2, 3);
    COleDataSource* source = grid.CopyTextFromGrid();
    ASSERT_NE(source, nullptr);
    // The length is given because the block includes its terminating NUL, at which a plain literal
    // would stop: 5 characters, the line feed, 5 more and the NUL make 12. The blank between the
    // tabs is the empty but selected cell (1,2).
    EXPECT_EQ(source->GetBlock(), std::string("a\t \tc\nd\te\tf\0", 12));

    // A cell of the range that is not selected gives an empty field; an empty user-image cell
    // gives its image index.
    grid.SetCellType(1, 2, CT_USERIMAGE);
    grid.SetCellWParam(1, 2, 3);
    // SetItemState replaces the whole state, so the old one is read and only the selection bit
    // taken out. Cell (2,2) then leaves two adjacent tabs, which keeps "f" in its column.
    grid.SetItemState(2, 2, grid.GetItemState(2, 2) & ~GVS_SELECTED);
    grid.OnEditCopy();
    EXPECT_EQ(ClipboardText(), "a\t3\tc\nd\t\tf");
}

TEST_F(Clipboard, CopyWithoutSelectionLeavesTheClipboard)
{
    CGridCtrl grid(3, 3, 1, 1);
    ardeno::SetClipboardText("before");
    // Without a selection there is no data source, so callers have to expect null. The copy and
    // cut commands must then keep the old clipboard text rather than replace it with nothing.
    EXPECT_EQ(grid.CopyTextFromGrid(), nullptr);
    grid.OnEditCopy();
    grid.OnEditCut();
    EXPECT_EQ(ClipboardText(), "before");
}

TEST_F(Clipboard, CutEmptiesEditableCellsAsOneUndoStep)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetItemTextOnly(1, 1, "a");
    grid.SetItemTextOnly(1, 2, "locked");
    grid.SetItemTextOnly(2, 1, "c");
    // The order matters: this sets the state to read-only alone, and after the selection below it
    // would wipe the selected bit of the cell.
    grid.SetItemState(1, 2, GVS_READONLY);
    grid.SetSelectedRange(1, 1, 2, 2);
    grid.OnEditCut();
    // The read-only cell is copied like the others but not emptied. The blank at the end stands
    // for (2,2), which is selected and was empty from the start.
    EXPECT_EQ(ClipboardText(), "a\tlocked\nc\t ");
    EXPECT_EQ(Row(grid, 1), Texts({"", "", "locked"}));
    EXPECT_EQ(grid.GetItemText(2, 1), "");
    EXPECT_TRUE(grid.GetModified(1, 1));
    EXPECT_FALSE(grid.GetModified(1, 2));

    grid.OnUnDo();
    EXPECT_EQ(Row(grid, 1), Texts({"", "a", "locked"}));
    EXPECT_EQ(grid.GetItemText(2, 1), "c");
    // Position -1 means that nothing is left to undo, so a single undo took back both emptied
    // cells.
    EXPECT_EQ(grid.GetHistoryPosition(), -1);

    // A grid that is not editable cuts nothing.
    grid.SetEditable(FALSE);
    grid.SetSelectedRange(1, 1, 2, 2);
    grid.OnEditCut();
    EXPECT_EQ(grid.GetItemText(1, 1), "a");
}

// A cut that changes nothing must leave the group marks of the history as they were. Otherwise the
// neighbouring changes could merge, and undoing "z" would take "y" along. Each undo below takes
// back exactly one change.
TEST_F(Clipboard, CutOfOnlyLockedCellsLeavesEarlierGroupsAlone)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetItemText(1, 1, "x");
    grid.SetItemText(2, 2, "y");
    grid.SetItemState(1, 2, GVS_READONLY);
    grid.SetSelectedRange(1, 2, 1, 2);
    grid.CutSelectedText(); // records nothing
    grid.SetItemText(2, 1, "z");
    grid.OnUnDo();
    EXPECT_EQ(grid.GetItemText(2, 1), "");
    EXPECT_EQ(grid.GetItemText(2, 2), "y") << "only the last change is undone";
    grid.OnUnDo();
    EXPECT_EQ(grid.GetItemText(2, 2), "");
    EXPECT_EQ(grid.GetItemText(1, 1), "x");
}

TEST_F(Clipboard, PasteSizes)
{
    CGridCtrl grid;
    // A line feed at the end closes the last line and does not open another, so three line feeds
    // give 3 rows. Empty text still counts as one row.
    EXPECT_EQ(grid.GetPasteRowSize("a\nb\nc\n"), 3);
    EXPECT_EQ(grid.GetPasteRowSize(""), 1);
    EXPECT_EQ(grid.GetPasteColSize("a\tb\tc\nd"), 3);
    // Columns are counted in the first line only. It is empty here, so the tab in the second line
    // adds nothing.
    EXPECT_EQ(grid.GetPasteColSize("\nd\te"), 1);
}

TEST_F(Clipboard, PasteWritesFieldsAndSkipsEmptyOnes)
{
    CGridCtrl grid(5, 5, 1, 1);
    // With "old" in each non-fixed cell, a field that was skipped can be told from one that was
    // written as empty.
    for (int row = 1; row < 5; ++row)
        for (int col = 1; col < 5; ++col) grid.SetItemTextOnly(row, col, "old");
    grid.SetItemState(2, 2, GVS_READONLY);
    grid.SetCellType(3, 1, CT_USERIMAGE);
    ModalAnswer answer(IDNO);
    COleDataObject data;
    // From (2,1) the first line gives "p", an empty field that leaves (2,2) alone, and "q" in
    // (2,3), trimmed of blanks and the carriage return. The second gives the image index 7 and
    // "r". The third is empty. The fourth would fall on row 5, but the rows end at 4 and the
    // answer No refuses to add one, so "u" is dropped.
    data.AttachText(" p \t\tq\r\n7\tr // comment\ts\n\nu");
    ASSERT_TRUE(grid.PasteTextToGrid(CCellID(2, 1), &data));
    EXPECT_EQ(Row(grid, 2), Texts({"", "p", "old", "q", "old"}));
    EXPECT_EQ(Row(grid, 3), Texts({"", "old", "r", "old", "old"})) << "from \"//\" on nothing is pasted";
    EXPECT_EQ(grid.GetCellWParam(3, 1), 7u) << "a user-image cell takes the field as its image index";
    EXPECT_EQ(Row(grid, 4), Texts({"", "old", "old", "old", "old"})) << "an empty line pastes nothing";
    EXPECT_TRUE(grid.GetModified(2, 1));
    EXPECT_FALSE(grid.GetModified(2, 2));

    // The start cell must be editable; cells further in are written even when read-only.
    data.AttachText("v\tw");
    EXPECT_FALSE(grid.PasteTextToGrid(CCellID(2, 2), &data));
    EXPECT_TRUE(grid.PasteTextToGrid(CCellID(2, 1), &data));
    EXPECT_EQ(Row(grid, 2), Texts({"", "v", "w", "q", "old"}));

    COleDataObject empty;
    EXPECT_FALSE(grid.PasteTextToGrid(CCellID(1, 1), &empty)) << "no text on offer";
    EXPECT_FALSE(grid.PasteTextToGrid(CCellID(1, 1), nullptr));
    // Row 9 lies outside the five rows: a start cell that does not exist is refused and not
    // reached by growing.
    EXPECT_FALSE(grid.PasteTextToGrid(CCellID(9, 1), &data));
    grid.SetEditable(FALSE);
    EXPECT_FALSE(grid.PasteTextToGrid(CCellID(1, 1), &data));
}

// Whether the grid grows depends on the answer or, with asking turned off, on nothing: it then
// grows without a question. Growth and texts belong to one undo step.
TEST_F(Clipboard, PasteGrowsTheGridOnYesAndUndoShrinksIt)
{
    struct Case {
        int answer;
        bool askOn;
        int rowsAfter;
        int colsAfter;
        int questions;
    };
    // Three rows of three fields from (3,1) need 3 + 3 = 6 rows and 1 + 3 = 4 columns, and the
    // grid has 5 and 3. On No the size stays and the fields that fit are still written. In the
    // last case the hook would say No, but it is not asked.
    for (const Case c : {Case{IDYES, true, 6, 4, 1}, Case{IDNO, true, 5, 3, 1}, Case{IDNO, false, 6, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << " ask " << c.askOn);
        CGridCtrl grid(5, 3, 1, 1);
        grid.SetItemTextOnly(3, 1, "old");
        grid.SetShowMsgPasteTextToGrid(c.askOn);
        ModalAnswer answer(c.answer);
        ardeno::SetClipboardText("a\tb\tc\nd\te\tf\ng\th\ti\n");
        grid.SetSelectedRange(3, 1, 3, 1);
        grid.OnEditPaste();
        EXPECT_EQ(answer.asked, c.questions);
        EXPECT_EQ(grid.GetRowCount(), c.rowsAfter);
        EXPECT_EQ(grid.GetColumnCount(), c.colsAfter);
        EXPECT_EQ(grid.GetItemText(3, 1), "a");
        EXPECT_EQ(grid.GetItemText(4, 2), "e");
        if (c.rowsAfter == 6) {
            EXPECT_EQ(grid.GetItemText(5, 3), "i");
        }
        int countRecords = 0;
        for (int i = 0; i < grid.GetHistoryCount(); ++i) {
            const CHistory* record = grid.GetHistoryRecord(i);
            if (record->m_nKind == HISTORY_ROW_COUNT || record->m_nKind == HISTORY_COL_COUNT) ++countRecords;
        }
        EXPECT_EQ(countRecords, c.rowsAfter == 6 ? 2 : 0) << "one record for the rows, one for the columns";
        // The group begins at the first record and ends at the last, which is what lets one undo
        // take back the whole paste. The "old" text written with SetItemTextOnly left no record,
        // or the first one would not belong to the paste.
        EXPECT_TRUE(grid.GetHistoryRecord(0)->m_bGroupStart);
        EXPECT_TRUE(grid.GetHistoryRecord(grid.GetHistoryCount() - 1)->m_bGroupEnd);
        if (c.questions) {
            EXPECT_EQ(answer.lastText, ardeno::Tr("현재 복사될 행이나 열을 초과합니다") + "\n" +
                                           ardeno::Tr("현재 행이나 열을 증가시켜서 복사합니까?"));
            EXPECT_EQ(answer.lastCaption, ardeno::Tr("확인"));
            EXPECT_EQ(answer.lastStyle, MB_YESNO | MB_ICONQUESTION);
        }

        grid.OnUnDo();
        EXPECT_EQ(grid.GetRowCount(), 5);
        EXPECT_EQ(grid.GetColumnCount(), 3);
        EXPECT_EQ(grid.GetItemText(3, 1), "old");
        EXPECT_EQ(grid.GetItemText(4, 2), "");
        EXPECT_EQ(grid.GetHistoryPosition(), -1);
        // Redo has to bring back the added row and column as well as the texts.
        grid.OnReDo();
        EXPECT_EQ(grid.GetRowCount(), c.rowsAfter);
        EXPECT_EQ(grid.GetItemText(4, 2), "e");
    }
}

// OnEditPaste asks when the grid is read-only and pastes on Yes, while PasteTextToGrid called
// directly refuses without a question. The second paste at the end shows that a Yes did not leave
// the grid editable.
TEST_F(Clipboard, PasteIntoAReadOnlyGridAsksFirst)
{
    for (const int answerValue : {IDNO, IDYES}) {
        CGridCtrl grid(3, 3, 1, 1);
        grid.SetEditable(FALSE);
        ModalAnswer answer(answerValue);
        ardeno::SetClipboardText("x");
        grid.SetFocusCell(1, 1);
        grid.OnEditPaste();
        EXPECT_EQ(answer.asked, 1);
        EXPECT_EQ(answer.lastText, ardeno::Tr("읽기전용 그리드 입니다.") + "\n" + ardeno::Tr("그래도 수정하시겠습니까?"));
        EXPECT_EQ(grid.GetItemText(1, 1), answerValue == IDYES ? "x" : "");
        // The permission is for that one paste only.
        COleDataObject data;
        data.AttachText("y");
        EXPECT_FALSE(grid.PasteTextToGrid(CCellID(1, 1), &data));
    }
}

TEST_F(Clipboard, PasteStartsAtTheSelectionTheFocusOrTheFirstCell)
{
    ardeno::SetClipboardText("s");
    CGridCtrl grid(4, 4, 1, 1);
    grid.SetSelectedRange(2, 3, 3, 3);
    // The focus is put elsewhere on purpose: the paste has to prefer the top left cell of the
    // selection, (2,3).
    grid.SetFocusCell(1, 1);
    grid.OnEditPaste();
    EXPECT_EQ(grid.GetItemText(2, 3), "s");
    grid.ResetSelectedRange();
    grid.SetFocusCell(3, 2);
    grid.OnEditPaste();
    EXPECT_EQ(grid.GetItemText(3, 2), "s");
    grid.ResetSelectedRange();
    // With neither a selection nor a new focus cell, the paste falls back to (1,1), the first cell
    // that is not fixed.
    grid.OnEditPaste();
    EXPECT_EQ(grid.GetItemText(1, 1), "s");
}

TEST_F(Clipboard, HostileTextPastesWhatFits)
{
    ModalAnswer answer(IDYES);
    struct Case {
        const char* name;
        std::string text;
        Texts row1;
    };
    // The length 7 carries the NUL and the bytes after it into the data, and none of "c" and "d"
    // may arrive. A carriage return inside a field stays, while one at the end of the line is
    // trimmed.
    const Case cases[] = {
        {"NUL ends the text", std::string("a\tb\0c\td", 7), {"", "a", "b", ""}},
        {"lone carriage returns", "a\rb\tc\r", {"", "a\rb", "c", ""}},
        {"bytes outside the code page", "\xff\xfe\t\x81", {"", "\xff\xfe", "\x81", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGridCtrl grid(3, 4, 1, 1);
        COleDataObject data;
        data.AttachText(CString(c.text));
        EXPECT_TRUE(grid.PasteTextToGrid(CCellID(1, 1), &data));
        EXPECT_EQ(Row(grid, 1), c.row1);
    }

    // Megabytes of line feeds ask for millions of cells on a grid of twelve: refused with a
    // message before anything changes, never pasted in part.
    CGridCtrl grid(3, 4, 1, 1);
    COleDataObject data;
    // 4 << 20 is 4,194,304 line feeds. Starting at row 1 the grid would need 4,194,305 rows of 4
    // columns, more than 16 million cells.
    data.AttachText(CString("first\t" + std::string(4 << 20, '\n')));
    // The table cases above share this counter, so only the difference is compared.
    const int asked = answer.asked;
    EXPECT_FALSE(grid.PasteTextToGrid(CCellID(1, 1), &data));
    EXPECT_EQ(answer.asked, asked + 2); // the growth question, then the refusal
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColumnCount(), 4);
}

TEST_F(Clipboard, GrowthInProportionToTheGridIsMadeWhole)
{
    // A tall grid growing by two columns gains more than a million cells, and keeps every field.
    ModalAnswer answer(IDYES);
    // Two more columns on 600,000 rows are 1,200,000 new cells, from a text of 17 bytes a row or
    // about 10 MB. That is more text than in the refused paste above, so neither a fixed cap of a
    // million cells nor one on the text length would do; the growth has to be measured against the
    // size of the grid.
    const int rows = 600000;
    CGridCtrl grid(rows, 5, 0, 0);
    std::string text;
    for (int row = 0; row < rows; ++row) text += "a\tb\tc\td\te\tf\tlast\n";
    COleDataObject data;
    data.AttachText(CString(text));
    EXPECT_TRUE(grid.PasteTextToGrid(CCellID(0, 0), &data));
    EXPECT_EQ(grid.GetColumnCount(), 7);
    EXPECT_EQ(grid.GetItemText(rows - 1, 6), "last");
}

TEST_F(Clipboard, CommandStates)
{
    CGridCtrl grid(3, 3, 1, 1);
    CCmdUI copy, cut, paste, all;
    grid.OnUpdateEditCopy(&copy);
    grid.OnUpdateEditCut(&cut);
    grid.OnUpdateEditPaste(&paste);
    grid.OnUpdateEditSelectAll(&all);
    EXPECT_FALSE(copy.IsEnabled());
    EXPECT_FALSE(cut.IsEnabled());
    EXPECT_FALSE(paste.IsEnabled()) << "no focus, no clipboard text";
    EXPECT_TRUE(all.IsEnabled());

    // The same command objects are used again, so the handlers have to set the state anew each
    // time, switching on what they switched off before.
    grid.SetSelectedRange(1, 1, 1, 2);
    grid.SetFocusCell(1, 1);
    ardeno::SetClipboardText("t");
    grid.OnUpdateEditCopy(&copy);
    grid.OnUpdateEditCut(&cut);
    grid.OnUpdateEditPaste(&paste);
    EXPECT_TRUE(copy.IsEnabled());
    EXPECT_TRUE(cut.IsEnabled());
    EXPECT_TRUE(paste.IsEnabled());

    // Adding the bit to the current state keeps the cell selected; only the read-only flag can
    // then turn Paste off.
    grid.SetItemState(1, 1, grid.GetItemState(1, 1) | GVS_READONLY);
    grid.OnUpdateEditPaste(&paste);
    EXPECT_FALSE(paste.IsEnabled()) << "read-only focus cell";
    grid.SetEditable(FALSE);
    grid.EnableSelection(FALSE);
    grid.OnUpdateEditCut(&cut);
    grid.OnUpdateEditSelectAll(&all);
    EXPECT_FALSE(cut.IsEnabled());
    EXPECT_FALSE(all.IsEnabled());
}

TEST_F(Clipboard, SelectAllAndCopyRoundTrip)
{
    CGridCtrl source(3, 3, 1, 1);
    source.SetItemTextOnly(1, 1, "a");
    source.SetItemTextOnly(1, 2, "b");
    source.SetItemTextOnly(2, 2, "d");
    // Select All has to leave out the fixed row and column: with them in the text, the paste at
    // (1,1) would land one cell further down and to the right. The empty cell (2,1) travels as a
    // blank, which keeps "d" in the second column.
    source.OnEditSelectAll();
    source.OnEditCopy();
    CGridCtrl target(3, 3, 1, 1);
    target.SetFocusCell(1, 1);
    target.OnEditPaste();
    EXPECT_EQ(Row(target, 1), Row(source, 1));
    EXPECT_EQ(target.GetItemText(2, 2), "d");
    EXPECT_EQ(target.GetItemText(2, 1), "") << "a blank field is trimmed away";
}

} // namespace
