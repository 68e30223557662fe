// The file, folder and slider editors in a grid: the container's layout, the "..." button that
// does not end the edit, the dialogs through the modal runner, Enter, and the slider writing the
// cell while it moves.
#include "interaction/edit_fixture.h"

#include "editors/in_place_button.h"
#include "editors/in_place_slider.h"

#include <ardeno/platform/modal.h>

#include <QSlider>

namespace {

using namespace edittest;

// Answers file and folder requests with a fixed path, recording what was asked.
class ModalAnswers {
public:
    ModalAnswers()
    {
        // The request is copied before its path is overwritten, so requests keeps what the editor
        // asked for, such as "/data/old", and not the answer. Any answer other than IDOK returns
        // early and leaves the path as it came.
        ardeno::SetModalHook([this](ardeno::ModalRequest& r) {
            requests.push_back(r);
            if (answer != IDOK) return answer;
            r.path = path;
            return IDOK;
        });
    }
    // The hook holds a pointer to this object, so it must be removed before the object goes away.
    ~ModalAnswers() { ardeno::SetModalHook(nullptr); }
    std::vector<ardeno::ModalRequest> requests;
    int answer = IDOK;
    CString path = "/data/site/plan.dxf";
};

// The focus is in the edit, a child of the container, so the container is found through the
// parent. The result is null when nothing has the focus or the parent is of another type, which
// the tests use to see that the editor has closed.
CInPlaceButtonBase* ContainerOf(CWnd* focus)
{
    return focus ? dynamic_cast<CInPlaceButtonBase*>(focus->GetParent()) : nullptr;
}

// Both messages are sent, not posted, so the dialog hook has already answered when this returns
// and the tests can check at once.
void ClickButton(CButton& button)
{
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

class ButtonEdit : public EditGrid {
protected:
    void SetUp() override
    {
        EditGrid::SetUp();
        grid().SetCellType(1, 1, CT_FILEBUTTON);
        grid().SetCellType(1, 2, CT_DIRECTORY);
        grid().SetItemText(1, 1, "/data/old/site.dxf");
        grid().SetInitFileDlgText("Drawings|*.dxf||");
        host.notes.clear();
    }
};

TEST_F(ButtonEdit, TheContainerHoldsTheEditAndATwentyPixelButton)
{
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    CInPlaceButtonBase* container = ContainerOf(CWnd::GetFocus());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(CWnd::GetFocus(), &container->GetEdit());
    EXPECT_EQ(container->GetDlgCtrlID(), 8);
    CRect whole;
    container->GetClientRect(&whole);
    CRect edit;
    container->GetEdit().GetWindowRect(&edit);
    CRect button;
    container->GetButton().GetWindowRect(&button);
    EXPECT_EQ(button.Width(), 20);
    // The widths add up to the whole client width, so the button takes its 20 pixels from the
    // edit.
    EXPECT_EQ(edit.Width() + button.Width(), whole.Width());
    EXPECT_EQ(TextOf(&container->GetButton()), "...");
    EXPECT_EQ(container->GetEdit().GetDlgCtrlID(), 100);
    EXPECT_EQ(container->GetButton().GetDlgCtrlID(), 200);
    grid().SetFocus();
    Settle();
}

TEST_F(ButtonEdit, TheFileDialogsChoiceIsStoredAndTheEditorStaysOpen)
{
    ModalAnswers answers;
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    CInPlaceButtonBase* container = ContainerOf(CWnd::GetFocus());
    ASSERT_NE(container, nullptr);
    ClickButton(container->GetButton());
    ASSERT_EQ(answers.requests.size(), 1u);
    EXPECT_EQ(answers.requests[0].kind, ardeno::ModalKind::FileOpen);
    EXPECT_EQ(answers.requests[0].text, "Drawings|*.dxf||");
    EXPECT_EQ(answers.requests[0].path, "/data/old") << "the folder of the current path";
    EXPECT_EQ(grid().GetItemText(1, 1), "/data/site/plan.dxf") << "reported at once";
    EXPECT_EQ(ContainerOf(CWnd::GetFocus()), container) << "the focus is back in the edit";
    EXPECT_EQ(CWnd::GetFocus(), &container->GetEdit());
    // The dialog stored its choice without ending the edit; only now, as the grid takes the focus,
    // does the editor close and the cell's editing mark return to 0.
    grid().SetFocus();
    Settle();
    EXPECT_EQ(ContainerOf(CWnd::GetFocus()), nullptr);
    EXPECT_EQ(grid().GetCell(1, 1)->GetEditing(), 0);
}

TEST_F(ButtonEdit, CancellingTheDialogKeepsTheText)
{
    ModalAnswers answers;
    answers.answer = IDCANCEL;
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    CInPlaceButtonBase* container = ContainerOf(CWnd::GetFocus());
    ASSERT_NE(container, nullptr);
    ClickButton(container->GetButton());
    EXPECT_EQ(TextOf(&container->GetEdit()), "/data/old/site.dxf");
    EXPECT_EQ(CWnd::GetFocus(), &container->GetEdit());
    // The typed character replaces the whole path, as the stored text is "x" alone.
    Type("x");
    Press(Qt::Key_Return); // Enter gives the focus to the grid, which ends the edit
    Settle();
    EXPECT_EQ(grid().GetItemText(1, 1), "x");
    EXPECT_EQ(CWnd::GetFocus(), &grid());
}

TEST_F(ButtonEdit, TheFolderModeAsksForAFolderFromTheInitialText)
{
    ModalAnswers answers;
    answers.path = "/data/new";
    grid().SetItemText(1, 2, "/data/old");
    // Opening with a character makes the edit show "q", while the cell's text "/data/old" is still
    // what the folder dialog is given to start from.
    grid().OnEditCell(1, 2, 'q', 0);
    CInPlaceButtonBase* container = ContainerOf(CWnd::GetFocus());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(TextOf(&container->GetEdit()), "q") << "the first character replaces the text";
    ClickButton(container->GetButton());
    ASSERT_EQ(answers.requests.size(), 1u);
    EXPECT_EQ(answers.requests[0].kind, ardeno::ModalKind::Folder);
    EXPECT_EQ(answers.requests[0].text, "/data/old");
    EXPECT_EQ(grid().GetItemText(1, 2), "/data/new");
    grid().SetFocus();
    Settle();
}

TEST_F(ButtonEdit, LeavingByTheButtonEndsTheEditorToo)
{
    ModalAnswers answers;
    answers.answer = IDCANCEL;
    grid().OnEditCell(1, 1, VK_LBUTTON, 0);
    CInPlaceButtonBase* container = ContainerOf(CWnd::GetFocus());
    ASSERT_NE(container, nullptr);
    container->GetButton().SetFocus(); // the button has the focus, not the edit
    grid().SetFocus();
    Settle();
    // 8 is the container's control ID, checked in the layout test, so null here means the
    // container itself is gone and not just out of focus.
    EXPECT_EQ(grid().GetDlgItem(8), nullptr) << "no container is left behind";
}

class SlideEdit : public EditGrid {
protected:
    void SetUp() override
    {
        EditGrid::SetUp();
        grid().SetCellType(2, 2, CT_SLIDE);
        grid().SetItemText(2, 2, "100");
        // Drops the notes made by the setup, so that the codes compared in the test come from the
        // edit alone.
        host.notes.clear();
    }
};

TEST_F(SlideEdit, TheSliderSitsBelowTheCellAndWritesTheCellAsItMoves)
{
    grid().OnEditCell(2, 2, VK_LBUTTON, 0);
    auto* slider = dynamic_cast<CInPlaceSlider*>(CWnd::GetFocus());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetSlider().GetPos(), 100);
    EXPECT_EQ(slider->GetSlider().GetRangeMax(), 255);
    CRect cell;
    grid().GetCellRect(2, 2, &cell);
    // GetWindowRect gives screen coordinates, so the cell's rectangle is converted before the two
    // are compared.
    grid().ClientToScreen(&cell);
    CRect window;
    slider->GetWindowRect(&window);
    EXPECT_EQ(window.top, cell.bottom);
    EXPECT_EQ(window.Height(), cell.bottom - cell.top);
    // Goes down to the Qt slider inside the control, because triggerAction moves it as a user's
    // step would, and the cell has to follow.
    auto* qslider = qobject_cast<QSlider*>(slider->GetSlider().GetSafeHwnd()->inner.data());
    ASSERT_NE(qslider, nullptr);
    qslider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid().GetItemText(2, 2), "101");
    qslider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The size of a page step is the widget's own, so the expected text is read from the slider
    // instead of being written here as a number.
    CString position;
    position.Format("%d", qslider->value());
    EXPECT_EQ(grid().GetItemText(2, 2), position);
    // Two moves have written the cell by now, yet the list holds one code; the end of the edit
    // adds the second.
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105}));
    slider->GetSlider().SetFocus(); // a click on the slider keeps it open
    // The focus given to the inner slider ends up on the editor window around it, so the edit goes
    // on.
    EXPECT_EQ(CWnd::GetFocus(), slider);
    grid().SetFocus();
    Settle();
    EXPECT_EQ(EditCodes(host), (std::vector<int>{-105, 1130}));
    EXPECT_EQ(grid().GetDlgItem(0), nullptr);
    EXPECT_EQ(grid().GetCell(2, 2)->GetEditing(), 0);
}

} // namespace
