/*
 * Runs the demo's main window: two grids on tabs, menus that act on them, and a status line that
 * reports what happened. Both grids are children of m_host, whose notify handler passes their
 * messages to OnGridNotify; there an edit in the bound grid goes back into m_inputs, and an edit
 * in the showcase is only reported. Menu commands pick their grid through CurrentGrid when they
 * run, while opening and saving go through AskPath and choose the file format by extension. The
 * code counts on the tab order set in the constructor: index 0 is the showcase, index 1 the bound
 * grid.
 */
#include "demo_window.h"

#include "grid_files.h"
#include "showcase.h"
#include "tip_showcase.h"

#include <ardeno/calcmessages.h>
#include <ardeno/platform/modal.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <cctype>

namespace griddemo {

namespace {

// The grids' child ids come back as idFrom in notifications, which is how OnGridNotify tells the
// two apart, so they must differ.
constexpr UINT kShowcaseId = 1;
constexpr UINT kBoundId = 2;
// Pairs of label and pattern separated by bars, with a double bar closing the list.
constexpr char kGridFilter[] = "Grid files (*.gri;*.grid)|*.gri;*.grid|All files (*.*)|*.*||";

// Chooses between the archive and the grid text format by extension, ignoring case: "a.GRID" is an
// archive, "a.gri" is not. The size test also keeps compare from starting before the string and
// leaves a bare ".grid" as text.
bool IsArchivePath(const std::string& path)
{
    std::string lower = path;
    // The parameter is unsigned char because tolower is undefined for negative values, which bytes
    // above 127 become where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.size() > 5 && lower.compare(lower.size() - 5, 5, ".grid") == 0;
}

// Asks for a file name through the library's dialog runner, so a test can answer for the user.
std::string AskPath(ardeno::ModalKind kind, const char* caption)
{
    ardeno::ModalRequest request;
    request.kind = kind;
    request.caption = caption;
    request.text = kGridFilter;
    request.style = kind == ardeno::ModalKind::FileSave ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST;
    // Cancelling gives an empty string, which both callers take as "do nothing".
    if (ardeno::RunModal(request) != IDOK) return std::string();
    return request.path.Str();
}

} // namespace

DemoWindow::DemoWindow()
{
    setWindowTitle(QStringLiteral("ardeno demo"));
    // The window shows formula values; the evaluator's diagnostics on standard output would only
    // scroll past.
    ardeno::EnableCalcMessages(false);
    resize(900, 640);
    // The label must exist before the grids: their notifications end in ShowStatus, which writes
    // to it without a null check.
    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);
    // The host is attached and given its handler before the grids are created, because it is their
    // parent and receives their notifications.
    m_host.AttachWidget(this);
    m_host.SetNotifyHandler([this](NMHDR* header, LRESULT*) { return OnGridNotify(*header); });

    CFont font;
    font.CreateStockObject(DEFAULT_GUI_FONT);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL;
    m_showcase.Create(CRect(0, 0, 860, 560), &m_host, kShowcaseId, style);
    m_showcase.SetFont(&font);
    BuildShowcase(m_showcase);
    // The cells show their own colours, not the editable and read-only tints.
    m_showcase.SetCellColorAuto(FALSE);
    m_showcase.SetTextBkColor(RGB(255, 255, 255));
    // Row 2, column 1 is the first sample cell, below the two header rows and right of the fixed
    // name column.
    m_showcase.SetFocusCell(2, 1);

    m_bound.Create(CRect(0, 0, 860, 560), &m_host, kBoundId, style);
    m_bound.SetFont(&font);
    BindInputs(m_bound, m_inputs);

    m_tabs = new QTabWidget(this);
    // The order of these two calls fixes the tab indexes that CurrentGrid, ShowBarTip, OpenFile
    // and the handler below rely on.
    m_tabs->addTab(ardeno::WidgetOf(&m_showcase), QStringLiteral("Cell types"));
    m_tabs->addTab(ardeno::WidgetOf(&m_bound), QStringLiteral("Bound variables"));
    setCentralWidget(m_tabs);
    // Connected after both pages are in, since adding the first page already changes the current
    // index and would call the handler.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        ShowStatus(index == 1 ? QString::fromStdString(DescribeInputs(m_inputs)) : QStringLiteral("Cell types"));
    });
    BuildMenus();
    ShowStatus(QStringLiteral("Double-click a cell or type to edit it; Edit > Undo takes an edit back"));
}

// The members go first, in reverse order of declaration, and the base class deletes the child
// widgets afterwards. The label behind m_status therefore still exists while the grids are torn
// down.
DemoWindow::~DemoWindow() = default;

void DemoWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    QApplication::quit();
}

