// The CAD colour dialog driven as a user drives it: clicks on the swatches and strips, the
// logical buttons, typing into the colour field, OK with good and bad fields.
#include <ardeno/colorpickers.h>
#include <ardeno/platform/modal.h>

#include "pickers/cad_palette.h"
#include "picker_input.h"

#include <QAbstractButton>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Control ids of the dialog: the colour field, the swatch of the chosen colour, and the upper and
// lower strip.
constexpr int kField = 17116;
constexpr int kChosen = 17117;
constexpr int kUpper = 17123;
constexpr int kLower = 17124;
constexpr COLORREF kWhite = RGB(255, 255, 255);

CString FieldOf(CWnd* dialog)
{
    CString text;
    dialog->GetDlgItemText(kField, text);
    return text;
}

// The colour the chosen-colour swatch shows now.
COLORREF ChosenSwatchColour(CWnd* dialog)
{
    // Renders the control and reads its middle pixel, so the check covers what is painted and not
    // just the stored choice. The middle keeps clear of any border.
    QWidget* swatch = pickerinput::TargetOf(*dialog->GetDlgItem(kChosen));
    const QColor c = swatch->grab().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2);
    return RGB(c.red(), c.green(), c.blue());
}

class CadColorDialog : public ::testing::Test {
protected:
    // The hook refers to Run's own parameter, which is gone once Run has returned, so it must not
    // stay installed for a later dialog.
    void TearDown() override { ardeno::SetModalHook({}); }
    // Runs the dialog with `user` acting on it and answering.
    INT_PTR Run(CCadSelColorDlg& dialog, std::function<int(CWnd*)> user)
    {
        // DoModal calls the hook with the open dialog. The value returned by `user` is the answer
        // the dialog is asked to close with, and DoModal's result tells whether it accepted that.
        ardeno::SetModalHook([&](ardeno::ModalRequest& request) {
            EXPECT_EQ(request.dialogId, 16997u);
            return user(request.dialog);
        });
        return dialog.DoModal();
    }
};

TEST_F(CadColorDialog, StripClicksAtTheirEdgesGiveTheIndexesOfTheirCells)
{
    // Each strip has 23 columns and 5 rows. Counted from 0, column c and row r stand for 10(c + 1)
    // + 8 - 2r in the upper strip and 10(c + 1) + 1 + 2r in the lower one. Column 22, row 4 is 230
    // above and 239 below.
    CCadSelColorDlg dialog;
    dialog.m_color = ardeno::CadIndexToColor(1);
    Run(dialog, [](CWnd* d) {
        CRect strip;
        d->GetDlgItem(kUpper)->GetClientRect(&strip);
        const int w = strip.Width();
        const int h = strip.Height();
        // Whole-pixel cell sizes can leave a remainder at the right and bottom edges. The clicks
        // at w - 1 and h - 1 require that those pixels still count as the last column and row.
        const int cw = w / 23;
        const int ch = h / 5;
        const struct {
            int id;
            CPoint point;
            const char* index;
        } cases[] = {
            {kUpper, {0, 0}, "18"},          {kUpper, {0, h - 1}, "10"},      {kUpper, {0, ch}, "16"},
            {kUpper, {cw - 1, 0}, "18"},     {kUpper, {cw, 0}, "28"},         {kUpper, {w - 1, 0}, "238"},
            {kUpper, {w - 1, h - 1}, "230"}, {kUpper, {22 * cw, 4 * ch}, "230"},
            {kLower, {0, 0}, "11"},          {kLower, {0, ch}, "13"},         {kLower, {0, h - 1}, "19"},
            {kLower, {w - 1, 0}, "231"},     {kLower, {w - 1, h - 1}, "239"},
        };
        for (const auto& c : cases) {
            // The clicks follow one another in the same dialog, so each also shows that a new
            // choice replaces the one before.
            pickerinput::ClickItem(*d, c.id, c.point);
            EXPECT_EQ(FieldOf(d), c.index) << (c.id == kUpper ? "upper " : "lower ") << c.point.x << "," << c.point.y;
        }
        // The last click chose 239: the swatch shows its colour.
        EXPECT_EQ(ChosenSwatchColour(d), ardeno::CadIndexToColor(239));
        return IDOK;
    });
    EXPECT_EQ(dialog.m_strColor, "239");
    EXPECT_EQ(dialog.m_color, ardeno::CadIndexToColor(239));
}

