// The preview pane: the pages of a view's printing callbacks, drawn on the toolkit's preview of
// a printer, under a tool bar to print, page, zoom and close.
#include <ardeno/platform/frame.h>

#include "platform/qt/dc_state.h"
#include "platform/qt/printer_dc.h"
#include "platform/qt/wnd_peer.h"

#include <QLabel>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// Shows a printing view's pages in a pane that stands in for the view. OnFilePrintPreview prepares
// the print info, creates the pane and hides the view; from then on the page widget asks for a
// paint whenever it needs the pages, and DrawPages runs the view's printing callbacks to supply
// them. Closing runs back the same way: Close queues a call to OnEndPrintPreview, which destroys
// the pane and shows the view again. The pane owns the printer, while Qt parents own the widgets,
// hence the guarded pointers to them.
struct CPreviewView::Widgets {
    QPointer<QWidget> container;
    QPointer<QPrintPreviewWidget> pages;
    QPointer<QLabel> pageLabel;
    std::unique_ptr<QPrinter> printer;
};

namespace {

// The pages of the view drawn on the preview's printer: begin, every page, end.
void DrawPages(CView* view, CPrintInfo* info, QPrinter* printer)
{
    CDC dc;
    ardeno::detail::AttachDevice(dc, printer, true);
    // The toolkit's preview wants one painter over all pages.
    if (!dc.State()->Begin()) return;
    view->OnBeginPrinting(&dc, info);
    // The range is inclusive. The printer starts with a page already open, so for pages 2 to 4
    // newPage runs only before 3 and 4.
    for (UINT page = info->GetMinPage(); page <= info->GetMaxPage(); ++page) {
        if (page > info->GetMinPage()) printer->newPage();
        info->m_nCurPage = page;
        view->OnPrint(&dc, info);
    }
    view->OnEndPrinting(&dc, info);
}

} // namespace

CPreviewView::CPreviewView(CView* pPrintView, std::unique_ptr<CPrintInfo> info)
    : m_pPrintView(pPrintView), m_pInfo(std::move(info)), m_pWidgets(std::make_unique<Widgets>())
{
}

// Defaulted here because unique_ptr can delete Widgets only where that type is complete.
CPreviewView::~CPreviewView() = default;

