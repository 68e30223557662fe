// Running a host's user dialog for a cell.
#include "editors/editor_common.h"

namespace ardeno::editors {

// The user dialog class comes with the dialogs of the library; until then no dialog runs.
bool RunUserDialog(CUserDialog* dialog, const CString&, CString&)
{
    (void)dialog;
    return false;
}

} // namespace ardeno::editors