TEST_F(CadColorDialog, SwatchesStandForTheFirstIndexesAndTheGreys)
{
    CCadSelColorDlg dialog;
    Run(dialog, [](CWnd* d) {
        // The ids run on with the indexes: 17098 + 3 is 17101 for index 3, and the greys start at
        // 17108 for 250, so 17113 is 255.
        const struct {
            int id;
            const char* index;
        } cases[] = {{17098, "0"}, {17101, "3"}, {17106, "8"}, {17108, "250"}, {17113, "255"}};
        for (const auto& c : cases) {
            pickerinput::ClickItem(*d, c.id);
            EXPECT_EQ(FieldOf(d), c.index);
        }
        // The loop ended on 255. Choosing 3 again makes the result after OK differ from that last
        // step.
        pickerinput::ClickItem(*d, 17101);
        return IDOK;
    });
    EXPECT_EQ(dialog.m_strColor, "3");
    EXPECT_EQ(dialog.m_color, RGB(0, 255, 0));
}

TEST_F(CadColorDialog, OpensOnTheIndexOfItsColourOrSaysNotFound)
{
    // Several indexes can share a colour and the dialog opens on the smallest, so the colour of 61
    // gives 51. Black gives index 7, whose own colour is white, hence the white swatch. A colour
    // outside the palette also shows white, with the words in the field.
    const struct {
        COLORREF colour;
        const char* field;
        COLORREF shown;
    } cases[] = {
        {ardeno::CadIndexToColor(61), "51", ardeno::CadIndexToColor(51)},
        {RGB(0, 0, 0), "7", kWhite},
        {RGB(1, 2, 3), "NOT FOUND", kWhite},
    };
    for (const auto& c : cases) {
        CCadSelColorDlg dialog;
        dialog.m_color = c.colour;
        Run(dialog, [&](CWnd* d) {
            EXPECT_EQ(FieldOf(d), c.field);
            EXPECT_EQ(ChosenSwatchColour(d), c.shown) << c.field;
            return IDCANCEL;
        });
    }
}

TEST_F(CadColorDialog, LogicalButtonsRoundTripTheirWords)
{
    for (const int button : {17114, 17115}) {
        CCadSelColorDlg dialog;
        // Starts on a colour other than white, so the white swatch and the white result must come
        // from the button.
        dialog.m_color = ardeno::CadIndexToColor(30);
        const INT_PTR result = Run(dialog, [&](CWnd* d) {
            pickerinput::ClickItem(*d, button);
            EXPECT_EQ(ChosenSwatchColour(d), kWhite);
            return IDOK;
        });
        EXPECT_EQ(result, IDOK);
        // The word is what tells the two buttons apart, as both hand back white as the colour.
        EXPECT_EQ(dialog.m_strColor, button == 17114 ? "BYLAYER" : "BYCOLOR");
        EXPECT_EQ(dialog.m_color, kWhite);
    }
}

