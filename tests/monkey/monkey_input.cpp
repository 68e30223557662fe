/*
 * Turns a seeded random sequence into actions on the grid and returns a description of each one.
 * RandomStep draws the kind of action, runs the matching method and then pumps messages, so that
 * the caller sees the settled grid. Mouse and wheel events go to the grid's widget, keys go to
 * whatever has the focus, and Command calls the grid's methods directly. Answer draws from the
 * same generator as the gestures, so adding, removing or reordering a draw changes what follows
 * for a given seed.
 */
#include "monkey/monkey_input.h"

#include <ardeno/platform/codepage.h>

#include "platform/qt/wnd_peer.h"
#include "support/qt_input.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <sstream>
#include <vector>

namespace monkey {
namespace {

// The grid stays small enough for a check of every cell after every step.
constexpr int kMaxRows = 40;
// Both limits steer choices: Command deletes instead of inserting once a count reaches its limit,
// and Answer says no to yes-no questions once a count is past it.
constexpr int kMaxCols = 14;

std::string At(CPoint p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// Click passes 0 to 3, and both 0 and 3 mean no modifier, so half of the clicks are plain.
Qt::KeyboardModifiers Modifiers(int pick)
{
    switch (pick) {
    case 1: return Qt::ShiftModifier;
    case 2: return Qt::ControlModifier;
    default: return Qt::NoModifier;
    }
}

// In Qt, button is the one that caused the event and buttons are those held after it. A press
// therefore names the button twice, a release leaves buttons empty, and a move during a drag names
// it in buttons only.
void SendMouse(CGridCtrl& grid, QEvent::Type type, CPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods)
{
    QWidget* widget = testinput::WidgetOf(grid);
    if (!widget) return;
    // The point is in client coordinates of the grid; the client origin shifts it into the
    // widget's own.
    const QPoint local = QPoint(p.x, p.y) + grid.GetSafeHwnd()->ClientOrigin();
    QMouseEvent e(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, buttons, mods);
    QCoreApplication::sendEvent(widget, &e);
}

} // namespace

// For a client 640 wide, x runs from -4 to 659, so a point can fall outside on either side.
CPoint Input::RandomPoint()
{
    CRect client;
    grid_.GetClientRect(&client);
    // Now and then just past the edges, where the auto-scroll and the scroll bars are.
    return CPoint(Below(client.Width() + 24) - 4, Below(client.Height() + 24) - 4);
}

// A focus window other than the grid and its parent counts as an editor; no focus at all counts as
// none.
bool Input::EditorOpen() const
{
    CWnd* focus = CWnd::GetFocus();
    return focus && focus != &grid_ && focus != grid_.GetParent();
}

// The widget inside the focus window comes first, then the window's own widget, then the grid's.
// Callers ask again for each key, because the previous input may have moved the focus or closed an
// editor.
QWidget* Input::KeyTarget() const
{
    CWnd* focus = CWnd::GetFocus();
    HWND peer = focus ? focus->GetSafeHwnd() : nullptr;
    if (peer && peer->inner) return peer->inner.data();
    if (peer && peer->widget) return peer->widget;
    return testinput::WidgetOf(grid_);
}

// The popup is closed before the focus moves, and the messages are pumped last so that the end of
// the edit is handled before the caller reads the grid.
void Input::EndEditing()
{
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (EditorOpen()) grid_.SetFocus();
    ardeno::PumpMessages();
}

int Input::Answer(ardeno::ModalRequest& request)
{
    using ardeno::ModalKind;
    switch (request.kind) {
    case ModalKind::MessageBox:
        // The low four bits of the style hold the set of buttons, and the icon flags lie above
        // them: MB_YESNO | MB_ICONQUESTION is 0x24, and masking leaves 4, which is MB_YESNO.
        if ((request.style & 0xF) == MB_YESNO || (request.style & 0xF) == MB_YESNOCANCEL) {
            // A grid past its size declines to grow: pastes of the whole grid would double it.
            if (grid_.GetRowCount() > kMaxRows || grid_.GetColumnCount() > kMaxCols) return IDNO;
            return Chance(60) ? IDYES : IDNO;
        }
        if ((request.style & 0xF) == MB_OKCANCEL) return Chance(60) ? IDOK : IDCANCEL;
        return IDOK;
    case ModalKind::FileOpen:
    case ModalKind::FileSave:
        // Opening and saving share one scratch file, so a load can read back what an earlier step
        // saved.
        request.path = file_.c_str();
        return IDOK;
    case ModalKind::Color:
        // The colour is filled in before the answer is drawn, so a cancelled request carries one
        // too.
        request.color = RGB(Below(256), Below(256), Below(256));
        return Chance(50) ? IDOK : IDCANCEL;
    case ModalKind::Menu: {
        // "id\ttext" lines, "\tgrayed" after the ones that cannot be chosen.
        std::vector<int> ids;
        std::istringstream lines(request.text.Str());
        std::string line;
        // atoi stops at the tab, so a line such as "120\tCopy" yields 120.
        while (std::getline(lines, line))
            if (line.find("\tgrayed") == std::string::npos) ids.push_back(std::atoi(line.c_str()));
        // For a menu the result is the chosen id itself, and 0 means that nothing was chosen. The
        // empty test also protects the indexing below, since Below(0) returns 0.
        if (ids.empty() || Chance(20)) return 0;
        ++menuCommands;
        return ids[static_cast<size_t>(Below(static_cast<int>(ids.size())))];
    }
    default: return IDCANCEL;
    }
}

std::string Input::Click()
{
    const CPoint p = RandomPoint();
    const auto mods = Modifiers(Below(4));
    SendMouse(grid_, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, mods);
    SendMouse(grid_, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, mods);
    return "click " + At(p) + (mods == Qt::NoModifier ? "" : mods == Qt::ShiftModifier ? " shift" : " ctrl");
}

std::string Input::Drag()
{
    const CPoint from = RandomPoint();
    const CPoint to = RandomPoint();
    SendMouse(grid_, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    for (int i = 1; i <= 4; ++i) {
        // Multiplying before dividing makes the fourth move land exactly on the end point: from x
        // = 10 to x = 50 the moves are at 20, 30, 40 and 50.
        const CPoint p(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
        SendMouse(grid_, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    }
    // Past an edge the auto-scroll timer runs while the button is held.
    if (Chance(30)) ardeno::PumpMessages(60);
    SendMouse(grid_, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    return "drag " + At(from) + " to " + At(to);
}

// Qt delivers the second press of a double click as a double-click event, so the sequence is
// press, release, double click, release.
std::string Input::DoubleClick()
{
    const CPoint p = RandomPoint();
    SendMouse(grid_, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    SendMouse(grid_, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    SendMouse(grid_, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    SendMouse(grid_, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    return "double click " + At(p);
}

std::string Input::Wheel()
{
    QWidget* widget = testinput::WidgetOf(grid_);
    const CPoint p = RandomPoint();
    // Qt counts wheel angles in eighths of a degree, so 120 is the usual 15-degree notch.
    const int delta = Chance(50) ? 120 : -120;
    const QPointF local(p.x, p.y);
    QWheelEvent e(local, widget->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &e);
    return "wheel " + std::to_string(delta);
}

std::string Input::RightClick()
{
    const CPoint p = RandomPoint();
    SendMouse(grid_, QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    SendMouse(grid_, QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    // Mouse events sent straight to a widget do not make Qt produce a context menu event, so it is
    // sent separately.
    QWidget* widget = testinput::WidgetOf(grid_);
    const QPoint local = QPoint(p.x, p.y) + grid_.GetSafeHwnd()->ClientOrigin();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, local, widget->mapToGlobal(local));
    QCoreApplication::sendEvent(widget, &menu);
    return "context menu " + At(p);
}

// Qt has a key of its own for Shift+Tab, Key_Backtab, which is why it stands in the table beside
// Tab.
std::string Input::NavigationKey()
{
    static const struct {
        Qt::Key key;
        const char* name;
    } keys[] = {{Qt::Key_Left, "left"},   {Qt::Key_Right, "right"},      {Qt::Key_Up, "up"},
                {Qt::Key_Down, "down"},   {Qt::Key_Tab, "tab"},          {Qt::Key_Backtab, "shift+tab"},
                {Qt::Key_Return, "enter"}, {Qt::Key_Escape, "escape"},   {Qt::Key_Delete, "delete"},
                {Qt::Key_F2, "f2"},       {Qt::Key_Home, "home"},        {Qt::Key_End, "end"},
                {Qt::Key_PageUp, "page up"}, {Qt::Key_PageDown, "page down"}, {Qt::Key_Backspace, "backspace"}};
    const auto& k = keys[Below(static_cast<int>(std::size(keys)))];
    const auto mods = Chance(15) ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(KeyTarget(), k.key, mods);
    return std::string("key ") + k.name + (mods == Qt::ShiftModifier ? " with shift" : "");
}

std::string Input::TypeText()
{
    QWidget* target = KeyTarget();
    // Hangul composed by the input method into a line edit that has the focus.
    if (auto* line = qobject_cast<QLineEdit*>(target); line && Chance(30)) {
        // The first event only shows text being composed. The second has no composing text and
        // carries the commit string, which ends the composition and inserts the result.
        QInputMethodEvent compose(QString::fromUtf8("\xE3\x85\x8E"), {});
        QCoreApplication::sendEvent(line, &compose);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("\xED\x95\x9C\xEA\xB8\x80"));
        QCoreApplication::sendEvent(line, &commit);
        return "input method: two Hangul syllables";
    }
    static const char* const texts[] = {"a", "7", "12", "-", ".", "3.5", "=B2*2", "x y", ",", "99-12", "2026-01-31"};
    const char* text = texts[Below(static_cast<int>(std::size(texts)))];
    QTest::keyClicks(target, QString::fromUtf8(text));
    return std::string("type \"") + text + "\"";
}

std::string Input::Shortcut()
{
    static const struct {
        Qt::Key key;
        const char* name;
    } keys[] = {{Qt::Key_C, "copy"}, {Qt::Key_X, "cut"},  {Qt::Key_V, "paste"},
                {Qt::Key_Z, "undo"}, {Qt::Key_Y, "redo"}, {Qt::Key_A, "select all"}, {Qt::Key_F, "find"}};
    const auto& k = keys[Below(static_cast<int>(std::size(keys)))];
    QTest::keyClick(KeyTarget(), k.key, Qt::ControlModifier);
    return std::string("ctrl ") + k.name;
}

std::string Input::EditCell()
{
    // An edit session on a random cell of any type: open, type, end with a key or a click.
    const int row = Below(grid_.GetRowCount());
    const int col = Below(grid_.GetColumnCount());
    grid_.SetFocusCell(row, col);
    grid_.OnEditCell(row, col, VK_LBUTTON, 0);
    // TypeText sends its keys to the focus, so the messages of the opening edit have to run before
    // it asks where that is.
    ardeno::PumpMessages();
    std::string text = "edit (" + std::to_string(row) + "," + std::to_string(col) + "): " + TypeText();
    switch (Below(4)) {
    case 0: QTest::keyClick(KeyTarget(), Qt::Key_Return); return text + ", enter";
    case 1: QTest::keyClick(KeyTarget(), Qt::Key_Tab); return text + ", tab";
    case 2: QTest::keyClick(KeyTarget(), Qt::Key_Escape); return text + ", escape";
    default: return text + ", " + Click();
    }
}

// Runs one of nine equally likely commands through the grid's own methods. The flag in the
// returned step marks sorting, merging and loading as changes that the history cannot take back.
// In an empty grid row and col are both 0.
Step Input::Command()
{
    const int rows = grid_.GetRowCount();
    const int cols = grid_.GetColumnCount();
    const int row = Below(rows);
    const int col = Below(cols);
    switch (Below(9)) {
    case 0: grid_.OnUnDo(); return {"undo"};
    case 1: grid_.OnReDo(); return {"redo"};
    case 2:
        if (cols > 0) grid_.SortTextItems(col, Chance(50), grid_.GetFixedRowCount(), -1);
        return {"sort column " + std::to_string(col), true};
    case 3: {
        const bool merge = Chance(70);
        // The end of the block may lie up to two past the start and is not cut at the grid's edge:
        // in a grid of 14 rows, row 13 can give an end of 15.
        if (Chance(50)) grid_.SetMergeRow(row, row + Below(3), col, merge);
        else grid_.SetMergeCol(row, col, col + Below(3), merge);
        return {std::string(merge ? "merge" : "unmerge") + " at (" + std::to_string(row) + "," + std::to_string(col) + ")", true};
    }
    case 4:
    case 5: {
        grid_.SetFocusCell(row, col);
        const bool rowWise = Chance(50);
        // Below 4 rows or columns the choice is always to insert, at the limit always to delete,
        // and in between a coin decides. With 3 rows a row is inserted, with 40 one is deleted.
        const bool insert = rowWise ? rows < kMaxRows && (rows < 4 || Chance(50)) : cols < kMaxCols && (cols < 4 || Chance(50));
        if (rowWise) insert ? grid_.OnInsertRow() : grid_.OnDeleteRow();
        else insert ? grid_.OnInsertCol() : grid_.OnDeleteCol();
        return {std::string(insert ? "insert " : "delete ") + (rowWise ? "row" : "column") + " at (" + std::to_string(row) +
                "," + std::to_string(col) + ")"};
    }
    case 6: grid_.OnSaveText(); return {"save"};
    case 7: grid_.OnSaveText(); grid_.OnLoadText(); return {"save and load", true};
    default: grid_.SetSelectedRange(row, col, row + Below(4), col + Below(4)); return {"select from (" + std::to_string(row) + "," + std::to_string(col) + ")"};
    }
}

// The bounds on pick are cumulative percentages: a click takes 0 to 15, a drag 16 to 23, and so
// on, so a pick of 38 is a right click and 88 to 99 go to Command. Changing one share means moving
// every bound after it.
Step Input::RandomStep()
{
    const bool wasEditing = EditorOpen();
    Step step;
    const int pick = Below(100);
    if (pick < 16) step.description = Click();
    else if (pick < 24) step.description = Drag();
    else if (pick < 32) step.description = DoubleClick();
    else if (pick < 36) step.description = Wheel();
    else if (pick < 40) {
        step.description = RightClick();
        // The menu may have run a command of any kind, so the step is marked whatever was chosen.
        step.unrecorded = true;
    } else if (pick < 58) step.description = NavigationKey();
    else if (pick < 70) step.description = TypeText();
    else if (pick < 78) step.description = Shortcut();
    else if (pick < 88) step.description = EditCell();
    else step = Command();
    ardeno::PumpMessages();
    // Only a change from closed to open across the whole step counts; an editor that opens and
    // closes within one step does not.
    if (!wasEditing && EditorOpen()) ++editorsOpened;
    return step;
}

} // namespace monkey
