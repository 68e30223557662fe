// The printer context: a CDC on the pages of a QPrinter, with the state of the job it runs.
#pragma once

#include <ardeno/platform/print.h>

#include <QPrinter>

#include <memory>

namespace ardeno::detail {

class PrinterDC : public CDC {
public:
    explicit PrinterDC(std::unique_ptr<QPrinter> printer);
    ~PrinterDC() override;

    QPrinter& Printer() { return *m_printer; }
    // The document calls of CDC, for this context.
    int Start(const DOCINFO* docInfo);
    int NewPage();
    int FinishPage();
    int Finish();
    int Abort();

private:
    bool EndPainting();

    std::unique_ptr<QPrinter> m_printer;
    bool m_docOpen = false;
    bool m_pageOpen = false;
    int m_pagesDone = 0;
};

// A printer that writes PDF, with the margins that stand in for a printer's unprintable border;
// its output file is set by the caller.
std::unique_ptr<QPrinter> MakePdfPrinter(PaperSize paper, bool landscape);
// The printer of a setup; null when the setup names no printer the system has.
std::unique_ptr<QPrinter> MakePrinter(const PrinterSetup& setup);
// Enters a new context in the registry of live printer contexts; its handle from then on.
HDC RegisterPrinter(PrinterDC* dc);

} // namespace ardeno::detail
