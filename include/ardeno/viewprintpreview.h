// CViewPrintPreview: the view of the grid's preview frame. Its printing callbacks go to the grid;
// the frame's print preview pages through them.
#pragma once

#include <ardeno/platform/frame.h>

class CGridCtrl;

class CViewPrintPreview : public CView {
    DECLARE_DYNCREATE(CViewPrintPreview)

public:
    CViewPrintPreview();
    ~CViewPrintPreview() override;

    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Ends the preview: the main window from before comes back, and the frame goes.
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) override;
    virtual void RunPrintPreview();

    void OnDestroy() override;

    CGridCtrl* m_pCtrl = nullptr; // the grid printed for
    CWnd* m_pOldFrame = nullptr;  // the application's main window before the preview
};
