// The colour editors in a grid: the colour list's items, its "Select Color..." way through the
// CAD colour dialog and its report; the colour button storing its colour in the cell.
#include "interaction/edit_fixture.h"

#include "pickers/cad_palette.h"
#include "pickers/in_place_combo_color.h"
#include "pickers/recent_colors.h"

#include <functional>

namespace {

using namespace edittest;

// Gives cell (1, 1) the colour list and cell (2, 1) the colour button. The recent colours are
// shared by the whole program, so they are reset for each test; otherwise a colour picked in one
// test would change the ranks the next one starts with.
class ColorCells : public EditGrid {
protected:
    void SetUp() override
    {
        EditGrid::SetUp();
        grid().SetCellType(1, 1, CT_COLORCOMBO);
        grid().SetCellType(2, 1, CT_COLORBUTTON);
        ardeno::detail::SharedRecentColors() = ardeno::detail::DefaultRecentColors();
    }
    void TearDown() override
    {
        // The hook goes before the base class takes the grid down, because it may refer to
        // variables of a test that has ended.
        ardeno::SetModalHook({});
        EditGrid::TearDown();
    }
    // The CAD colour dialog answered by `cad`; nothing else may ask.
    void AnswerCad(std::function<int(CWnd*)> cad)
    {
        // The handler is captured by value, since the hook is called after this function has
        // returned.
        ardeno::SetModalHook([cad](ardeno::ModalRequest& request) {
            EXPECT_EQ(request.dialogId, 16997u);
            return cad(request.dialog);
        });
    }
    // Starts an edit of cell (1, 1) with the given text. The notes are cleared after the text is
    // set, so they cover this edit alone. The result is null if another kind of editor, or none,
    // has opened.
    CInPlaceComboColor* Open(const char* text)
    {
        grid().SetItemText(1, 1, text);
        host.notes.clear();
        grid().OnEditCell(1, 1, VK_LBUTTON, 0);
        return dynamic_cast<CInPlaceComboColor*>(Editor());
    }
    CString Field(CWnd* dialog)
    {
        CString text;
        dialog->GetDlgItemText(17116, text);
        return text;
    }
};

TEST_F(ColorCells, TheListNamesItsColoursAndSelectsTheCellsOne)
{
    CInPlaceComboColor* list = Open("Yellow");
    ASSERT_NE(list, nullptr);
    const char* const texts[] = {"ByBlock", "Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White", "8", "9", "Select Color..."};
    ASSERT_EQ(list->GetCount(), 11);
    for (int i = 0; i < 11; ++i) {
        CString text;
        list->GetLBText(i, text);
        EXPECT_EQ(text, texts[i]);
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_IMAGE;
        item.iItem = i;
        ASSERT_TRUE(list->GetItem(&item));
        // Each fixed item uses the picture with its own number.
        EXPECT_EQ(item.iImage, i);
    }
    // ByBlock takes position 0, so Yellow is 2 and the Blue chosen next is 5.
    EXPECT_EQ(list->GetCurSel(), 2);
    Choose(list, 5);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "Blue");
    // The changed text is reported by 1130 between -105 and -106. An edit that changes nothing, as
    // after a cancelled dialog, lacks the 1130.
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, 1130, -106}));
}

TEST_F(ColorCells, AColourOfItsOwnIsATwelfthItemAndTheDialogStartsOnIt)
{
    CInPlaceComboColor* list = Open("Color 34");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 12);
    EXPECT_EQ(list->GetCurSel(), 11);
    COMBOBOXEXITEM item{};
    item.mask = CBEIF_IMAGE;
    item.iItem = 11;
    list->GetItem(&item);
    // The extra item stands after "Select Color..." but shares its picture 10, so position and
    // picture differ for it.
    EXPECT_EQ(item.iImage, 10);
    // Must be installed before item 10 is chosen, because that choice opens the dialog.
    AnswerCad([this](CWnd* d) {
        EXPECT_EQ(Field(d), "34");
        d->SetDlgItemText(17116, "120");
        return IDOK;
    });
    Choose(list, 10);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "Color 120");
}

TEST_F(ColorCells, TheDialogsFieldDecidesTheReportedText)
{
    // Both logical words become ByBlock. Indexes 0 to 9 are reported under the list's own names,
    // with 8 and 9 as bare numbers, and from 10 on the text is "Color" and the number. 255 is
    // therefore "Color 255" although its colour is the same white as that of 7.
    const struct {
        const char* field;
        const char* reported;
    } cases[] = {{"BYLAYER", "ByBlock"}, {"BYCOLOR", "ByBlock"}, {"5", "Blue"}, {"0", "ByBlock"}, {"9", "9"}, {"10", "Color 10"}, {"255", "Color 255"}};
    for (const auto& c : cases) {
        // Each round sets the cell back to Red, so the dialog opens on 1 and not on the result of
        // the round before.
        CInPlaceComboColor* list = Open("Red");
        ASSERT_NE(list, nullptr);
        AnswerCad([&](CWnd* d) {
            EXPECT_EQ(Field(d), "1"); // the item selected at opening
            d->SetDlgItemText(17116, c.field);
            return IDOK;
        });
        Choose(list, 10);
        Settle();
        EXPECT_EQ(grid().GetItemText(1, 1), c.reported) << c.field;
    }
}

TEST_F(ColorCells, CancellingTheDialogGoesBackToTheItemAtOpening)
{
    CInPlaceComboColor* list = Open("Color 34");
    ASSERT_NE(list, nullptr);
    AnswerCad([](CWnd*) { return IDCANCEL; });
    Choose(list, 10);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "Color 34");
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, -106}));
}

TEST_F(ColorCells, LeavingWithoutAChoiceKeepsTheText)
{
    ASSERT_NE(Open("Magenta"), nullptr);
    // Taking the focus away ends the edit without an item having been chosen.
    grid().SetFocus();
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "Magenta");
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(ColorCells, TheColourButtonStoresThePickedColourInTheCell)
{
    // Starts from a colour that differs from the red picked below, so a button that stored nothing
    // would fail the check.
    grid().SetItemBkColour(2, 1, RGB(40, 120, 220));
    grid().SetFocusCell(2, 1);
    ardeno::SetModalHook([](ardeno::ModalRequest& request) {
        EXPECT_EQ(request.dialogId, 16994u);
        request.dialog->GetDlgItem(5102)->SendMessage(BM_CLICK); // entry 1: red
        return IDCANCEL;
    });
    host.notes.clear();
    grid().OnEditCell(2, 1, VK_LBUTTON, 0);
    Settle();
    EXPECT_EQ(grid().GetItemBkColour(2, 1), RGB(255, 0, 0));
    // Unlike the list, the button sends no -106: a changed colour gives -105 and 1130, and the
    // cancelled run below gives -105 alone.
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, 1130}));

    ardeno::SetModalHook([](ardeno::ModalRequest&) { return IDCANCEL; });
    host.notes.clear();
    grid().OnEditCell(2, 1, VK_LBUTTON, 0);
    Settle();
    EXPECT_EQ(grid().GetItemBkColour(2, 1), RGB(255, 0, 0));
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105}));
}

} // namespace
