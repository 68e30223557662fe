// The grid's print preview: a frame from the preview template (menu 16991) whose view forwards
// the printing callbacks to the grid, made the application's main window while it is open.
#include <ardeno/gridctrl.h>
#include <ardeno/viewprintpreview.h>

#include "resources/preview_menu.h"
#include "view/print_state.h"

IMPLEMENT_DYNCREATE(CViewPrintPreview, CView)

CViewPrintPreview::CViewPrintPreview() = default;
CViewPrintPreview::~CViewPrintPreview() = default;

void CViewPrintPreview::OnDraw(CDC*) {}

BOOL CViewPrintPreview::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CViewPrintPreview::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pCtrl) m_pCtrl->OnBeginPrinting(pDC, pInfo);
}

void CViewPrintPreview::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pCtrl) m_pCtrl->OnPrint(pDC, pInfo);
}

void CViewPrintPreview::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pCtrl) m_pCtrl->OnEndPrinting(pDC, pInfo);
}

void CViewPrintPreview::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView)
{
    CView::OnEndPrintPreview(pDC, pInfo, point, pView);
    if (m_pOldFrame) {
        m_pOldFrame->ShowWindow(SW_SHOW);
        AfxGetApp()->m_pMainWnd = m_pOldFrame;
    }
    if (m_pCtrl) {
        m_pCtrl->m_pPrint->previewOpen = FALSE;
        m_pCtrl->m_pPrint->previewFrame = nullptr;
    }
    // The frame deletes itself, and this view with it: nothing may follow.
    if (CFrameWnd* frame = GetParentFrame()) frame->DestroyWindow();
}

void CViewPrintPreview::RunPrintPreview()
{
    OnFilePrintPreview();
}

void CViewPrintPreview::OnDestroy()
{
    // However the frame goes, the grid's preview is over then.
    if (m_pCtrl && m_pCtrl->m_pPrint->previewFrame == GetParentFrame()) {
        m_pCtrl->m_pPrint->previewOpen = FALSE;
        m_pCtrl->m_pPrint->previewFrame = nullptr;
        if (AfxGetApp()->m_pMainWnd == GetParentFrame()) AfxGetApp()->m_pMainWnd = m_pOldFrame;
    }
    m_pCtrl = nullptr;
    CView::OnDestroy();
}

void CGridCtrl::PrintPreview()
{
    ardeno::detail::PrintState& print = *m_pPrint;
    CWinApp* app = AfxGetApp();
    if (print.previewOpen) {
        if (app->m_pMainWnd) app->m_pMainWnd->SetFocus();
        return;
    }
    CWnd* oldMain = app->m_pMainWnd;
    if (!print.previewTemplate) {
        ardeno::detail::RegisterPreviewMenu();
        print.previewTemplate = new CSingleDocTemplate(ardeno::detail::kPreviewMenuId, nullptr, RUNTIME_CLASS(CFrameWnd),
                                                       RUNTIME_CLASS(CViewPrintPreview));
        app->AddDocTemplate(print.previewTemplate);
    }
    CFrameWnd* frame = print.previewTemplate->CreateNewFrame(nullptr, nullptr);
    if (!frame) return;
    auto* view = dynamic_cast<CViewPrintPreview*>(frame->GetActiveView());
    if (!view) {
        frame->DestroyWindow();
        return;
    }
    print.previewOpen = TRUE;
    print.previewFrame = frame;
    print.previewTemplate->InitialUpdateFrame(frame, nullptr, TRUE);
    view->m_pCtrl = this;
    view->m_pOldFrame = oldMain;
    app->m_pMainWnd = frame;
    frame->SetWindowText(ardeno::Tr("미리보기"));
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    view->RunPrintPreview();
}

namespace ardeno::detail {

PrintState::~PrintState()
{
    // A preview that outlives its grid would print for nothing: it closes with the grid.
    if (CFrameWnd* frame = previewFrame) {
        if (auto* view = dynamic_cast<CViewPrintPreview*>(frame->GetActiveView())) {
            if (view->m_pOldFrame && AfxGetApp()->m_pMainWnd == frame) AfxGetApp()->m_pMainWnd = view->m_pOldFrame;
            view->m_pCtrl = nullptr;
        }
        previewFrame = nullptr;
        frame->DestroyWindow();
    }
    DeletePrinterDC(printer);
}

} // namespace ardeno::detail
