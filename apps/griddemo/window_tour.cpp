/*
 * Runs the demo window either for a person, until it is closed, or as a tour that checks itself.
 * The tour's steps are queued first, then run one at a time from timers inside the event loop. A
 * failed check is printed and counted and the tour goes on; the count decides the return value.
 * Steps build on each other, so their order matters: undo, for instance, needs the edit made by
 * the step before it.
 */
#include "window_tour.h"

#include "demo_window.h"
#include "member_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace griddemo {

namespace {

// Pause between steps, so the window can settle; the start and the answer to a dialog wait twice
// as long, 600 ms.
constexpr int kStepMs = 300;

class Tour {
public:
    Tour(DemoWindow& window, std::string outDir) : m_window(window), m_outDir(std::move(outDir)) {}

    void Add(std::function<void()> step) { m_steps.push_back(std::move(step)); }
    void Start() { QTimer::singleShot(kStepMs * 2, &m_window, [this] { Next(); }); }
    int Failures() const { return m_failures; }

    // The screen around the window (menus and dialogs open over it), as a person sees it.
    void Shot(const char* name)
    {
        QApplication::processEvents();
        // A frame of 800 x 600 at (100, 100) is grabbed as 840 x 640 from (80, 80).
        const QRect area = m_window.frameGeometry().adjusted(-20, -20, 20, 20);
        // Window 0 stands for the whole screen, so popups and dialogs over the area are in the
        // picture; a grab of the widget alone would leave them out.
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        const std::string path = m_outDir + "/" + name;
        if (screen.save(QString::fromStdString(path), "PNG")) std::printf("screenshot %s\n", path.c_str());
        else Fail(std::string("cannot write ") + path);
    }

    void Expect(bool ok, const std::string& what)
    {
        if (!ok) Fail(what);
    }

    // A modal window that the next step opens is answered once it shows: shot, then `answer`.
    void WhenModalShows(const char* shot, std::function<void(QWidget*)> answer)
    {
        // Armed before the dialog exists, because a modal dialog can hold up the step that opens
        // it; the timer still fires inside the dialog's own event loop.
        QTimer::singleShot(kStepMs * 2, &m_window, [this, shot, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                Fail(std::string("no dialog showed for ") + shot);
                return;
            }
            Shot(shot);
            answer(modal);
        });
    }

private:
    void Fail(const std::string& what)
    {
        std::fprintf(stderr, "griddemo tour: %s\n", what.c_str());
        ++m_failures;
    }

    void Next()
    {
        // Closing the last window ends the event loop by Qt's default, which lets TourDemoWindow
        // return.
        if (m_next >= m_steps.size()) {
            m_window.close();
            return;
        }
        // The next timer starts only after the step returns, so a step held up by a dialog is not
        // overtaken by the one after it.
        m_steps[m_next++]();
        QTimer::singleShot(kStepMs, &m_window, [this] { Next(); });
    }

    DemoWindow& m_window;
    std::string m_outDir;
    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
    int m_failures = 0;
};

// Keys as a person types them: each goes to the widget that has the keyboard focus then.
void Type(const QString& text, bool enter)
{
    for (const QChar c : text) {
        // Looked up again for each character: the first one can open an editor that takes the
        // focus, and the rest must go there.
        QWidget* target = QApplication::focusWidget();
        if (!target) return;
        // The key code is 0 and only the text carries the character, so receivers must go by the
        // text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }
    if (enter) {
        QWidget* target = QApplication::focusWidget();
        if (!target) return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }
}

void FocusCell(CGridCtrl& grid, int row, int col)
{
    QWidget* widget = ardeno::WidgetOf(&grid);
    // Keyboard focus counts only in the active window, so the window is activated first; the
    // events processed at the end let both take effect before Type asks for the focus widget.
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    grid.SetFocusCell(row, col);
    grid.SetSelectedRange(row, col, row, col);
    QApplication::processEvents();
}

// The dialog's default button, as Enter presses it.
void PressDefault(QWidget* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isDefault()) {
            button->click();
            return;
        }
    }
    // No button is marked as default: the dialog is still ended, so that its modal loop returns
    // and the tour can go on.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (box->defaultButton()) box->defaultButton()->click();
        else box->accept();
    } else if (auto* plain = qobject_cast<QDialog*>(dialog)) {
        plain->reject();
    }
}

