// The application object, frame windows with a menu bar, views and document templates.
#include <ardeno/platform/frame.h>

#include "platform/qt/wnd_peer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>

namespace {

// Returned by reference so that the constructor and destructor can set it. As a function-local
// static it is ready even for an application object constructed during static initialisation.
CWinApp*& CurrentApp()
{
    static CWinApp* app = nullptr;
    return app;
}

// The commands the frame or the application carry out; the menu shows the others greyed, as
// unhandled commands are.
bool IsHandledCommand(UINT id)
{
    // OnCommand carries out these same two commands; an id added there stays greyed in the menu
    // until it is added here.
    return id == ID_FILE_PRINT || id == ID_APP_EXIT;
}

} // namespace

// ---- The application ---------------------------------------------------------------------------

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (lpszAppName) m_strAppName = lpszAppName;
    m_pszAppName = m_strAppName;
    // The first application object constructed is registered and later ones do not replace it.
    if (!CurrentApp()) CurrentApp() = this;
}

CWinApp::~CWinApp()
{
    if (CurrentApp() == this) CurrentApp() = nullptr;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate) m_templates.emplace_back(pTemplate);
}

CWinApp* AfxGetApp()
{
    // A host without an application object of its own gets the library's.
    static CWinApp library;
    // The library's object registers itself through the same constructor if nothing else has. A
    // host's own object must therefore exist before the first call here to be the one returned.
    return CurrentApp() ? CurrentApp() : &library;
}

CWnd* AfxGetMainWnd()
{
    return AfxGetApp()->m_pMainWnd;
}

LPCTSTR AfxGetAppName()
{
    CWinApp* app = AfxGetApp();
    if (app->m_strAppName.IsEmpty()) {
        // Qt is asked for the display name only when no name was given, and the application has to
        // exist by then. The answer is stored, so later calls do not ask again.
        ardeno::EnsureApplication();
        app->m_strAppName = ardeno::detail::FromQString(QGuiApplication::applicationDisplayName());
    }
    // The returned pointer refers to the name held by the application object, so it is refreshed
    // here in case the string has been reassigned since.
    app->m_pszAppName = app->m_strAppName;
    return app->m_pszAppName;
}

// ---- Views -------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::CView() = default;
CView::~CView() = default;

CFrameWnd* CView::GetParentFrame() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(w)) return frame;
    return nullptr;
}

void CView::OnInitialUpdate()
{
    Invalidate();
}

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    // Accepts without showing a dialog. An override that wants the print dialog can call
    // DoPreparePrinting.
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (!pInfo) return FALSE;
    // The preview draws on its own pages; a print job needs a printer from the dialog.
    if (pInfo->m_bPreview) return TRUE;
    // OK alone is not enough: the handle the dialog leaves behind must also resolve to a printer.
    return pInfo->m_pPD->DoModal() == IDOK && ardeno::PrinterFromHandle(pInfo->m_pPD->m_pd.hDC) != nullptr;
}

void CView::OnFilePrint()
{
    // Both the preparation and the job use this one record, so the printer chosen in its dialog
    // during OnPreparePrinting is the one looked up below. Without a printer the command ends
    // silently.
    CPrintInfo info;
    if (!OnPreparePrinting(&info)) return;
    CDC* printer = ardeno::PrinterFromHandle(info.m_pPD->m_pd.hDC);
    if (!printer) return;
    ardeno::PrintCallbacks callbacks;
    callbacks.begin = [this](CDC* dc, CPrintInfo* pInfo) { OnBeginPrinting(dc, pInfo); };
    callbacks.print = [this](CDC* dc, CPrintInfo* pInfo) { OnPrint(dc, pInfo); };
    callbacks.end = [this](CDC* dc, CPrintInfo* pInfo) { OnEndPrinting(dc, pInfo); };
    ardeno::RunPrintJob(printer, AfxGetAppName(), info, callbacks);
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    // Screen painting and the default OnPrint share OnDraw, so a drawing change affects both.
    OnDraw(&dc);
}

void CView::PostNcDestroy()
{
    // The view frees itself once its window is gone, so it must be created with new and not be
    // used afterwards.
    delete this;
}

// ---- Frames --------------------------------------------------------------------------------------

struct CFrameWnd::MenuBar {
    // Becomes null by itself when Qt deletes the bar along with its parent widget, so RecalcLayout
    // never reaches a dead bar.
    QPointer<QMenuBar> bar;
};

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

CFrameWnd::CFrameWnd() : m_pMenuBar(std::make_unique<MenuBar>()) {}
CFrameWnd::~CFrameWnd() = default;

