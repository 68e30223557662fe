// The masked editor in a grid: prompts and literals, refused characters, the caret skipping
// literals, Backspace and Delete restoring prompts, and what it opens with.
#include "interaction/edit_fixture.h"

#include "editors/mask_edit.h"

namespace {

using namespace edittest;

// The mask "##-##" has digit places at 0, 1, 3 and 4 and a literal at 2. An open place shows an
// underscore, so the empty cell opens as "__-__".
class MaskEdit : public EditGrid {
protected:
    void SetUp() override
    {
        EditGrid::SetUp();
        grid().SetItemText(1, 1, "");
        grid().SetEditMask(1, 1, "##-##");
        host.notes.clear();
    }
    // The low word of GetSel is the start of the selection, which is the caret position when
    // nothing is selected. An editor has to be open.
    int Caret() { return LOWORD(static_cast<CEdit*>(Editor())->GetSel()); }
};

TEST_F(MaskEdit, DigitsFillThePairsAndTheCaretSkipsTheHyphen)
{
    grid().OnEditCell(1, 1, '1', 0);
    ASSERT_NE(dynamic_cast<CMaskEdit*>(Editor()), nullptr);
    EXPECT_EQ(TextOf(Editor()), "1_-__") << "the typed character arrives once";
    EXPECT_EQ(Caret(), 1);
    Type("2");
    // The second digit fills place 1. The next place holds the hyphen, so the caret goes on to 3
    // and the "3" typed next lands behind it.
    EXPECT_EQ(Caret(), 3);
    Type("34");
    EXPECT_EQ(TextOf(Editor()), "12-34");
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "12-34");
}

TEST_F(MaskEdit, ALetterInADigitPlaceChangesNothingButMovesOn)
{
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    EXPECT_EQ(TextOf(Editor()), "__-__");
    static_cast<CEdit*>(Editor())->SetSel(0, 0);
    Type("a");
    EXPECT_EQ(TextOf(Editor()), "__-__");
    // A refused character still uses up its place: the prompt stays and the caret moves from 0 to
    // 1.
    EXPECT_EQ(Caret(), 1);
    Press(Qt::Key_Escape);
}

TEST_F(MaskEdit, LettersAndDigitsByPositionAndBackspaceRestoresThePrompt)
{
    grid().SetEditMask(1, 1, "??##");
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    auto* edit = static_cast<CEdit*>(Editor());
    edit->SetSel(0, 0);
    Type("ab12");
    EXPECT_EQ(TextOf(Editor()), "ab12");
    edit->SetSel(0, 0);
    Type("1");
    EXPECT_EQ(TextOf(Editor()), "ab12") << "a digit is refused where a letter goes";
    EXPECT_EQ(Caret(), 1);
    // The caret stands at 1, so Backspace clears place 0 and moves there. The characters behind do
    // not close up, since each belongs to a fixed place.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(TextOf(Editor()), "_b12");
    EXPECT_EQ(Caret(), 0);
    edit->SetSel(2, 2);
    Press(Qt::Key_Delete);
    EXPECT_EQ(TextOf(Editor()), "_b_2");
    // Delete clears the place at the caret and steps forward, from 2 to 3, again without shifting
    // the rest.
    EXPECT_EQ(Caret(), 3);
    Press(Qt::Key_Escape);
}

TEST_F(MaskEdit, OpensOnTheCellTextSoAnUnchangedEditKeepsIt)
{
    grid().SetItemText(1, 1, "12-34");
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    EXPECT_EQ(TextOf(Editor()), "12-34");
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "12-34");
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, -106}));

    grid().SetItemText(1, 1, "1234"); // not yet in the mask's form: poured into it
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    EXPECT_EQ(TextOf(Editor()), "12-34");
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "1234") << "Escape restores the cell text";
}

TEST_F(MaskEdit, BackspaceOpensWithTheLastCharacterRemoved)
{
    grid().SetItemText(1, 1, "12-34");
    grid().OnEditCell(1, 1, VK_BACK, 0);
    // The "4" at the end is replaced by a prompt, so the text keeps the length of the mask.
    EXPECT_EQ(TextOf(Editor()), "12-3_");
    Press(Qt::Key_Escape);
}

TEST(MaskText, AWindowlessEditorAppliesItsMask)
{
    CMaskEdit edit;
    edit.SetMask("##-##");
    EXPECT_EQ(edit.ApplyMask("1234"), "12-34");
    EXPECT_EQ(edit.ApplyMask("12"), "12-__");
    // ApplyMask returns its result and leaves the editor's own display as it was, still empty
    // after two calls.
    EXPECT_EQ(edit.GetDisplay(), "__-__");
    EXPECT_EQ(edit.GetSafeHwnd(), nullptr);
}

} // namespace
