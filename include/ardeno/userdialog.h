// CUserDialog: the base of the dialogs a host writes to edit the text of one cell. The opener puts
// the cell's text into m_strValue, runs the dialog modally and, when it ends with IDOK, takes
// m_strValue as the cell's new text; any other end leaves the cell as it was. The derived dialog
// shows m_strValue in its controls when it opens and writes the edited text back before it ends
// with OK; the base exchanges nothing itself.
//
// The grid opens the dialog set with SetUserDialog for CT_USERDIALOG cells (through the cell's
// "..." button) and a cell's own dialog, set with SetUserComboDialog, for CT_USERDIALOGCOMBO
// cells. The dialogs stay the host's: it keeps them alive while the grid may open them.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/dialog.h>
#include <ardeno/platform/modal.h>

class ARDENO_API CUserDialog : public CDialog {
    DECLARE_DYNAMIC(CUserDialog)

public:
    explicit CUserDialog(long nIDTemplate, CWnd* pParent = nullptr);
    ~CUserDialog() override;

    CString m_strValue; // the text exchanged with the opener

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