TEST_F(CadColorDialog, TypingChoosesAsItGoesAndKeepsTheChoiceOnAnInvalidText)
{
    CCadSelColorDlg dialog;
    dialog.m_color = ardeno::CadIndexToColor(20);
    Run(dialog, [](CWnd* d) {
        // Keys are sent to the line edit itself, so the dialog sees each change of the text as it
        // does with real typing.
        auto* edit = qobject_cast<QLineEdit*>(pickerinput::TargetOf(*d->GetDlgItem(kField)));
        EXPECT_NE(edit, nullptr);
        // An ASSERT macro returns nothing and cannot be used in a lambda that returns int, so the
        // null case leaves by hand.
        if (!edit) return IDCANCEL;
        // With the text selected, the first digit replaces what the field opened with instead of
        // being added to it.
        edit->selectAll();
        for (const char* key : {"4", "0"}) {
            // A digit's character code equals its Qt key code, so key[0] serves as the key.
            QKeyEvent press(QEvent::KeyPress, key[0], Qt::NoModifier, QString::fromLatin1(key));
            QCoreApplication::sendEvent(edit, &press);
        }
        EXPECT_EQ(FieldOf(d), "40");
        EXPECT_EQ(ChosenSwatchColour(d), ardeno::CadIndexToColor(40));
        QKeyEvent nine(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
        QCoreApplication::sendEvent(edit, &nine); // 409: no index, the choice stays
        EXPECT_EQ(ChosenSwatchColour(d), ardeno::CadIndexToColor(40));
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.m_color, ardeno::CadIndexToColor(20)); // cancelled: as it came in
}

TEST_F(CadColorDialog, OkTakesIndexesWordsAndNamesAndRefusesAnythingElse)
{
    // `field` is the text expected in m_strColor and `index` the palette entry whose colour is
    // expected; both are ignored for refused rows. Numbers lose blanks and leading zeros, so "007"
    // becomes "7". Colour names turn into their index whatever their case, while "bylayer" stays a
    // word and gives the same white as index 0. The row of twenty nines is too large for a long
    // and must be refused, not wrapped round into the range.
    const struct {
        const char* typed;
        bool accepted;
        const char* field;
        long index;
    } cases[] = {
        {"34", true, "34", 34},          {" 7 ", true, "7", 7},         {"007", true, "7", 7},
        {"255", true, "255", 255},       {"red", true, "1", 1},         {"ByBlock", true, "0", 0},
        {"White", true, "7", 7},         {"bylayer", true, "BYLAYER", 0}, {"256", false, "", 0},
        {"-1", false, "", 0},            {"12x", false, "", 0},         {"", false, "", 0},
        {"Orange", false, "", 0},        {"99999999999999999999", false, "", 0},
    };
    for (const auto& c : cases) {
        CCadSelColorDlg dialog;
        dialog.m_color = ardeno::CadIndexToColor(120);
        CString shown;
        const INT_PTR result = Run(dialog, [&](CWnd* d) {
            d->SetDlgItemText(kField, c.typed);
            const int answer = IDOK;
            return answer;
        });
        if (c.accepted) {
            EXPECT_EQ(result, IDOK) << c.typed;
            EXPECT_EQ(dialog.m_strColor, c.field) << c.typed;
            EXPECT_EQ(dialog.m_color, ardeno::CadIndexToColor(c.index)) << c.typed;
        } else {
            // The hook answered IDOK, yet the refused field keeps the dialog from ending that way:
            // DoModal gives IDCANCEL and the caller's colour is as it was.
            EXPECT_EQ(result, IDCANCEL) << c.typed;
            EXPECT_EQ(dialog.m_color, ardeno::CadIndexToColor(120)) << c.typed;
        }
    }
}

TEST_F(CadColorDialog, RefusedOkShowsNotFoundAndStaysOpen)
{
    CCadSelColorDlg dialog;
    dialog.m_color = ardeno::CadIndexToColor(5);
    Run(dialog, [](CWnd* d) {
        d->SetDlgItemText(kField, "300");
        // Clicks the real OK button while the hook is still running, so the state after the
        // refusal can be looked at before the dialog is answered.
        pickerinput::ClickItem(*d, IDOK);
        EXPECT_TRUE(d->GetSafeHwnd() != nullptr);
        EXPECT_EQ(FieldOf(d), "NOT FOUND");
        pickerinput::ClickItem(*d, 17103); // index 5 again
        pickerinput::ClickItem(*d, IDOK);
        return IDOK;
    });
    EXPECT_EQ(dialog.m_strColor, "5");
}

} // namespace