BOOL CPreviewView::CreatePane(CWnd* pParent, const RECT& rect)
{
    if (!CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, rect, pParent, AFX_IDW_PANE_FIRST + 1)) return FALSE;
    HWND peer = ardeno::detail::LivePeer(m_hWnd);
    Widgets& w = *m_pWidgets;
    // Layout is for A4 portrait on a PDF printer, so no installed printer is looked up. No output
    // file is set.
    w.printer = ardeno::detail::MakePdfPrinter(ardeno::PaperSize::A4, false);
    w.container = new QWidget(peer->widget);
    auto* layout = new QVBoxLayout(w.container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(w.container);
    w.pages = new QPrintPreviewWidget(w.printer.get(), w.container);
    w.pageLabel = new QLabel(w.container);
    layout->addWidget(tools);
    layout->addWidget(w.pages, 1);

    QPrintPreviewWidget* pages = w.pages;
    QObject::connect(pages, &QPrintPreviewWidget::paintRequested,
                     [this](QPrinter* printer) { DrawPages(m_pPrintView, m_pInfo.get(), printer); });
    // Asking for the page already current only rewrites the label, so this handler does not keep
    // triggering itself.
    QObject::connect(pages, &QPrintPreviewWidget::previewChanged, [this] { SetCurrentPage(GetCurrentPage()); });
    tools->addAction(QStringLiteral("Print..."), [this] { m_pPrintView->OnFilePrint(); });
    tools->addAction(QStringLiteral("Next Page"), [this] { SetCurrentPage(GetCurrentPage() + 1); });
    tools->addAction(QStringLiteral("Prev Page"), [this] { SetCurrentPage(GetCurrentPage() - 1); });
    QAction* twoPages = tools->addAction(QStringLiteral("Two Page"));
    QObject::connect(twoPages, &QAction::triggered, [pages, twoPages] {
        // True means the mode to switch to, not the present one; the button text then names what
        // the next press will do.
        const bool facing = pages->viewMode() != QPrintPreviewWidget::FacingPagesView;
        pages->setViewMode(facing ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
        twoPages->setText(facing ? QStringLiteral("One Page") : QStringLiteral("Two Page"));
    });
    tools->addAction(QStringLiteral("Zoom In"), [pages] { pages->zoomIn(); });
    tools->addAction(QStringLiteral("Zoom Out"), [pages] { pages->zoomOut(); });
    tools->addAction(QStringLiteral("Close"), [this] { Close(); });
    tools->addSeparator();
    tools->addWidget(w.pageLabel);
    pages->fitInView();
    w.container->show();
    // A size message sent during creation would have found no container to place, so the first
    // layout is done by hand.
    OnSize(0, rect.right - rect.left, rect.bottom - rect.top);
    return TRUE;
}

int CPreviewView::GetPageCount() const
{
    return m_pWidgets->pages ? m_pWidgets->pages->pageCount() : 0;
}

int CPreviewView::GetCurrentPage() const
{
    return m_pWidgets->pages ? m_pWidgets->pages->currentPage() : 0;
}

void CPreviewView::SetCurrentPage(int nPage)
{
    QPrintPreviewWidget* pages = m_pWidgets->pages;
    if (!pages) return;
    const int count = pages->pageCount();
    // With 5 pages, 6 becomes 5 and 0 becomes 1, so the paging buttons need no checks. With no
    // pages the inner max keeps the upper bound at 1, since clamp needs its bounds in order.
    const int page = std::clamp(nPage, 1, std::max(count, 1));
    if (page != pages->currentPage()) pages->setCurrentPage(page);
    if (m_pWidgets->pageLabel) m_pWidgets->pageLabel->setText(QStringLiteral("Page %1 of %2").arg(page).arg(count));
}

void CPreviewView::Close()
{
    const HWND self = m_hWnd;
    // Close is called from a tool bar action, and destroying the pane there would delete the tool
    // bar while its signal is still running. The handle is captured, not this, because the pane
    // may be gone when the timer fires.
    QTimer::singleShot(0, [self] {
        HWND live = ardeno::detail::LivePeer(self);
        auto* preview = live ? dynamic_cast<CPreviewView*>(live->wnd) : nullptr;
        if (!preview) return;
        CDC dc;
        preview->m_pPrintView->OnEndPrintPreview(&dc, preview->m_pInfo.get(), POINT{0, 0}, preview);
    });
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    HWND peer = ardeno::detail::LivePeer(m_hWnd);
    if (peer && m_pWidgets->container) m_pWidgets->container->setGeometry(peer->ClientRectInWidget());
}

void CPreviewView::PostNcDestroy()
{
    // Once created, the pane must live on the heap and is freed here, not by the view.
    delete this;
}

// ---- The view's side ---------------------------------------------------------------------------

void CView::OnFilePrintPreview()
{
    CFrameWnd* frame = GetParentFrame();
    if (!frame || m_pPreview) return;
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!OnPreparePrinting(info.get())) return;
    CRect rect;
    GetClientRect(&rect);
    auto* preview = new CPreviewView(this, std::move(info));
    if (!preview->CreatePane(frame, rect)) {
        delete preview;
        return;
    }
    m_pPreview = preview;
    ShowWindow(SW_HIDE);
    frame->RecalcLayout();
}

void CView::OnEndPrintPreview(CDC*, CPrintInfo*, POINT, CPreviewView* pView)
{
    if (!pView || pView != m_pPreview) return;
    // Cleared before the window is destroyed, because the pane deletes itself on the way; pView
    // must not be used after that call.
    m_pPreview = nullptr;
    pView->DestroyWindow();
    ShowWindow(SW_SHOW);
    if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
}
