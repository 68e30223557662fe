// The folder chooser of the folder button editor: the folder dialog, opened on the initial text
// with no extra flags and no owner window.
#include "editors/editor_common.h"

#include <ardeno/folderdialog.h>

namespace ardeno::editors {

bool ChooseFolder(const CString& initial, CString& chosen)
{
    CFolderDialog dialog(initial, 0, nullptr);
    if (dialog.DoModal() != IDOK) return false;
    chosen = dialog.GetPathName();
    return true;
}

} // namespace ardeno::editors
