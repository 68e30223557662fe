// Copy and paste through the toolkit's clipboard: other programs see Unicode text.
#include <ardeno/gridctrl.h>

#include <ardeno/platform/codepage.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(SystemClipboard, CopyAndPasteRoundTripInUnicode)
{
    // The application object must exist before the clipboard is used, because Qt's clipboard
    // belongs to it.
    ardeno::EnsureApplication();
    ASSERT_NE(QGuiApplication::instance(), nullptr);
    const CString korean(ardeno::CodePage::FromUtf8("한글"));

    CGridCtrl source(3, 3, 1, 1);
    source.SetItemTextOnly(1, 1, korean);
    source.SetItemTextOnly(1, 2, "b");
    source.SetItemTextOnly(2, 1, "c");
    source.SetSelectedRange(1, 1, 2, 2);
    source.OnEditCopy();
    // Tabs part the cells and a newline parts the rows, with none after the last row; the empty
    // cell (2, 2) is copied as one space.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("한글\tb\nc\t "));

    // Text another program placed.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("값\tx\r\ny\tz\r\n"));
    // The paste starts at the focus cell (1, 1), so two lines of two fields fill rows and columns
    // 1 and 2.
    CGridCtrl target(3, 3, 1, 1);
    target.SetFocusCell(1, 1);
    target.OnEditPaste();
    EXPECT_EQ(target.GetItemText(1, 1), CString(ardeno::CodePage::FromUtf8("값")));
    EXPECT_EQ(target.GetItemText(1, 2), "x");
    EXPECT_EQ(target.GetItemText(2, 1), "y");
    EXPECT_EQ(target.GetItemText(2, 2), "z");
}

} // namespace
