// The real editors opened and ended through the mouse and the keys: a double click, F2, a typed
// character and the drop-down strip open them; Enter, Tab and the arrows end them and move on.
#include "edit_fixture.h"

namespace {

class InputEditing : public edittest::EditGrid {
protected:
    CPoint Centre(int row, int col)
    {
        CRect rect;
        grid().GetCellRect(row, col, &rect);
        return rect.CenterPoint();
    }
    void GridKey(int key, const QString& text = QString()) { testinput::Key(grid(), key, text); }
};

TEST_F(InputEditing, DoubleClickOpensTheEditorAndEnterStoresWithoutMoving)
{
    testinput::DoubleClick(grid(), Centre(3, 2));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(edittest::TextOf(Editor()), "r3c2");
    Type("x");
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid().GetItemText(3, 2), "x"); // the mouse opens it with the text selected
    EXPECT_EQ(grid().GetFocusCell(), CCellID(3, 2));
}

TEST_F(InputEditing, F2ThenTabMovesOnAndEditsTheNextCell)
{
    testinput::Click(grid(), Centre(2, 1));
    GridKey(Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    Press(Qt::Key_Tab);
    Settle();
    EXPECT_EQ(grid().GetFocusCell(), CCellID(2, 2));
    ASSERT_NE(Editor(), nullptr); // editing goes on in the next cell
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(InputEditing, TypedCharacterStartsTheEditAndAnArrowEndsItAndMovesDown)
{
    testinput::Click(grid(), Centre(2, 3));
    GridKey(Qt::Key_Q, QStringLiteral("q"));
    ASSERT_NE(Editor(), nullptr);
    Type("r");
    Press(Qt::Key_Down);
    Settle();
    EXPECT_EQ(grid().GetItemText(2, 3), "qr");
    EXPECT_EQ(grid().GetFocusCell(), CCellID(3, 3));
}

TEST_F(InputEditing, DropDownStripOpensTheListEditor)
{
    grid().SetCellType(4, 2, CT_COMBO);
    grid().SetComboString(4, 2, "beam!column");
    CRect rect;
    grid().GetCellRect(4, 2, &rect);
    testinput::Click(grid(), CPoint(rect.right - 4, rect.CenterPoint().y));
    Settle();
    EXPECT_NE(Editor(), nullptr);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(4, 2));
}

} // namespace
