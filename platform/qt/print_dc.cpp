// Printer contexts over QPrinter and the document calls of CDC. A job is one painter on the
// printer, begun by StartDoc and ended by EndDoc; pages after the first are opened by StartPage,
// so that a job never ends with an empty page.
#include "platform/qt/printer_dc.h"

#include "platform/qt/dc_state.h"
#include "platform/qt/wnd_peer.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

#include <mutex>
#include <set>

using ardeno::detail::PrinterDC;

namespace {

// A PDF page has no unprintable border: this margin stands in for a printer's.
constexpr double kPdfMarginMm = 10.0;

std::mutex& RegistryMutex()
{
    static std::mutex m;
    return m;
}

// The live printer contexts, so that a handle is checked before it is trusted.
std::set<CDC*>& LivePrinters()
{
    static std::set<CDC*> live;
    return live;
}

// Gives null for a context that is not a printer, which the document calls of CDC turn into
// SP_ERROR.
PrinterDC* AsPrinter(CDC* dc)
{
    return dynamic_cast<PrinterDC*>(dc);
}

// Shared by all printer contexts and incremented before use, so the first job gets 1.
int g_nextJobId = 0;

} // namespace

namespace ardeno::detail {

std::unique_ptr<QPrinter> MakePdfPrinter(PaperSize paper, bool landscape)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4));
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm), QPageLayout::Millimeter);
    return printer;
}

// An output file wins over a printer name, and an empty name means the system's default printer.
// The result is null when no such printer exists.
std::unique_ptr<QPrinter> MakePrinter(const PrinterSetup& setup)
{
    if (!setup.outputFile.IsEmpty()) {
        auto printer = MakePdfPrinter(setup.paper, setup.landscape);
        printer->setOutputFileName(ToQString(setup.outputFile));
        return printer;
    }
    const QPrinterInfo info = setup.printerName.IsEmpty() ? QPrinterInfo::defaultPrinter()
                                                          : QPrinterInfo::printerInfo(ToQString(setup.printerName));
    if (info.isNull()) return nullptr;
    // No margins are set on this path, unlike the PDF one: the device keeps its own.
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageSize(QPageSize(setup.paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4));
    printer->setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return printer;
}

PrinterDC::PrinterDC(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer))
{
    AttachDevice(*this, m_printer.get(), true);
}

PrinterDC::~PrinterDC()
{
    // A job still open is dropped, not finished, so its PDF file is removed as well.
    if (m_docOpen) Abort();
    // The surface must let go of the printer before the printer goes.
    m_pState->SetSurface(nullptr);
}

int PrinterDC::Start(const DOCINFO* docInfo)
{
    if (m_docOpen) return SP_ERROR;
    // Name and output are set before the painter is asked for, since Qt takes them up when
    // painting begins.
    if (docInfo && docInfo->lpszDocName) m_printer->setDocName(ToQString(docInfo->lpszDocName));
    if (docInfo && docInfo->lpszOutput) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(ToQString(docInfo->lpszOutput));
    }
    Surface* surface = m_pState->surface.get();
    if (!surface || !surface->Painter()) return SP_ERROR;
    m_docOpen = true;
    m_pageOpen = false;
    m_pagesDone = 0;
    return ++g_nextJobId;
}

// Pages must be opened and finished in turn. In a job of two pages, the first call finds
// m_pagesDone at 0 and only sets the flag, as the painter has already opened a page; the second
// finds 1 and calls newPage.
int PrinterDC::NewPage()
{
    if (!m_docOpen || m_pageOpen) return SP_ERROR;
    if (m_pagesDone > 0 && !m_printer->newPage()) return SP_ERROR;
    m_pageOpen = true;
    return 1;
}

// Nothing is ejected here: the count makes the next NewPage do that. The page is counted even when
// the result is SP_ERROR.
int PrinterDC::FinishPage()
{
    if (!m_docOpen || !m_pageOpen) return SP_ERROR;
    m_pageOpen = false;
    ++m_pagesDone;
    Surface* surface = m_pState->surface.get();
    const bool active = surface && surface->painter && surface->painter->isActive();
    return active && m_printer->printerState() != QPrinter::Error ? 1 : SP_ERROR;
}

