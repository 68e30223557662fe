// The print job: the print dialog (or the printer kept from the last one) and one job through the
// grid's printing callbacks.
#include <ardeno/gridctrl.h>
#include <ardeno/platform/frame.h>

#include "view/print_state.h"

// Takes ownership of hPrinter: the handle held before is deleted first. Passing the handle already
// held returns at once, because deleting it would leave the state naming a destroyed DC.
void CGridCtrl::SetPrinterDC(HDC hPrinter)
{
    if (hPrinter == m_pPrint->printer) return;
    ardeno::DeletePrinterDC(m_pPrint->printer);
    m_pPrint->printer = hPrinter;
}

void CGridCtrl::Print(int bShowDialog)
{
    if (bShowDialog) {
        CPrintDialog dialog(FALSE, PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE,
                            this);
        if (dialog.DoModal() != IDOK) return;
        SetPrinterDC(dialog.GetPrinterDC());
    }
    // Without the dialog this is the printer kept from the last confirmed one, so a cancelled
    // dialog leaves that choice in place. If no CDC comes back, the call ends silently with
    // nothing printed.
    CDC* pDC = ardeno::PrinterFromHandle(m_pPrint->printer);
    if (!pDC) return;

    CPrintInfo info;
    info.m_bDirect = bShowDialog ? FALSE : TRUE;
    ardeno::PrintCallbacks callbacks;
    callbacks.begin = [this](CDC* dc, CPrintInfo* pInfo) { OnBeginPrinting(dc, pInfo); };
    callbacks.print = [this](CDC* dc, CPrintInfo* pInfo) { OnPrint(dc, pInfo); };
    callbacks.end = [this](CDC* dc, CPrintInfo* pInfo) { OnEndPrinting(dc, pInfo); };
    ardeno::RunPrintJob(pDC, AfxGetAppName(), info, callbacks);
}

BOOL CGridCtrl::IsPrintPreviewOpen() const
{
    return m_pPrint->previewOpen;
}