void DemoWindow::BuildMenus()
{
    // Adds one menu entry. The name becomes the object name by which Action() finds the entry, and
    // passing the window as context ends the connection when the window goes.
    const auto add = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& keys, auto run) {
        QAction* action = menu->addAction(text, this, run);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // The grid handles its own keys while it has the focus; the menu's shortcuts serve the
        // rest of the window.
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, "open", QStringLiteral("&Open..."), QKeySequence::Open, [this] { OpenFile(); });
    add(file, "save", QStringLiteral("&Save..."), QKeySequence::Save, [this] { SaveFile(); });
    file->addSeparator();
    // CurrentGrid is asked when the command runs, not when the menu is built, so one entry serves
    // both tabs.
    add(file, "print", QStringLiteral("&Print..."), QKeySequence::Print, [this] { CurrentGrid().Print(TRUE); });
    add(file, "preview", QStringLiteral("Print pre&view"), QKeySequence(), [this] { CurrentGrid().PrintPreview(); });
    file->addSeparator();
    add(file, "quit", QStringLiteral("&Quit"), QKeySequence::Quit, [this] { close(); });

    m_editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    add(m_editMenu, "undo", QStringLiteral("&Undo"), QKeySequence::Undo, [this] { CurrentGrid().OnUnDo(); });
    add(m_editMenu, "redo", QStringLiteral("&Redo"), QKeySequence::Redo, [this] { CurrentGrid().OnReDo(); });
    m_editMenu->addSeparator();
    add(m_editMenu, "copy", QStringLiteral("&Copy"), QKeySequence::Copy, [this] { CurrentGrid().OnEditCopy(); });
    add(m_editMenu, "paste", QStringLiteral("&Paste"), QKeySequence::Paste, [this] { CurrentGrid().OnEditPaste(); });
    m_editMenu->addSeparator();
    add(m_editMenu, "find", QStringLiteral("&Find..."), QKeySequence::Find, [this] { CurrentGrid().OnEditFind(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    add(help, "bartip", QStringLiteral("&Bar table tip"), QKeySequence(Qt::Key_F1), [this] { ShowBarTip(); });
}

// The rich tooltip (a table on a gradient, with a link) at the bound grid's bar size cell; it
// stays until a click or a key.
void DemoWindow::ShowBarTip()
{
    // The tab comes to the front first, so that the cell is on screen when its position is taken.
    m_tabs->setCurrentIndex(1);
    CRect cell;
    // Row 5, column 1 is where BindInputs puts the bar diameter; moving that row means changing
    // this call too.
    m_bound.GetCellRect(5, 1, &cell);
    // Anchors the tip at the middle of the cell's lower edge: a cell from x 200 to 300 gives x
    // 250.
    CPoint point(cell.left + cell.Width() / 2, cell.bottom);
    m_bound.ClientToScreen(&point);
    ShowTipShowcase(m_tip, m_host, point);
}

// Gives null for a name that BuildMenus did not set.
QAction* DemoWindow::Action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

QString DemoWindow::StatusText() const { return m_status->text(); }

CGridCtrl& DemoWindow::CurrentGrid()
{
    if (m_tabs->currentIndex() == 1) return m_bound;
    return m_showcase;
}

void DemoWindow::OpenFile()
{
    const std::string path = AskPath(ardeno::ModalKind::FileOpen, "Open a grid");
    if (path.empty()) return;
    // The file is loaded into the showcase, so its tab is brought to the front whichever one was
    // showing.
    m_tabs->setCurrentIndex(0);
    const bool loaded = IsArchivePath(path) ? LoadArchive(m_showcase, path) : m_showcase.Load(path.c_str());
    // Runs after a failed load as well, because reading works directly on the grid and may have
    // changed part of it before failing.
    m_showcase.ResetScrollBars();
    m_showcase.Invalidate();
    if (loaded) m_path = path;
    ShowStatus(QString::fromStdString((loaded ? "Opened " : "Cannot open ") + path));
}

void DemoWindow::SaveFile()
{
    const std::string path = AskPath(ardeno::ModalKind::FileSave, "Save the grid");
    if (path.empty()) return;
    const bool saved = IsArchivePath(path) ? SaveArchive(m_showcase, path) : m_showcase.Save(path.c_str());
    ShowStatus(QString::fromStdString((saved ? "Saved " : "Cannot save ") + path));
}

BOOL DemoWindow::OnGridNotify(const NMHDR& header)
{
    // The cast holds only for messages that carry an NM_GRIDCELL, which begins with the NMHDR; the
    // cell fields are therefore read only after the code has been checked.
    const auto& cell = reinterpret_cast<const NM_GRIDCELL&>(header);
    if (header.code != GVN_CELLCHANGED && header.code != GVN_CHECKCLICK) return FALSE;
    if (header.idFrom == kBoundId) {
        // The cell's text goes back into its variable; a value outside its limits is refused
        // with a message and the cell shows the variable again.
        const CString hintBefore = m_bound.GetLastHint();
        // Direction 1 takes the cells into the variables, the reverse of the UpdateData(0) in
        // BindInputs. A refusal is recognised below by the last hint having changed during this
        // call.
        m_bound.UpdateData(1);
        const CString hint = m_bound.GetLastHint();
        if (hint != hintBefore) ShowStatus(QStringLiteral("Refused: ") + ardeno::ToQString(hint));
        else ShowStatus(QString::fromStdString(DescribeInputs(m_inputs)));
    } else if (header.idFrom == kShowcaseId && cell.iRow >= 0) {
        ShowStatus(QStringLiteral("Changed row %1, column %2: %3")
                       .arg(cell.iRow)
                       .arg(cell.iColumn)
                       .arg(ardeno::ToQString(m_showcase.GetItemText(cell.iRow, cell.iColumn))));
    }
    return FALSE;
}

void DemoWindow::ShowStatus(const QString& text) { m_status->setText(text); }

} // namespace griddemo
