// A Qt main window with a grid in its centre, a toolbar and a status line that follows the
// grid's focus cell through the grid's notifications.
//
//   qt-host                      runs the window
//   qt-host --screenshot FILE    shows it, drives it once as a user would (the toolbar's
//                                "Next row" button), saves a picture of the window and exits:
//                                0 when the status line showed the new focus cell
#include <ardeno/gridctrl.h>
#include <ardeno/qt.h>

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>

namespace {

// Given to the grid at Create and compared in OnGridNotify to recognise its notifications.
constexpr UINT kGridId = 1001;

// The window joins two worlds: m_host wraps the Qt window as the grid's parent, and the grid's own
// widget becomes the central widget. Toolbar actions only move the focus cell or add a row; the
// status text follows through m_host's handler, OnGridNotify and ShowFocus.
class MainWindow : public QMainWindow {
public:
    MainWindow()
    {
        setWindowTitle(QStringLiteral("ardeno in a Qt main window"));
        resize(640, 420);
        // The status line exists before the grid, which notifies from its first focus cell on.
        m_status = new QLabel(this);
        statusBar()->addWidget(m_status, 1);
        // m_host is the parent passed to Create, so it gets its widget and its handler first.
        m_host.AttachWidget(this);
        m_host.SetNotifyHandler([this](NMHDR* header, LRESULT*) { return OnGridNotify(*header); });

        m_grid.Create(CRect(0, 0, 600, 300), &m_host, kGridId);
        CFont font;
        font.CreateStockObject(DEFAULT_GUI_FONT);
        m_grid.SetFont(&font);
        FillGrid();
        // QMainWindow takes ownership of this widget, while m_grid stays a member. Members are
        // destroyed before the QMainWindow base, so the grid object goes before Qt deletes the
        // remaining children.
        setCentralWidget(ardeno::WidgetOf(&m_grid));

        QToolBar* tools = addToolBar(QStringLiteral("Grid"));
        m_nextRow = tools->addAction(QStringLiteral("Next row"), this, [this] { MoveFocus(1, 0); });
        tools->addAction(QStringLiteral("Next column"), this, [this] { MoveFocus(0, 1); });
        tools->addAction(QStringLiteral("Add row"), this, [this] {
            const int row = m_grid.InsertRow(ardeno::FromQString(QStringLiteral("New")));
            m_grid.SetFocusCell(row, 1);
            m_grid.Invalidate();
        });

        // Sets the first status text directly, whatever was notified during the fill.
        ShowFocus(m_grid.GetFocusCell());
    }

    QToolButton* NextRowButton() const
    {
        // The toolbar makes its own button for an action, so the button is found by the action it
        // carries. The result is null when there is none, and callers must check.
        const auto buttons = findChildren<QToolButton*>();
        for (QToolButton* button : buttons)
            if (button->defaultAction() == m_nextRow) return button;
        return nullptr;
    }
    QString StatusText() const { return m_status->text(); }
    CGridCtrl& Grid() { return m_grid; }

private:
    void FillGrid()
    {
        const QStringList heads{QStringLiteral("품목 Item"), QStringLiteral("Qty"), QStringLiteral("Price"),
                                QStringLiteral("Note")};
        const QStringList items{QStringLiteral("철근 D13"), QStringLiteral("Concrete 24 MPa"),
                                QStringLiteral("Formwork"), QStringLiteral("Rebar ties"),
                                QStringLiteral("Anchor bolts"), QStringLiteral("거푸집")};
        // One extra row holds the headings and one extra column the row numbers: six items and
        // four headings give 7 x 5. The sizes come first so that the r + 1 and c + 1 indexes below
        // exist.
        m_grid.SetRowCount(static_cast<int>(items.size()) + 1);
        m_grid.SetColumnCount(static_cast<int>(heads.size()) + 1);
        m_grid.SetFixedRowCount(1);
        m_grid.SetFixedColumnCount(1);
        for (int c = 0; c < heads.size(); ++c) m_grid.SetItemText(0, c + 1, ardeno::FromQString(heads[c]));
        for (int r = 0; r < items.size(); ++r) {
            m_grid.SetItemText(r + 1, 0, ardeno::FromQString(QString::number(r + 1)));
            m_grid.SetItemText(r + 1, 1, ardeno::FromQString(items[r]));
            m_grid.SetItemText(r + 1, 2, ardeno::FromQString(QString::number(12 * (r + 1))));
            m_grid.SetItemText(r + 1, 3, ardeno::FromQString(QString::asprintf("%d.50", 3 + r)));
            m_grid.SetItemText(r + 1, 4, ardeno::FromQString(r % 2 ? QStringLiteral("1,25 per m") : QString()));
        }
        // Comes after the texts, which the column widths depend on.
        m_grid.AutoSizeColumns();
        // The screenshot run relies on this start: one "Next row" must lead to row 2, column 1.
        m_grid.SetFocusCell(1, 1);
    }

