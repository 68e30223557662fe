// The numeric editor in a grid: the shown form, the keys, the end report in C form, the locale's
// separators, and "=" starting a formula.
#include "interaction/edit_fixture.h"

#include "editors/float_edit.h"
#include "editors/numeric_locale.h"

#include <QApplication>
#include <QContextMenuEvent>

#include <cstdlib>

namespace {

using namespace edittest;
using ardeno::editors::SeparatorsFrom;

// Checks the choice of separators first from given strings and then from the environment. The two
// must differ, or a number could not be read back. In the fourth case the comma is already the
// decimal separator, so the point groups the thousands.
TEST(NumericSeparators, FromTheLocaleOrTheDefaults)
{
    struct Case {
        const char* decimal;
        const char* thousands;
        char wantDecimal;
        char wantThousands;
    } cases[] = {
        {".", ",", '.', ','},
        {",", ".", ',', '.'},
        {".", "", '.', ','},              // the C locale has no thousands separator
        {",", "\xE2\x80\xAF", ',', '.'}, // a multi-byte separator keeps the default, never the decimal
        {nullptr, nullptr, '.', ','},
    };
    for (const Case& c : cases) {
        const auto s = SeparatorsFrom(c.decimal, c.thousands);
        EXPECT_EQ(s.decimal, c.wantDecimal) << (c.decimal ? c.decimal : "null");
        EXPECT_EQ(s.thousands, c.wantThousands) << (c.thousands ? c.thousands : "null");
    }
    // LC_ALL overrides the other locale variables, so the result does not depend on the machine.
    // It is removed again for the tests that follow.
    setenv("LC_ALL", "C", 1);
    const auto c = ardeno::editors::ReadUserNumericSeparators();
    EXPECT_EQ(c.decimal, '.');
    EXPECT_EQ(c.thousands, ',');
    unsetenv("LC_ALL");
}

// A grid whose cell (1, 1) shows two decimals and groups its thousands, so the stored "1234.5"
// appears as "1,234.50". The locale is pinned to C before the grid is set up, because the
// separators come from the environment.
class NumericEdit : public EditGrid {
protected:
    void SetUp() override
    {
        setenv("LC_ALL", "C", 1);
        EditGrid::SetUp();
        grid().SetDecimalPoint(1, 1, 2);
        grid().SetUseComma(1, 1, TRUE);
        grid().SetItemText(1, 1, "1234.5");
        host.notes.clear();
    }
    void TearDown() override
    {
        EditGrid::TearDown();
        unsetenv("LC_ALL");
    }
    // Null when no editor is open and also when the open one is of another kind, which the formula
    // test relies on.
    CFloatEdit* Numeric() { return dynamic_cast<CFloatEdit*>(Editor()); }
};

TEST_F(NumericEdit, OpensGroupedWithTheDecimalsAndReportsTheSameValueUnchanged)
{
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    ASSERT_NE(Numeric(), nullptr);
    EXPECT_EQ(TextOf(Editor()), "1,234.50");
    EXPECT_EQ(LineOf(Editor())->selectedText(), QString("1,234.50")) << "F2 and the mouse select the whole text";
    Press(Qt::Key_Return);
    Settle();
    // The stored text has the decimals but not the grouping. This first edit therefore turns
    // "1234.5" into "1234.50", and the second one starts from the form it will report.
    EXPECT_EQ(grid().GetItemText(1, 1), "1234.50");
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    // Cleared after the editor has opened, so the code for the start is gone and only the end is
    // compared.
    host.notes.clear();
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-106})) << "ended unchanged: no 1130";
}

// The digit that opens the editor replaces the old number and is not typed a second time. The
// caret stays behind it and before the decimals, so the "5" gives 75.00 and not 7.50.
TEST_F(NumericEdit, ATypedDigitReplacesTheNumberOnce)
{
    grid().OnEditCell(1, 1, '7', 0);
    EXPECT_EQ(TextOf(Editor()), "7.00");
    Type("5");
    EXPECT_EQ(TextOf(Editor()), "75.00");
    Press(Qt::Key_Tab);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "75.00");
}

