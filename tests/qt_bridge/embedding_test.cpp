// Framework windows inside a Qt host's widgets: created as children of a host widget, taken by
// layouts, splitters, tab and dock widgets, resized with them, telling the host through its
// handler, in the host's focus chain, and gone with the host's widget.
#include <ardeno/gridctrl.h>
#include <ardeno/qt.h>

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT kGridId = 100;

// The test program has no QApplication of its own: the library's stands in for the host's.
class Embedding : public ::testing::Test {
protected:
    void SetUp() override { ardeno::EnsureApplication(); }
};

// A host main window whose grid sits wherever `place` puts its widget.
// The grid notifies while it is destroyed: what its handler records outlives it.
struct Host {
    std::vector<UINT> codes;
    std::vector<CCellID> cells;
    QMainWindow main;
    ardeno::CWidgetWnd wnd;
    CGridCtrl grid{10, 4, 1, 1};

    explicit Host(const std::function<void(Host&, QWidget*)>& place)
    {
        main.resize(500, 400);
        EXPECT_TRUE(wnd.AttachWidget(&main));
        wnd.SetNotifyHandler([this](NMHDR* header, LRESULT*) {
            codes.push_back(header->code);
            const auto* cell = reinterpret_cast<NM_GRIDCELL*>(header);
            cells.emplace_back(cell->iRow, cell->iColumn);
            return FALSE;
        });
        EXPECT_TRUE(grid.Create(CRect(0, 0, 200, 100), &wnd, kGridId));
        place(*this, ardeno::WidgetOf(&grid));
        main.show();
        ardeno::PumpMessages();
    }
};

CSize ClientSize(CWnd& wnd)
{
    CRect r;
    wnd.GetClientRect(&r);
    return CSize(r.Width(), r.Height());
}

TEST_F(Embedding, GridSitsInEveryKindOfContainerAndTellsTheHost)
{
    struct Case {
        const char* name;
        std::function<void(Host&, QWidget*)> place;
    };
    const Case cases[] = {
        {"central widget", [](Host& h, QWidget* grid) { h.main.setCentralWidget(grid); }},
        {"layout",
         [](Host& h, QWidget* grid) {
             auto* page = new QWidget;
             auto* layout = new QVBoxLayout(page);
             layout->addWidget(new QLineEdit);
             layout->addWidget(grid, 1);
             h.main.setCentralWidget(page);
         }},
        {"splitter",
         [](Host& h, QWidget* grid) {
             auto* splitter = new QSplitter;
             splitter->addWidget(new QLineEdit);
             splitter->addWidget(grid);
             h.main.setCentralWidget(splitter);
         }},
        {"tab widget",
         [](Host& h, QWidget* grid) {
             auto* tabs = new QTabWidget;
             tabs->addTab(grid, QStringLiteral("Grid"));
             tabs->addTab(new QLineEdit, QStringLiteral("Other"));
             h.main.setCentralWidget(tabs);
         }},
        {"dock widget",
         [](Host& h, QWidget* grid) {
             h.main.setCentralWidget(new QLineEdit);
             auto* dock = new QDockWidget(QStringLiteral("Grid"), &h.main);
             dock->setWidget(grid);
             h.main.addDockWidget(Qt::LeftDockWidgetArea, dock);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host(c.place);
        QWidget* widget = ardeno::WidgetOf(&host.grid);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(ardeno::WndOf(widget), &host.grid);
        EXPECT_EQ(widget->window(), &host.main);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(host.grid.GetParent(), &host.wnd);

        // The container decides the size; the window's client area follows.
        const CSize before = ClientSize(host.grid);
        EXPECT_GT(before.cx, 0);
        host.main.resize(800, 650);
        ardeno::PumpMessages();
        const CSize after = ClientSize(host.grid);
        EXPECT_GT(after.cx + after.cy, before.cx + before.cy);

        host.grid.SetFocusCell(3, 2);
        const auto changed = std::find(host.codes.begin(), host.codes.end(), GVN_FOCUSCHANGED);
        ASSERT_NE(changed, host.codes.end());
        EXPECT_EQ(host.cells[static_cast<size_t>(changed - host.codes.begin())], CCellID(3, 2));
    }
}

// Sends a key press and release to the widget that has the keyboard, as the application does.
void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
    ardeno::PumpMessages();
}

// A window that takes Tab or lets the host move on, and records its keys and focus.
class KeyWindow : public CWnd {
public:
    bool wantsTab = false;
    std::vector<std::string> log;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETDLGCODE) return wantsTab ? (DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB) : 0;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void OnKeyDown(UINT key, UINT, UINT) override { log.push_back("key " + std::to_string(key)); }
    void OnChar(UINT ch, UINT, UINT) override { log.push_back("char " + std::to_string(ch)); }
    void OnSetFocus(CWnd*) override { log.push_back("setfocus"); }
    void OnKillFocus(CWnd*) override { log.push_back("killfocus"); }
};

