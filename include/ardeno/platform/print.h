// Printing on the framework layer: printer contexts over the toolkit's printer (a PDF file or a
// printer of the system's print service), the print dialog, and the print information that a
// print job and a print preview hand to the printing callbacks.
//
// A printer context is a CDC that draws on pages. Its document calls have the platform's
// meaning: StartDoc opens the job (a result of zero or less is a failure), StartPage and EndPage
// bracket each page, EndDoc finishes the job and AbortDoc drops it (a PDF file that was being
// written is removed, so no half document is left behind). On any other context these calls fail.
#pragma once

#include <ardeno/platform/dc.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/wnd.h>

#include <functional>

// Print dialog flags.
constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_COLLATE = 0x00000010;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
constexpr DWORD PD_USEDEVMODECOPIESANDCOLLATE = 0x00040000;
constexpr DWORD PD_USEDEVMODECOPIES = PD_USEDEVMODECOPIESANDCOLLATE;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

// Results of the document calls.
constexpr int SP_ERROR = -1;

// The string resource that holds the application's title.
constexpr UINT AFX_IDS_APP_TITLE = 57344;

struct DOCINFO {
    int cbSize = sizeof(DOCINFO);
    LPCTSTR lpszDocName = nullptr;
    LPCTSTR lpszOutput = nullptr;
    LPCTSTR lpszDatatype = nullptr;
    DWORD fwType = 0;
};
using LPDOCINFO = DOCINFO*;

// The print dialog's record. Page numbers are 32-bit here (the platform's are 16-bit), so that
// long documents keep their page count.
struct PRINTDLG {
    DWORD lStructSize = sizeof(PRINTDLG);
    HWND hwndOwner = nullptr;
    HDC hDC = nullptr; // the printer context chosen, once the dialog was confirmed
    DWORD Flags = 0;
    UINT nFromPage = 0;
    UINT nToPage = 0;
    UINT nMinPage = 0;
    UINT nMaxPage = 0;
    UINT nCopies = 1;
};

namespace ardeno {

enum class PaperSize { A4, Letter };

// Where and how a printer context prints. An empty output file means the printer named (or
// the system's default printer, when the name is empty too).
struct PrinterSetup {
    CString outputFile; // a PDF file
    CString printerName;
    PaperSize paper = PaperSize::A4;
    bool landscape = false;
};

// A new printer context; null when the setup names no printer the system has. The caller owns
// it and frees it with DeletePrinterDC.
HDC CreatePrinterDC(const PrinterSetup& setup);
// Frees a context made by CreatePrinterDC (or handed out by a print dialog); null is ignored.
void DeletePrinterDC(HDC printer);
// The printer context behind a handle; null for a handle that is not one.
CDC* PrinterFromHandle(HDC printer);

} // namespace ardeno

// The print dialog. DoModal goes through the modal runner as a ModalKind::Print request whose
// `dialog` is this object: a hook that answers IDOK and sets `path` chooses that PDF file (an
// empty path chooses the system's default printer); without a hook the toolkit's print dialog
// runs on a display, and on the offscreen platform the request is answered IDCANCEL. After a
// confirmed dialog GetPrinterDC hands out the chosen printer context (the caller owns it).
class CPrintDialog : public CWnd {
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    ~CPrintDialog() override;

    virtual INT_PTR DoModal();
    // The chosen printer context; ownership passes to the caller.
    HDC GetPrinterDC();
    // The printer's name, or the PDF file's.
    CString GetDeviceName() const { return m_strDevice; }
    int GetCopies() const { return static_cast<int>(m_pd.nCopies); }
    // Paper and orientation of a PDF printer that a hook chooses by path.
    ardeno::PrinterSetup& Setup() { return m_setup; }

    PRINTDLG m_pd;
    BOOL m_bPrintSetupOnly;
    CString m_strDevice;

private:
    ardeno::PrinterSetup m_setup;
};

// What a print job or a preview hands to the printing callbacks: the page being printed, the
// drawing rectangle, and the page range of its own print dialog.
class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
    UINT GetToPage() const { return m_pPD->m_pd.nToPage; }

    CPrintDialog* m_pPD;        // owned
    BOOL m_bDirect = FALSE;     // no dialog was shown
    BOOL m_bPreview = FALSE;    // drawing for the preview
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPageDesc;
    LPVOID m_lpUserData = nullptr;
    CRect m_rectDraw;
};

namespace ardeno {

// The printing callbacks of one job.
struct PrintCallbacks {
    std::function<void(CDC*, CPrintInfo*)> begin;
    std::function<void(CDC*, CPrintInfo*)> print;
    std::function<void(CDC*, CPrintInfo*)> end;
};

// One print job on a printer context: StartDoc; begin; for each page from the information's
// minimum page to its maximum (read anew after each page) while the job runs, StartPage, print
// with m_nCurPage set, EndPage; end; then EndDoc when the job still runs, else AbortDoc. The
// job runs while the last of StartDoc and EndPage succeeded. True when it ended with EndDoc.
bool RunPrintJob(CDC* printer, const CString& docName, CPrintInfo& info, const PrintCallbacks& callbacks);

} // namespace ardeno