TEST_F(NumericEdit, SignKeysToggleAndTwoMinusesChangeNothing)
{
    grid().OnEditCell(1, 1, VK_RETURN, 0);
    Type("-");
    EXPECT_EQ(TextOf(Editor()), "-1,234.50");
    Type("-");
    EXPECT_EQ(TextOf(Editor()), "1,234.50");
    // The minus makes the number negative and the plus makes it positive again.
    Type("-+");
    EXPECT_EQ(TextOf(Editor()), "1,234.50");
    Press(Qt::Key_Escape);
}

TEST_F(NumericEdit, DecimalPointDeletingAndIgnoredKeys)
{
    grid().OnEditCell(1, 1, VK_RETURN, 0);
    CWnd* editor = Editor();
    auto* edit = static_cast<CEdit*>(editor);
    edit->SetSel(3, 3); // "1,2|34.50"
    // The point does not insert a second one. It drops the "34" between the caret and the existing
    // point and moves behind that point.
    Type(".");
    EXPECT_EQ(TextOf(editor), "12.50") << "the digits up to the point go";
    EXPECT_EQ(LOWORD(edit->GetSel()), 3) << "the caret after the point";
    // The digit is inserted, which gives 12.950, and the result is cut to two decimals.
    Type("9");
    EXPECT_EQ(TextOf(editor), "12.95");
    Type("x ");
    EXPECT_EQ(TextOf(editor), "12.95");
    edit->SetSel(0, 0);
    editor->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(TextOf(editor), "2.95");
    // Removing the last digit leaves 2.9, which is filled up to two decimals again.
    edit->SetSel(4, 4);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(TextOf(editor), "2.90");
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "2.90");
}

// The separator comes from formatting, so removing it alone would bring it straight back. The "1"
// before it goes instead, and 234.50 needs no grouping.
TEST_F(NumericEdit, BackspaceOverAThousandsSeparatorTakesTheDigitBeforeIt)
{
    grid().OnEditCell(1, 1, VK_RETURN, 0);
    auto* edit = static_cast<CEdit*>(Editor());
    edit->SetSel(2, 2); // "1,|234.50"
    Press(Qt::Key_Backspace);
    EXPECT_EQ(TextOf(Editor()), "234.50");
    Press(Qt::Key_Escape);
}

TEST_F(NumericEdit, EqualsTurnsTheEditIntoAFormula)
{
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    // Opening by mouse selects the whole text, so the equals sign replaces the number. From there
    // the keys are taken as plain text, including operators the numeric form would not keep.
    Type("=1+2*3");
    EXPECT_EQ(TextOf(Editor()), "=1+2*3");
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "=1+2*3");
    // A formula cell opens the plain text editor.
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    EXPECT_EQ(Numeric(), nullptr);
    EXPECT_EQ(TextOf(Editor()), "=1+2*3");
    Press(Qt::Key_Escape);
}

TEST_F(NumericEdit, ARightClickOpensNoMenu)
{
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    QLineEdit* line = LineOf(Editor());
    ASSERT_NE(line, nullptr);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
    // The event goes straight to the line edit, and sendEvent returns after it is handled, so a
    // menu opened by it would be the active popup in the next check.
    QCoreApplication::sendEvent(line, &menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Press(Qt::Key_Escape);
}

TEST_F(NumericEdit, TheLocalesSeparatorsShowAndTheReportStaysInCForm)
{
    // Replaces the C locale of the fixture before the editor opens; TearDown removes the variable.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // Where the German locale is not installed the decimal separator is not a comma, so the test
    // is skipped and does not fail.
    if (ardeno::editors::ReadUserNumericSeparators().decimal != ',') GTEST_SKIP() << "no German locale here";
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    EXPECT_EQ(TextOf(Editor()), "1.234,50");
    Press(Qt::Key_Return);
    Settle();
    // The cell holds a point and no grouping whatever the locale shows, so a stored number reads
    // the same under another locale.
    EXPECT_EQ(grid().GetItemText(1, 1), "1234.50");
}

} // namespace