// Having no painter counts as success. Dropping the ended painter leaves the surface without one
// until the next job.
bool PrinterDC::EndPainting()
{
    Surface* surface = m_pState->surface.get();
    bool ok = true;
    if (surface && surface->painter) {
        ok = surface->painter->end();
        surface->painter.reset();
    }
    return ok;
}

int PrinterDC::Finish()
{
    if (!m_docOpen) return SP_ERROR;
    // The flags are cleared first, so the job is closed even if ending it fails. A page left open
    // is closed with it.
    m_docOpen = false;
    m_pageOpen = false;
    const bool ok = EndPainting();
    // The printer's state is read after the painter has ended, because ending writes out the rest
    // of the job and can itself fail.
    return ok && m_printer->printerState() != QPrinter::Error ? 1 : SP_ERROR;
}

int PrinterDC::Abort()
{
    if (!m_docOpen) return SP_ERROR;
    m_docOpen = false;
    m_pageOpen = false;
    m_printer->abort();
    // Comes after abort, so that ending the painter does not complete the job, and before the file
    // is removed, since the file can be in use until painting ends. The result is ignored because
    // the output is discarded anyway.
    EndPainting();
    // A half-written PDF file is no document: it goes.
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        QFile::remove(m_printer->outputFileName());
    return 1;
}

// The set holds plain pointers and the caller gets only a handle, so the context lives until
// DeletePrinterDC is called with it.
HDC RegisterPrinter(PrinterDC* dc)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    LivePrinters().insert(dc);
    return dc->GetSafeHdc();
}

} // namespace ardeno::detail

namespace ardeno {

HDC CreatePrinterDC(const PrinterSetup& setup)
{
    // Qt needs its application object before a printer is made or looked up.
    EnsureApplication();
    std::unique_ptr<QPrinter> printer = detail::MakePrinter(setup);
    return printer ? detail::RegisterPrinter(new PrinterDC(std::move(printer))) : nullptr;
}

// Compares the handle with those of the live contexts and never follows it, so a stale or unknown
// one gives null.
CDC* PrinterFromHandle(HDC printer)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    for (CDC* dc : LivePrinters())
        if (dc->GetSafeHdc() == printer) return dc;
    return nullptr;
}

void DeletePrinterDC(HDC printer)
{
    CDC* dc = PrinterFromHandle(printer);
    if (!dc) return;
    {
        // The lookup above has already released this mutex, which is not recursive, so it can be
        // locked again here. The block ends before the delete, so aborting an open job and
        // removing its file do not hold up other users of the set.
        std::lock_guard<std::mutex> lock(RegistryMutex());
        LivePrinters().erase(dc);
    }
    delete dc;
}

} // namespace ardeno

// ---- Document calls of CDC -------------------------------------------------------------------

int CDC::StartDoc(const DOCINFO* docInfo)
{
    PrinterDC* printer = AsPrinter(this);
    return printer ? printer->Start(docInfo) : SP_ERROR;
}

int CDC::StartDoc(LPCTSTR docName)
{
    DOCINFO info;
    info.lpszDocName = docName;
    return StartDoc(&info);
}

int CDC::StartPage()
{
    PrinterDC* printer = AsPrinter(this);
    return printer ? printer->NewPage() : SP_ERROR;
}

int CDC::EndPage()
{
    PrinterDC* printer = AsPrinter(this);
    return printer ? printer->FinishPage() : SP_ERROR;
}

int CDC::EndDoc()
{
    PrinterDC* printer = AsPrinter(this);
    return printer ? printer->Finish() : SP_ERROR;
}

// Unlike EndDoc, this discards the job along with any PDF file it was writing. With no job open it
// returns SP_ERROR.
int CDC::AbortDoc()
{
    PrinterDC* printer = AsPrinter(this);
    return printer ? printer->Abort() : SP_ERROR;
}