CString Text(CGridCtrl& grid, int row, int col) { return grid.GetItemText(row, col); }

} // namespace

int RunDemoWindow()
{
    DemoWindow window;
    window.show();
    // The sortable member list in a window of its own beside the demo window.
    MemberList members;
    members.Open(window.frameGeometry().right() + 20, window.frameGeometry().top());
    std::printf("demo window open; close it to end the demo\n");
    return QApplication::exec();
}

int TourDemoWindow(const std::string& outDir)
{
    DemoWindow window;
    window.show();
    Tour tour(window, outDir);
    CGridCtrl& showcase = window.Showcase();

    tour.Add([&] { tour.Shot("demo-window.png"); });
    tour.Add([&] {
        window.menuBar()->setActiveAction(window.EditMenu()->menuAction());
        QApplication::processEvents();
        tour.Expect(window.EditMenu()->isVisible(), "the Edit menu did not open");
        tour.Shot("demo-edit-menu.png");
        // An open popup would take the input meant for later steps.
        window.EditMenu()->hide();
        window.menuBar()->setActiveAction(nullptr);
    });
    // Typing over the plain edit cell opens its editor with the first character; Enter takes it.
    tour.Add([&] {
        FocusCell(showcase, 2, 1);
        Type(QStringLiteral("steel"), false);
        tour.Shot("demo-editing.png");
        Type(QString(), true);
        tour.Expect(Text(showcase, 2, 1) == "steel", "typing did not change the cell (it holds \"" + Text(showcase, 2, 1).Str() + "\")");
    });
    tour.Add([&] {
        window.Action("undo")->trigger();
        QApplication::processEvents();
        tour.Expect(Text(showcase, 2, 1) == "plain text", "Edit > Undo did not take the edit back");
        window.Action("redo")->trigger();
        tour.Expect(Text(showcase, 2, 1) == "steel", "Edit > Redo did not make the edit again");
    });
    tour.Add([&] {
        FocusCell(showcase, 2, 1);
        tour.WhenModalShows("demo-find.png", [](QWidget* dialog) {
            if (QLineEdit* what = dialog->findChild<QLineEdit*>()) what->setText(QStringLiteral("slider"));
            PressDefault(dialog);
        });
        window.Action("find")->trigger();
        // Had the search moved nothing, the focus would still be on (2, 1), which holds "steel",
        // and the check below would fail.
        const CCellID found = showcase.GetFocusCell();
        tour.Expect(found.IsValid() && Text(showcase, found.row, found.col) == "slider", "Edit > Find did not reach \"slider\"");
        tour.Shot("demo-found.png");
    });
    // The bound grid: a value outside its limits is refused, one inside reaches the variable.
    tour.Add([&] {
        // The tab is switched first, since a hidden widget cannot take the keyboard focus.
        window.Tabs()->setCurrentIndex(1);
        FocusCell(window.Bound(), 3, 1);
        Type(QStringLiteral("600"), true);
        // 12.5 is the load from before the typing, so this shows that 600 left the variable as it
        // was.
        tour.Expect(window.Inputs().loadKnPerM == 12.5, "a load of 600 passed its limit of 500");
        tour.Expect(window.StatusText().startsWith(QStringLiteral("Refused: ")), "a refused load was not said");
        tour.Shot("demo-limit.png");
    });
    tour.Add([&] {
        FocusCell(window.Bound(), 3, 1);
        Type(QStringLiteral("40"), true);
        tour.Expect(window.Inputs().loadKnPerM == 40, "a load of 40 did not reach its variable");
        tour.Shot("demo-bound.png");
    });
    tour.Add([&] {
        window.Action("bartip")->trigger();
        QApplication::processEvents();
    });
    // A step of its own gives the tooltip a further 300 ms to appear.
    tour.Add([&] { tour.Shot("demo-tooltip.png"); });
    tour.Start();
    QApplication::exec();
    return tour.Failures() == 0 ? 0 : 1;
}

} // namespace griddemo