    void MoveFocus(int rows, int cols)
    {
        const CCellID focus = m_grid.GetFocusCell();
        // A negative focus row counts as 0 before the step, and the last row is the limit: in 7
        // rows, 6 + 1 stays 6. The lower bound is applied before the step, so steps should be 0 or
        // more, as the toolbar's are.
        const int row = std::min(std::max(focus.row, 0) + rows, m_grid.GetRowCount() - 1);
        const int col = std::min(std::max(focus.col, 0) + cols, m_grid.GetColumnCount() - 1);
        m_grid.SetFocusCell(row, col);
        m_grid.Invalidate();
    }

    BOOL OnGridNotify(const NMHDR& header)
    {
        // Must precede the cast below, which holds only for a header that begins an NM_GRIDCELL.
        if (header.idFrom != kGridId) return FALSE;
        const auto& cell = reinterpret_cast<const NM_GRIDCELL&>(header);
        switch (header.code) {
        case GVN_FOCUSCHANGED: ShowFocus(CCellID(cell.iRow, cell.iColumn)); break;
        case GVN_CELLCHANGED:
            m_status->setText(QStringLiteral("Changed row %1, column %2").arg(cell.iRow).arg(cell.iColumn));
            break;
        default: break;
        }
        return FALSE;
    }

    void ShowFocus(const CCellID& cell)
    {
        // Checked first, so GetItemText is not asked for a cell that does not exist.
        if (!cell.IsValid()) {
            m_status->setText(QStringLiteral("No focus cell"));
            return;
        }
        const QString text = ardeno::ToQString(m_grid.GetItemText(cell.row, cell.col));
        m_status->setText(QStringLiteral("Row %1, column %2: %3").arg(cell.row).arg(cell.col).arg(text));
    }

    // The grid tells the handler while it is destroyed: the status line and the host outlive it.
    QAction* m_nextRow = nullptr;
    QLabel* m_status = nullptr;
    ardeno::CWidgetWnd m_host;
    CGridCtrl m_grid;
};

// A press and release of the left button in the middle of a widget.
void Click(QWidget* widget)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(centre);
    // The buttons argument is the state after the event: left is down after the press, and none
    // after the release.
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so events on the stack will do, and the button has handled both
    // when Click returns.
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Save a picture and exit."),
                                        QStringLiteral("file"));
    options.addOption(screenshot);
    // Ends the program itself for --help or an unknown option, before a window is made.
    options.process(app);

    MainWindow window;
    window.show();
    if (!options.isSet(screenshot)) return app.exec();

    // Stays 1 if the event loop ends before the timer has run, for example when the window is
    // closed early.
    int result = 1;
    // The lambda holds references to main's locals; they remain valid because it runs inside the
    // app.exec() below.
    QTimer::singleShot(300, &window, [&] {
        QToolButton* next = window.NextRowButton();
        // Without a button nothing is clicked, the status stays on row 1 and the run fails the
        // comparison.
        if (next) Click(next);
        QCoreApplication::processEvents();
        // The cell text is read from the grid, not from the status line, so the check covers both
        // position and content: "Row 2, column 1: Concrete 24 MPa".
        const QString expected = QStringLiteral("Row 2, column 1: ") + ardeno::ToQString(window.Grid().GetItemText(2, 1));
        const bool followed = window.StatusText() == expected;
        const bool saved = window.grab().save(options.value(screenshot), "PNG");
        std::printf("status line: %s\n", window.StatusText().toUtf8().constData());
        if (!followed) std::fprintf(stderr, "qt-host: the status line did not follow the focus (wanted \"%s\")\n",
                                    expected.toUtf8().constData());
        if (!saved) std::fprintf(stderr, "qt-host: cannot write %s\n", options.value(screenshot).toUtf8().constData());
        // Success needs both the right status text and a written picture.
        result = followed && saved ? 0 : 1;
        app.quit();
    });
    app.exec();
    return result;
}