// Fails only when the window cannot be made; a missing menu or view still gives a working frame.
// After success the frame deletes itself when its window is destroyed.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    const CRect initial(0, 0, 800, 600);
    if (!CreateEx(0, nullptr, "", dwDefaultStyle & ~WS_CHILD, initial, pParentWnd, 0)) return FALSE;
    HWND peer = ardeno::detail::LivePeer(m_hWnd);
    if (peer && m_menu.LoadMenu(nIDResource)) {
        auto* bar = new QMenuBar(peer->widget);
        // Each command reaches the frame as WM_COMMAND, posted so that a command may close it.
        const HWND frame = m_hWnd;
        // A lambda cannot name itself, so it is passed in as its own argument to descend into
        // nested submenus.
        const auto addItems = [&](auto& self, QMenu* qmenu, CMenu* menu) -> void {
            for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
                CString text;
                menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
                const UINT id = menu->GetMenuItemID(i);
                // Submenus are tested first, because only an entry without one can be read as a
                // separator (id 0) or a command.
                if (CMenu* sub = menu->GetSubMenu(i)) {
                    self(self, qmenu->addMenu(ardeno::detail::ToQString(text)), sub);
                } else if (id == 0) {
                    qmenu->addSeparator();
                } else {
                    QAction* action = qmenu->addAction(ardeno::detail::ToQString(text));
                    action->setEnabled(IsHandledCommand(id));
                    QObject::connect(action, &QAction::triggered, [frame, id] {
                        // The handle is looked up again when the action fires, so a command that
                        // arrives after the frame has gone does nothing.
                        if (HWND live = ardeno::detail::LivePeer(frame); live && live->wnd)
                            live->wnd->PostMessage(WM_COMMAND, id, 0);
                    });
                }
            }
        };
        for (int i = 0; i < m_menu.GetMenuItemCount(); ++i) {
            CString text;
            m_menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            // Only entries with a submenu appear on the bar; a plain command at the top level is
            // passed over.
            if (CMenu* sub = m_menu.GetSubMenu(i)) addItems(addItems, bar->addMenu(ardeno::detail::ToQString(text)), sub);
        }
        bar->show();
        m_pMenuBar->bar = bar;
    }
    if (pContext && pContext->m_pNewViewClass) {
        CObject* object = pContext->m_pNewViewClass->CreateObject();
        auto* view = dynamic_cast<CView*>(object);
        if (!view) {
            // The class made something other than a view, or nothing; deleting null is harmless.
            delete object;
        } else if (view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, initial, this, AFX_IDW_PANE_FIRST)) {
            m_pActiveView = view;
        } else {
            // Without a window PostNcDestroy does not run, so the view has to be freed here.
            delete view;
        }
    }
    // Runs last because the bar and the view must both exist before the space can be divided.
    RecalcLayout();
    return TRUE;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    // The view is updated before the frame is shown, so its first paint already has its initial
    // state.
    if (m_pActiveView) m_pActiveView->OnInitialUpdate();
    if (bMakeVisible) ShowWindow(SW_SHOW);
}

void CFrameWnd::RecalcLayout()
{
    HWND peer = ardeno::detail::LivePeer(m_hWnd);
    if (!peer) return;
    CRect client;
    GetClientRect(&client);
    int top = 0;
    if (QMenuBar* bar = m_pMenuBar->bar) {
        // The bar is placed in the widget's own coordinates and needs the client origin added,
        // while the pane below is moved in client coordinates.
        const QPoint origin = peer->ClientOrigin();
        top = bar->sizeHint().height();
        bar->setGeometry(origin.x(), origin.y(), client.Width(), top);
    }
    CWnd* pane = m_pActiveView;
    // A preview takes the view's place in the layout while it is open.
    if (m_pActiveView && m_pActiveView->GetPreview()) pane = m_pActiveView->GetPreview();
    // With a client height of 600 and a bar of 24, the pane starts at 24 and is 576 high. A client
    // area shorter than the bar gives height 0, not a negative one.
    if (pane) pane->MoveWindow(0, top, client.Width(), std::max(0, client.Height() - top));
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A size message can arrive before the bar and view exist; RecalcLayout copes with either
    // missing.
    RecalcLayout();
}

void CFrameWnd::OnClose()
{
    // Closing a frame that shows a preview ends the preview.
    if (m_pActiveView && m_pActiveView->GetPreview()) {
        // The frame stays open here; a further close is needed to destroy it. ID_APP_EXIT takes
        // the same route through OnClose.
        m_pActiveView->GetPreview()->Close();
        return;
    }
    DestroyWindow();
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ID_FILE_PRINT:
        if (m_pActiveView) m_pActiveView->OnFilePrint();
        return TRUE;
    case ID_APP_EXIT: OnClose(); return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
    }
}

void CFrameWnd::PostNcDestroy()
{
    // The main window pointer is cleared before the delete so that AfxGetMainWnd does not return a
    // freed frame.
    if (AfxGetApp()->m_pMainWnd == this) AfxGetApp()->m_pMainWnd = nullptr;
    delete this;
}

// ---- Templates -----------------------------------------------------------------------------------

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

// Returns null when there is no frame class, when the class makes something that is not a frame,
// or when the window fails. The new frame is still hidden; InitialUpdateFrame shows it.
CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (!m_pFrameClass) return nullptr;
    CObject* object = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    CCreateContext context;
    // LoadFrame builds the view from this class; a null class leaves the frame without one.
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = pOther;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW, nullptr, &context)) {
        delete frame; // no window was made, so nothing deletes it on destruction
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    if (pFrame) pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}
