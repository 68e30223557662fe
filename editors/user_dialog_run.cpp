// Running a host's user dialog for a cell: the text goes in, and comes back only on OK.
#include "editors/editor_common.h"

#include <ardeno/userdialog.h>

namespace ardeno::editors {

bool RunUserDialog(CUserDialog* dialog, const CString& value, CString& result)
{
    if (!dialog) return false;
    dialog->m_strValue = value;
    if (dialog->DoModal() != IDOK) return false;
    result = dialog->m_strValue;
    return true;
}

} // namespace ardeno::editors
