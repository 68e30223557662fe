// Every editor opened the ways a user opens one: a double click on the cell, F2 on the focus cell
// and, for the text cells, a typed character, through the grid's own mouse and key handling; and
// the focus moving on after Tab and Enter through the grid's keyboard handling.
#include "edit_fixture.h"

#include "editors/float_edit.h"
#include "editors/in_place_button.h"
#include "editors/in_place_combo.h"
#include "editors/in_place_datetime.h"
#include "editors/in_place_slider.h"
#include "editors/mask_edit.h"

#include <functional>

namespace {

using namespace edittest;

// Runs the same three ways of opening against a table of editor kinds, then checks the text a
// typed character leaves and how the focus travels. An entry pairs a function that turns column 1
// of a given row into its kind with a predicate on the window that has the focus afterwards. The
// tests send keys to the grid to open an editor and then look at the focus, so the focus cell and
// the grid's own focus have to be set first. Close ends one edit before the next begins.
struct EditorKind {
    const char* name;
    std::function<void(CGridCtrl&, int row)> prepare;
    std::function<bool(CWnd*)> opened; // the window with the focus is this kind's
    bool typedOpens;                    // a typed character opens only the text editors
};


const std::vector<EditorKind>& Kinds()
{
    // Built once, on the first call. The text predicate rules out the numeric and masked editors
    // by type, so that these cannot pass as plain text. The file predicate looks at the parent,
    // because the focus is on a window inside the button editor.
    static const std::vector<EditorKind> kinds = {
        {"text", [](CGridCtrl& g, int r) { g.SetItemText(r, 1, "abc"); },
         [](CWnd* f) { return dynamic_cast<CInPlaceEdit*>(f) && !dynamic_cast<CFloatEdit*>(f) && !dynamic_cast<CMaskEdit*>(f); },
         true},
        {"numeric", [](CGridCtrl& g, int r) { g.SetItemText(r, 1, "12.5"); g.SetDecimalPoint(r, 1, 1); },
         [](CWnd* f) { return dynamic_cast<CFloatEdit*>(f) != nullptr; }, true},
        {"masked", [](CGridCtrl& g, int r) { g.SetItemText(r, 1, "1234"); g.SetEditMask(r, 1, "##-##"); },
         [](CWnd* f) { return dynamic_cast<CMaskEdit*>(f) != nullptr; }, true},
        {"list", [](CGridCtrl& g, int r) { g.SetCellType(r, 1, CT_COMBO); },
         [](CWnd* f) { return dynamic_cast<CInPlaceCombo*>(f) != nullptr; }, false},
        {"date", [](CGridCtrl& g, int r) { g.SetCellType(r, 1, CT_DATE); g.SetItemText(r, 1, "2020-01-02"); },
         [](CWnd* f) { return dynamic_cast<CInPlaceDateTimeCtrl*>(f) != nullptr; }, false},
        {"file", [](CGridCtrl& g, int r) { g.SetCellType(r, 1, CT_FILEBUTTON); },
         [](CWnd* f) { return f && dynamic_cast<CInPlaceButtonBase*>(f->GetParent()) != nullptr; }, false},
        {"slider", [](CGridCtrl& g, int r) { g.SetCellType(r, 1, CT_SLIDE); g.SetItemText(r, 1, "9"); },
         [](CWnd* f) { return dynamic_cast<CInPlaceSlider*>(f) != nullptr; }, false},
    };
    return kinds;
}

class EditOpen : public EditGrid {
protected:
    CPoint CenterOf(int row, int col)
    {
        CRect rect;
        grid().GetCellRect(row, col, &rect);
        return rect.CenterPoint();
    }
    void Close()
    {
        // Giving the grid the focus ends the edit; Settle then runs the posted close, so the next
        // way of opening starts without an editor.
        grid().SetFocus();
        Settle();
    }
};

TEST_F(EditOpen, EveryEditorOpensByDoubleClickF2AndATypedCharacter)
{
    // Row 0 is fixed, so seven kinds need eight rows, and kind i goes to row i + 1.
    grid().SetRowCount(static_cast<int>(Kinds().size()) + 1);
    for (size_t i = 0; i < Kinds().size(); ++i) {
        const EditorKind& kind = Kinds()[i];
        const int row = static_cast<int>(i) + 1;
        kind.prepare(grid(), row);

        testinput::DoubleClick(grid(), CenterOf(row, 1));
        EXPECT_TRUE(kind.opened(CWnd::GetFocus())) << kind.name << " by double click";
        Close();

        grid().SetFocusCell(row, 1);
        grid().SetFocus();
        testinput::Key(grid(), Qt::Key_F2);
        EXPECT_TRUE(kind.opened(CWnd::GetFocus())) << kind.name << " by F2";
        Close();

        grid().SetFocusCell(row, 1);
        grid().SetFocus();
        testinput::Key(grid(), Qt::Key_7, "7");
        // Checks both directions: the text kinds must open, and the list, date, file and slider
        // kinds must not.
        EXPECT_EQ(kind.opened(CWnd::GetFocus()), kind.typedOpens) << kind.name << " by a typed character";
        Close();
    }
}

TEST_F(EditOpen, ATypedCharacterReachesTheTextEditorsOnce)
{
    grid().SetItemText(1, 1, "abc");
    grid().SetItemText(2, 1, "12.5");
    grid().SetDecimalPoint(2, 1, 1);
    grid().SetItemText(3, 1, "1234");
    grid().SetEditMask(3, 1, "##-##");
    // The numeric cell has one decimal place, so 7 shows as 7.0; the mask has four places, so the
    // other three show as underscores around the dash.
    const char* expected[] = {"7", "7.0", "7_-__"};
    for (int row = 1; row <= 3; ++row) {
        grid().SetFocusCell(row, 1);
        grid().SetFocus();
        testinput::Key(grid(), Qt::Key_7, "7");
        EXPECT_EQ(TextOf(CWnd::GetFocus()), expected[row - 1]) << row;
        Close();
    }
}

TEST_F(EditOpen, TabAndEnterMoveOnThroughTheGridsKeysAndTheLastCellEndsIt)
{
    grid().SetFocusCell(1, 3);
    grid().SetFocus();
    testinput::Key(grid(), Qt::Key_F2);
    Type("x");
    Press(Qt::Key_Tab);
    EXPECT_EQ(grid().GetItemText(1, 3), "x");
    // The fixture has five columns with column 0 fixed, so 4 is the last one and the next Tab has
    // to wrap.
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 4));
    ASSERT_NE(Editor(), nullptr) << "the next cell's editor opened";
    Type("y");
    Press(Qt::Key_Tab); // wraps to the next row
    EXPECT_EQ(grid().GetItemText(1, 4), "y");
    EXPECT_EQ(grid().GetFocusCell(), CCellID(2, 1));
    Press(Qt::Key_Escape);
    Settle();

    grid().SetFocusCell(5, 4); // the last cell: Tab cannot move on
    grid().SetFocus();
    testinput::Key(grid(), Qt::Key_F2);
    Type("z");
    Press(Qt::Key_Tab);
    Settle();
    // The value is stored even though the focus has nowhere to go.
    EXPECT_EQ(grid().GetItemText(5, 4), "z");
    EXPECT_EQ(grid().GetFocusCell(), CCellID(5, 4));
    EXPECT_EQ(Editor(), nullptr);

    grid().EnableReturnPass(TRUE, FALSE); // Enter moves down
    grid().SetFocusCell(2, 2);
    grid().SetFocus();
    testinput::Key(grid(), Qt::Key_F2);
    Type("w");
    Press(Qt::Key_Return);
    EXPECT_EQ(grid().GetItemText(2, 2), "w");
    EXPECT_NE(grid().GetFocusCell(), CCellID(2, 2));
    // Moving on opened an editor in the new cell; Press needs it open and closes it here.
    Press(Qt::Key_Escape);
    Settle();
}

} // namespace
