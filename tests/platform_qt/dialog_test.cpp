// Dialogs from templates with data exchange, the modal runner on the offscreen platform, and the
// system clipboard behind the core clipboard functions.
#include <ardeno/platform/clipboard.h>
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/modal.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// The dialog tests register one template, let a CDialog subclass run through DoModal, and answer
// it from a modal hook that plays the user. Values travel from the members into the controls
// before the hook runs, and back into the members once the hook returns IDOK. The key tests use a
// modeless dialog instead and send Qt key events straight to the widget of a child. The hook is
// shared by all dialogs and message boxes, so a test that sets one has to see it cleared again.
constexpr UINT kTemplate = 32001;
enum : int { kName = 101, kCount = 102, kCheck = 103, kRadio1 = 104, kRadio2 = 105, kRadio3 = 106 };

void RegisterTemplate()
{
    DialogTemplate tpl;
    tpl.caption = "설정";
    tpl.style = WS_POPUP | WS_CAPTION;
    tpl.cx = 160;
    tpl.cy = 100;
    // WS_GROUP on the first radio button and again on OK marks where the radio group starts and
    // ends. The radio ids must stay consecutive, because the tests address the group as the range
    // kRadio1 to kRadio3.
    tpl.items = {
        {"EDIT", "", kName, WS_CHILD | WS_TABSTOP, 5, 5, 80, 12},
        {"EDIT", "", kCount, WS_CHILD | WS_TABSTOP, 5, 20, 80, 12},
        {"BUTTON", "check", kCheck, WS_CHILD | BS_AUTOCHECKBOX, 5, 35, 80, 12},
        {"BUTTON", "one", kRadio1, WS_CHILD | WS_GROUP | BS_AUTORADIOBUTTON, 5, 50, 40, 12},
        {"BUTTON", "two", kRadio2, WS_CHILD | BS_AUTORADIOBUTTON, 50, 50, 40, 12},
        {"BUTTON", "three", kRadio3, WS_CHILD | BS_AUTORADIOBUTTON, 95, 50, 40, 12},
        {"BUTTON", "OK", IDOK, WS_CHILD | WS_GROUP | BS_DEFPUSHBUTTON, 5, 70, 40, 14},
    };
    ardeno::RegisterDialogTemplate(kTemplate, tpl);
}

class Settings : public CDialog {
public:
    Settings() : CDialog(kTemplate) {}
    // One function serves both directions; pDX decides whether the members fill the controls or
    // the controls fill the members. DDX_Radio takes the first button of the group and exchanges
    // an index, not an id.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kName, name);
        DDX_Text(pDX, kCount, count);
        DDX_Check(pDX, kCheck, check);
        DDX_Radio(pDX, kRadio1, radio);
    }
    CString name = "first";
    int count = 3;
    int check = 1;
    // Zero-based index within the group: 2 selects kRadio3, and -1 would mean no button.
    int radio = 2;
};

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override { RegisterTemplate(); }
    // The hook outlives a test, and some hooks capture locals by reference, so it must not stay
    // set.
    void TearDown() override { ardeno::SetModalHook({}); }
};

TEST_F(Dialogs, HookSetsControlsAndTheDialogExchangesAsOnOk)
{
    Settings dialog;
    // The hook runs while the dialog's controls exist and are already filled; its return value
    // stands for the button that ended the dialog.
    ardeno::SetModalHook([](ardeno::ModalRequest& request) {
        CWnd* d = request.dialog;
        CString text;
        d->GetDlgItemText(kName, text);
        EXPECT_EQ(text, "first");
        EXPECT_EQ(d->IsDlgButtonChecked(kCheck), 1u);
        EXPECT_EQ(d->GetCheckedRadioButton(kRadio1, kRadio3), kRadio3);
        d->SetDlgItemText(kName, "second");
        d->SetDlgItemText(kCount, "-17");
        d->CheckDlgButton(kCheck, 0);
        d->CheckRadioButton(kRadio1, kRadio3, kRadio1);
        return IDOK;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "second");
    EXPECT_EQ(dialog.count, -17);
    EXPECT_EQ(dialog.check, 0);
    EXPECT_EQ(dialog.radio, 0);
    // DoModal has destroyed the window by now, so the new values can only come from the members.
    EXPECT_FALSE(dialog.GetSafeHwnd());
}

TEST_F(Dialogs, BadNumberFailsTheExchangeAndKeepsTheValues)
{
    Settings dialog;
    int boxes = 0;
    ardeno::SetModalHook([&](ardeno::ModalRequest& request) {
        // The failed exchange reports itself through a message box, which reaches this same hook.
        // Without this branch the box would be treated as the dialog.
        if (request.kind == ardeno::ModalKind::MessageBox) {
            ++boxes;
            return IDOK;
        }
        request.dialog->SetDlgItemText(kName, "changed");
        request.dialog->SetDlgItemText(kCount, "12abc");
        return IDOK;
    });
    // The hook answered IDOK, but "12abc" is not a number, so the exchange fails and DoModal ends
    // with IDCANCEL.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(dialog.count, 3);
}

TEST_F(Dialogs, WithoutAHookNothingBlocksOffscreen)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "a display runs the real dialog";
    Settings dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.name, "first");
    // A box without a Cancel button gets the negative answer it does have, IDNO; the plain box
    // gives IDCANCEL.
    EXPECT_EQ(AfxMessageBox("question?", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("note"), IDCANCEL);
}

