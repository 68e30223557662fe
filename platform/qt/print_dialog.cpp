// The print dialog, the print information of a job, and the job itself.
#include <ardeno/platform/print.h>

#include "platform/qt/print_exec.h"
#include "platform/qt/printer_dc.h"
#include "platform/qt/wnd_peer.h"

#include <QApplication>
#include <QPrintDialog>

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : m_bPrintSetupOnly(bPrintSetupOnly)
{
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
    m_pd.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
}

CPrintDialog::~CPrintDialog()
{
    // A context that nobody took goes with the dialog.
    ardeno::DeletePrinterDC(m_pd.hDC);
}

INT_PTR CPrintDialog::DoModal()
{
    ardeno::DeletePrinterDC(m_pd.hDC);
    m_pd.hDC = nullptr;
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::Print;
    request.caption = "Print";
    request.style = m_pd.Flags;
    request.dialog = this;
    const int answer = ardeno::RunModal(request);
    if (answer != IDOK) return answer;
    if (!m_pd.hDC) {
        // A hook answered: its path is a PDF file, none means the system's default printer.
        ardeno::PrinterSetup setup = m_setup;
        setup.outputFile = request.path;
        m_pd.hDC = ardeno::CreatePrinterDC(setup);
    }
    if (auto* printer = dynamic_cast<ardeno::detail::PrinterDC*>(ardeno::PrinterFromHandle(m_pd.hDC))) {
        const QPrinter& q = printer->Printer();
        m_strDevice = ardeno::detail::FromQString(q.outputFileName().isEmpty() ? q.printerName() : q.outputFileName());
        m_pd.nCopies = static_cast<UINT>(q.copyCount());
    }
    return IDOK;
}

HDC CPrintDialog::GetPrinterDC()
{
    HDC printer = m_pd.hDC;
    m_pd.hDC = nullptr;
    return printer;
}

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION))
{
    SetMinPage(1);
    SetMaxPage(0xFFFF);
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo()
{
    delete m_pPD;
}

namespace ardeno {

bool RunPrintJob(CDC* printer, const CString& docName, CPrintInfo& info, const PrintCallbacks& callbacks)
{
    if (!printer) return false;
    DOCINFO docInfo;
    docInfo.lpszDocName = docName;
    bool running = printer->StartDoc(&docInfo) > 0;
    info.m_rectDraw.SetRect(0, 0, printer->GetDeviceCaps(HORZRES), printer->GetDeviceCaps(VERTRES));
    if (callbacks.begin) callbacks.begin(printer, &info);
    for (UINT page = info.GetMinPage(); running && page <= info.GetMaxPage(); ++page) {
        printer->StartPage();
        info.m_nCurPage = page;
        if (callbacks.print) callbacks.print(printer, &info);
        running = printer->EndPage() > 0;
    }
    if (callbacks.end) callbacks.end(printer, &info);
    if (running) return printer->EndDoc() > 0;
    printer->AbortDoc();
    return false;
}

} // namespace ardeno

namespace ardeno::detail {

int ExecPrintDialog(ModalRequest& request)
{
    auto* owner = dynamic_cast<CPrintDialog*>(request.dialog);
    if (!owner) return IDCANCEL;
    PrinterSetup setup = owner->Setup();
    setup.outputFile.Empty();
    std::unique_ptr<QPrinter> printer = MakePrinter(setup);
    // Without a printer of the system's print service the dialog still offers a PDF file.
    if (!printer) printer = MakePdfPrinter(setup.paper, setup.landscape);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    dialog.setWindowTitle(ToQString(request.caption));
    // The print-to-file entry stays whatever the flags say: it is how a PDF file is chosen here.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(request.style & PD_NOPAGENUMS));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, !(request.style & PD_NOSELECTION));
    if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
    request.path = FromQString(printer->outputFileName());
    auto* dc = new PrinterDC(std::move(printer));
    owner->m_pd.hDC = RegisterPrinter(dc);
    return IDOK;
}

} // namespace ardeno::detail