TEST_F(Embedding, TabChainAndKeyboardAsForANativeWidget)
{
    for (const bool wantsTab : {false, true}) {
        SCOPED_TRACE(wantsTab ? "window takes Tab" : "window leaves Tab to the host");
        QWidget page;
        ardeno::CWidgetWnd wnd(&page);
        auto* layout = new QVBoxLayout(&page);
        auto* before = new QLineEdit(&page);
        layout->addWidget(before);
        KeyWindow window;
        window.wantsTab = wantsTab;
        ASSERT_TRUE(window.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                                    CRect(0, 0, 100, 60), &wnd, 7));
        layout->addWidget(ardeno::WidgetOf(&window));
        auto* after = new QLineEdit(&page);
        layout->addWidget(after);
        page.show();
        page.activateWindow();
        // On a real display the window becomes active when the server says so, not at once.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        before->setFocus();
        ardeno::PumpMessages();
        ASSERT_EQ(QApplication::focusWidget(), before);

        PressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ardeno::WidgetOf(&window));
        EXPECT_EQ(CWnd::GetFocus(), &window);
        ASSERT_FALSE(window.log.empty());
        EXPECT_EQ(window.log.back(), "setfocus");

        window.log.clear();
        PressKey(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        EXPECT_EQ(window.log, (std::vector<std::string>{"key 65", "char 97"}));

        window.log.clear();
        PressKey(Qt::Key_Tab);
        if (wantsTab) {
            EXPECT_EQ(window.log, (std::vector<std::string>{"key 9"}));
            EXPECT_EQ(QApplication::focusWidget(), ardeno::WidgetOf(&window));
        } else {
            EXPECT_EQ(QApplication::focusWidget(), after);
            EXPECT_EQ(window.log, (std::vector<std::string>{"killfocus"}));
            PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), ardeno::WidgetOf(&window));
        }
    }
}

TEST_F(Embedding, WindowGoesWithTheHostWidgetAndTheWidgetStaysWithoutIt)
{
    // The host deletes its widget first: the framework windows in it are destroyed.
    auto page = std::make_unique<QWidget>();
    ardeno::CWidgetWnd wnd(page.get());
    CGridCtrl grid(3, 3);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 100, 80), &wnd, 1));
    EXPECT_EQ(ardeno::WidgetOf(&grid)->parentWidget(), page.get());
    page.reset();
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    EXPECT_EQ(grid.GetSafeHwnd(), nullptr);
    EXPECT_EQ(wnd.GetWidget(), nullptr);

    // The framework window goes first: the host's widget stays, and can be taken again.
    QWidget other;
    {
        ardeno::CWidgetWnd first(&other);
        EXPECT_EQ(ardeno::WndOf(&other), &first);
        ardeno::CWidgetWnd second;
        EXPECT_FALSE(second.AttachWidget(&other)); // one framework window per widget
        EXPECT_FALSE(second.AttachWidget(nullptr));
    }
    EXPECT_EQ(ardeno::WndOf(&other), nullptr);
    ardeno::CWidgetWnd again;
    EXPECT_TRUE(again.AttachWidget(&other));
    EXPECT_EQ(again.GetWidget(), &other);

    // Messages posted to the host's window and its timers reach the framework window.
    struct Counting : ardeno::CWidgetWnd {
        int posted = 0;
        int ticks = 0;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_USER + 1) ++posted;
            return CWidgetWnd::WindowProc(message, wParam, lParam);
        }
        void OnTimer(UINT_PTR id) override
        {
            ++ticks;
            KillTimer(id);
        }
    };
    QWidget third;
    Counting counting;
    ASSERT_TRUE(counting.AttachWidget(&third));
    EXPECT_TRUE(counting.PostMessage(WM_USER + 1, 0, 0));
    counting.SetTimer(5, 1, nullptr);
    ardeno::PumpMessages(30);
    EXPECT_EQ(counting.posted, 1);
    EXPECT_EQ(counting.ticks, 1);
}

} // namespace
