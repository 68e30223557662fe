// The demo's application window: a menu bar (File, Edit, Help), the showcase grid of every cell
// type and a grid of the binding manager on two tabs, a rich tooltip, and a status line.
#pragma once

#include "bound_inputs.h"

#include <ardeno/gridctrl.h>
#include <ardeno/gridctrlmng.h>
#include <ardeno/pptooltip.h>
#include <ardeno/qt.h>

#include <QMainWindow>

#include <string>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace griddemo {

class DemoWindow : public QMainWindow {
public:
    DemoWindow();
    ~DemoWindow() override;

    CGridCtrl& Showcase() { return m_showcase; }
    CGridCtrlMng& Bound() { return m_bound; }
    const DesignInputs& Inputs() const { return m_inputs; }
    QTabWidget* Tabs() const { return m_tabs; }
    QMenu* EditMenu() const { return m_editMenu; }
    QAction* Action(const char* name) const;
    QString StatusText() const;

    // The grid of the tab on top: the one the menu commands work on.
    CGridCtrl& CurrentGrid();

protected:
    // Closing the demo window ends the demo, whatever other demo windows are open.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void OpenFile();
    void SaveFile();
    void ShowBarTip();
    BOOL OnGridNotify(const NMHDR& header);
    void ShowStatus(const QString& text);

    // Declared before the grids, which notify until they are destroyed.
    QLabel* m_status = nullptr;
    QTabWidget* m_tabs = nullptr;
    QMenu* m_editMenu = nullptr;
    DesignInputs m_inputs;
    std::string m_path;
    ardeno::CWidgetWnd m_host;
    CGridCtrl m_showcase;
    CGridCtrlMng m_bound;
    CPPToolTip m_tip;
};

} // namespace griddemo
