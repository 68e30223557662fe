// A grid in a host window with round sizes (rows 20 pixels, columns 60), and input the way a
// user gives it: Qt mouse and key events with their modifiers on the grid's widget, or window
// messages sent to the grid.
#pragma once

#include <ardeno/gridctrl.h>

#include "support/notify_host.h"
#include "support/qt_input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

// Records the edits the mouse and keys start instead of opening editors.
class RecordingGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    struct Edit {
        int row, col;
        UINT ch;
        int flags;
        bool operator==(const Edit& o) const { return row == o.row && col == o.col && ch == o.ch && flags == o.flags; }
    };
    void OnEditCell(int nRow, int nCol, UINT nChar, int bFlags) override { edits.push_back({nRow, nCol, nChar, bFlags}); }
    std::vector<Edit> edits;
};

class InputGrid : public ::testing::Test {
protected:
    static constexpr int kRowHeight = 20;
    static constexpr int kColWidth = 60;

    void SetUp() override
    {
        ASSERT_TRUE(host.CreateHost(500, 400));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &host, 5));
        grid.SetRowHeightAll(kRowHeight);
        grid.SetColumnWidthAll(kColWidth);
        grid.ResetScrollBars();
        ardeno::PumpMessages();
        host.notes.clear();
    }
    void TearDown() override
    {
        ardeno::SetModalHook({});
        if (CWnd::GetCapture()) ReleaseCapture();
    }

    // A point inside a cell, `dx`, `dy` pixels from its top-left corner (the view unscrolled).
    static CPoint At(int row, int col, int dx = kColWidth / 2, int dy = kRowHeight / 2)
    {
        return CPoint(col * kColWidth + dx, row * kRowHeight + dy);
    }

    // Window messages, as the platform delivers them.
    void Send(UINT message, CPoint p, UINT flags = 0)
    {
        grid.SendMessage(message, flags, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    }
    void Press(CPoint p, UINT flags = 0) { Send(WM_LBUTTONDOWN, p, MK_LBUTTON | flags); }
    void Drag(CPoint p, UINT flags = 0) { Send(WM_MOUSEMOVE, p, MK_LBUTTON | flags); }
    void Hover(CPoint p) { Send(WM_MOUSEMOVE, p, 0); }
    void Release(CPoint p, UINT flags = 0) { Send(WM_LBUTTONUP, p, flags); }
    void Click(CPoint p, UINT flags = 0)
    {
        Press(p, flags);
        Release(p, flags);
    }

    // Qt events on the grid's widget (client coordinates), with modifiers.
    void QtMouse(QEvent::Type type, CPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* widget = testinput::WidgetOf(grid);
        const QPoint local = QPoint(p.x, p.y) + grid.GetSafeHwnd()->ClientOrigin();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const QPoint global = widget->mapToGlobal(local);
        QMouseEvent e(type, QPointF(local), QPointF(global), button, buttons, mods);
        QCoreApplication::sendEvent(widget, &e);
    }
    void QtKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString())
    {
        QWidget* widget = testinput::WidgetOf(grid);
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(widget, &release);
        // The toolkit takes its key state from key presses: one without modifiers (and without a
        // key the grid knows) leaves no modifier held for the next test.
        if (mods != Qt::NoModifier) {
            QKeyEvent clean(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &clean);
        }
    }

    // The auto-scroll reads where the pointer is. On a display that is the real pointer, which a
    // test can move but not hold a button down with (the display would report moves without it).
    static bool PointerFollowsEvents() { return ardeno::IsHeadless(); }

    bool Notified(int code) const
    {
        for (const auto& n : host.notes)
            if (n.code == code) return true;
        return false;
    }

    NotifyHost host;
    RecordingGrid grid{20, 6, 1, 1};
};