TEST(Clipboard, TextCrossesToTheSystemClipboardInUnicode)
{
    // No window is created here, so the application the Qt clipboard depends on has to be set up
    // explicitly.
    ardeno::EnsureApplication();
    const CString korean(ardeno::CodePage::FromUtf8("값\t2\r\n"));
    ardeno::SetClipboardText(korean);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("값\t2\r\n"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("바깥"));
    CString back;
    ASSERT_TRUE(ardeno::GetClipboardText(back));
    EXPECT_EQ(back, CString(ardeno::CodePage::FromUtf8("바깥")));
}

} // namespace

namespace {

// A child that asks the dialog for every key or leaves the dialog keys to it.
class KeyChild : public CWnd {
public:
    bool wantAll = false;
    std::vector<UINT> keys;
    UINT OnGetDlgCode() override { return wantAll ? DLGC_WANTALLKEYS : 0; }
    void OnKeyDown(UINT key, UINT, UINT) override { keys.push_back(key); }
};

class Cancellable : public CDialog {
public:
    Cancellable() : CDialog(kTemplate) {}
    // The base is not called, so Escape is counted but the dialog stays open for the next keys.
    void OnCancel() override { ++cancels; }
    int cancels = 0;
};

void SendKey(CWnd& target, int key)
{
    // The peer widget of a child: the one under its client origin inside its dialog.
    POINT origin{0, 0};
    target.ClientToScreen(&origin);
    QWidget* widget = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (QWidget* w = top->childAt(top->mapFromGlobal(QPoint(origin.x, origin.y)) + QPoint(1, 1))) widget = w;
    // A fatal assertion leaves only this function; the calling test goes on.
    ASSERT_NE(widget, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers before it returns, so the caller can check the result at once.
    QCoreApplication::sendEvent(widget, &press);
}

TEST(DialogKeys, EscapeGoesToTheDialogUnlessTheControlWantsAllKeys)
{
    RegisterTemplate();
    Cancellable dialog;
    ASSERT_TRUE(dialog.Create(kTemplate));
    dialog.ShowWindow(SW_SHOW);
    KeyChild child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(150, 100, 200, 130), &dialog, 300));
    SendKey(child, Qt::Key_Escape);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_TRUE(child.keys.empty());
    SendKey(child, Qt::Key_Down); // arrows are the control's
    EXPECT_EQ(child.keys, std::vector<UINT>({VK_DOWN}));
    child.wantAll = true;
    SendKey(child, Qt::Key_Escape);
    // Still 1: the second Escape went to the child, which recorded it as VK_ESCAPE.
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(child.keys, std::vector<UINT>({VK_DOWN, VK_ESCAPE}));
}

} // namespace

namespace {

TEST(MessageBoxes, GoThroughTheRunnerWithTheWindowTextAsCaption)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "caption", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    ardeno::ModalRequest seen;
    ardeno::SetModalHook([&](ardeno::ModalRequest& request) {
        // The request is copied because it is inspected only after the box has returned.
        seen = request;
        return IDYES;
    });
    EXPECT_EQ(owner.MessageBox("continue?", nullptr, MB_YESNO | MB_ICONQUESTION), IDYES);
    // This test has no fixture to clear the hook, which refers to the local variable seen.
    ardeno::SetModalHook({});
    EXPECT_EQ(seen.kind, ardeno::ModalKind::MessageBox);
    EXPECT_EQ(seen.text, "continue?");
    EXPECT_EQ(seen.caption, "caption");
    EXPECT_EQ(seen.style, MB_YESNO | MB_ICONQUESTION);
}

} // namespace
