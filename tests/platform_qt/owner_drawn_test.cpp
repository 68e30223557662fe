// Owner-drawn buttons (their faces through WM_DRAWITEM, their clicks as push buttons) and
// dialog templates that carry their own font.
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/dc.h>
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/syscolors.h>

#include "platform/qt/wnd_peer.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks who paints a BS_OWNERDRAW button and where its clicks go, by driving the Qt widget behind
// the window. A grab of that widget makes it paint, which asks the parent's OnDrawItem for the
// face; the parent fills it, or, where it is a plain CWnd, the button's own DrawItem does. Clicks
// come back to the parent as BN_CLICKED through OnCommand. The last test registers one dialog
// template with a font and one without, then compares the label's font and, for the first, the
// client size.
constexpr UINT kSwatch = 401;
constexpr COLORREF kRed = RGB(255, 0, 0);

// Draws its owner-drawn children red and records the states they were drawn in.
class DrawingHost : public CWnd {
public:
    void OnDrawItem(int id, DRAWITEMSTRUCT* item) override
    {
        ids.push_back(id);
        states.push_back(item->itemState);
        CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, kRed);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        // The notification code sits in the high word of wParam and the control id in the low
        // word. Other notifications are also answered TRUE, but leave no entry.
        if (HIWORD(wParam) == BN_CLICKED) clicks.push_back(LOWORD(wParam));
        return TRUE;
    }
    std::vector<int> ids;
    std::vector<UINT> states;
    std::vector<UINT> clicks;
};

// A button that draws its own face, reached through the parent's default OnDrawItem.
class SelfDrawn : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        ++draws;
        CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, RGB(0, 0, 255));
    }
    int draws = 0;
};

QAbstractButton* NativeButton(const CWnd& wnd)
{
    // The window must already be created, as its handle is dereferenced here. The result is null
    // when the inner widget is not a button.
    return qobject_cast<QAbstractButton*>(wnd.GetSafeHwnd()->inner.data());
}

class OwnerDrawn : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    }
    DrawingHost host;
};

TEST_F(OwnerDrawn, TheParentDrawsTheFaceInTheButtonsState)
{
    CButton swatch;
    ASSERT_TRUE(swatch.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 40, 30), &host, kSwatch));
    QAbstractButton* native = NativeButton(swatch);
    ASSERT_NE(native, nullptr);
    // grab() paints the widget before it returns, so OnDrawItem has already filled ids and states
    // when they are read below.
    const QImage face = native->grab().toImage();
    EXPECT_EQ(face.pixelColor(5, 5), QColor(255, 0, 0));
    ASSERT_FALSE(host.ids.empty());
    EXPECT_EQ(host.ids.back(), static_cast<int>(kSwatch));
    // Only the ODS_SELECTED bit is tested, because itemState can carry other state bits at the
    // same time.
    EXPECT_EQ(host.states.back() & ODS_SELECTED, 0u);

    // setDown changes the look without emitting a click, so a second grab is enough to record the
    // pressed state.
    native->setDown(true);
    native->grab();
    EXPECT_NE(host.states.back() & ODS_SELECTED, 0u);
    native->setDown(false);
}

TEST_F(OwnerDrawn, AClickReachesTheParentAsAPushButtonsClick)
{
    CButton swatch;
    ASSERT_TRUE(swatch.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 40, 30), &host, kSwatch));
    // The user's click lands on the native button that fills the window.
    QAbstractButton* native = NativeButton(swatch);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), native->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(native, &press);
    // A release lists the buttons still held after it, hence NoButton here where the press has
    // LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), native->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(native, &release);
    // This is the second way to click, by message instead of mouse, so the parent must log the id
    // twice.
    swatch.SendMessage(BM_CLICK);
    EXPECT_EQ(host.clicks, std::vector<UINT>({kSwatch, kSwatch}));
}

TEST_F(OwnerDrawn, AButtonDrawsItselfWhenTheParentLeavesItToIt)
{
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 60), nullptr, 0));
    SelfDrawn button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 20, 20), &plain, kSwatch));
    const QImage face = NativeButton(button)->grab().toImage();
    // The number of paints is up to the toolkit; only that DrawItem ran at all is fixed.
    EXPECT_GT(button.draws, 0);
    EXPECT_EQ(face.pixelColor(3, 3), QColor(0, 0, 255));
}

constexpr UINT kFontTemplate = 32011;
constexpr UINT kPlainTemplate = 32012;
constexpr UINT kLabel = 402;

TEST(TemplateFont, ControlsGetTheTemplatesFontAndItsUnitsSizeTheDialog)
{
    DialogTemplate withFont{"", WS_POPUP | WS_CAPTION, 100, 50, {{"STATIC", "label", kLabel, 0, 2, 2, 60, 10}}};
    withFont.fontFace = "MS Sans Serif";
    withFont.fontSize = 8;
    ardeno::RegisterDialogTemplate(kFontTemplate, withFont);
    ardeno::RegisterDialogTemplate(kPlainTemplate, DialogTemplate{"", WS_POPUP | WS_CAPTION, 100, 50, {{"STATIC", "label", kLabel, 0, 2, 2, 60, 10}}});

    const LOGFONT font = ardeno::DialogTemplateFont(*ardeno::FindDialogTemplate(kFontTemplate));
    // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67, rounded to 11. The minus sign marks a
    // character height rather than a cell height.
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");

    CDialog dialog(kFontTemplate);
    ASSERT_TRUE(dialog.Create(kFontTemplate));
    LOGFONT used{};
    ASSERT_NE(dialog.GetDlgItem(kLabel)->GetFont(), nullptr);
    dialog.GetDlgItem(kLabel)->GetFont()->GetLogFont(&used);
    EXPECT_STREQ(used.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(used.lfHeight, -11);

    // The template's 100 by 50 units go through the same font the dialog uses, so the check holds
    // whatever that font measures on this machine.
    RECT expected{0, 0, 100, 50};
    ardeno::MapDialogUnits(expected, font);
    CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(client.Width(), expected.right);
    EXPECT_EQ(client.Height(), expected.bottom);

    CDialog plain(kPlainTemplate);
    ASSERT_TRUE(plain.Create(kPlainTemplate));
    LOGFONT message{};
    plain.GetDlgItem(kLabel)->GetFont()->GetLogFont(&message);
    // Without a font of its own, a template's controls fall back to the message font.
    EXPECT_EQ(std::strcmp(message.lfFaceName, ardeno::GetMessageFont().lfFaceName), 0);
}

} // namespace
