// A grid in a host window with its default sizes, and the ways a test reaches the editor that
// an edit opened: the window with the focus, its native line edit, real keys on it.
#pragma once

#include <ardeno/gridctrl.h>

#include "support/notify_host.h"
#include "support/qt_input.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace edittest {

// The notification codes of an edit, without the focus and keyboard-focus ones.
inline std::vector<int> EditCodes(const NotifyHost& host)
{
    std::vector<int> codes;
    for (const auto& n : host.notes)
        if (n.code == -105 || n.code == -106 || n.code == 1130) codes.push_back(n.code);
    return codes;
}

inline QLineEdit* LineOf(CWnd* wnd)
{
    HWND peer = wnd ? wnd->GetSafeHwnd() : nullptr;
    return peer ? qobject_cast<QLineEdit*>(peer->inner.data()) : nullptr;
}

inline QComboBox* ComboOf(CWnd* wnd)
{
    HWND peer = wnd ? wnd->GetSafeHwnd() : nullptr;
    return peer ? qobject_cast<QComboBox*>(peer->inner.data()) : nullptr;
}

// The user picks item `index` in the open list.
inline void Choose(CWnd* editor, int index)
{
    QComboBox* combo = ComboOf(editor);
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline CString TextOf(CWnd* wnd)
{
    CString text;
    if (wnd) wnd->GetWindowText(text);
    return text;
}

class EditGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateHost(500, 300));
        ASSERT_TRUE(grid().Create(CRect(0, 0, 400, 200), &host, 77));
        for (int r = 1; r < grid().GetRowCount(); ++r)
            for (int c = 1; c < grid().GetColumnCount(); ++c) {
                CString text;
                text.Format("r%dc%d", r, c);
                grid().SetItemText(r, c, text);
            }
        grid().ClearHistory();
        host.notes.clear();
    }
    void TearDown() override { ardeno::PumpMessages(); }

    virtual CGridCtrl& grid() { return plain; }
    // The editor open now: the window with the focus, when it is not the grid.
    CWnd* Editor() const
    {
        CWnd* focus = CWnd::GetFocus();
        return focus && focus != &const_cast<EditGrid*>(this)->grid() ? focus : nullptr;
    }
    // Real keys on the open editor's line edit, as a user types them.
    void Type(const char* text)
    {
        QLineEdit* line = LineOf(Editor());
        ASSERT_NE(line, nullptr);
        QTest::keyClicks(line, QString::fromUtf8(text));
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QLineEdit* line = LineOf(Editor());
        ASSERT_NE(line, nullptr);
        QTest::keyClick(line, key, mods);
    }
    // Lets the closed editor's posted WM_CLOSE run.
    static void Settle() { ardeno::PumpMessages(); }

    NotifyHost host;
    CGridCtrl plain{6, 5, 1, 1};
};

} // namespace edittest
