// The base of the hosts' one-cell dialogs.
#include <ardeno/userdialog.h>

IMPLEMENT_DYNAMIC(CUserDialog, CDialog)

CUserDialog::CUserDialog(long nIDTemplate, CWnd* pParent) : CDialog(static_cast<UINT>(nIDTemplate), pParent) {}

CUserDialog::~CUserDialog() = default;

void CUserDialog::DoDataExchange(CDataExchange*)
{
    // The derived dialog moves m_strValue in and out of its own controls.
}
