// CFindStrDlg: the grid's find dialog (resource 16993). It asks for the text to find, where the
// search starts and whether the fixed cells are searched; CGridCtrl::OnEditFind runs it.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/dialog.h>

class ARDENO_API CFindStrDlg : public CDialog {
public:
    explicit CFindStrDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strFind;       // the text to find (control 17091)
    int m_nRadio = 0;        // 0: from the focus cell (17092), 1: from the top (17093)
    int m_bIncludeFixed = FALSE; // search the fixed cells too (17125)
};
