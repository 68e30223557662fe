// The folder chooser of the folder button editor, through the modal runner.
#include "editors/editor_common.h"

#include <ardeno/platform/modal.h>

namespace ardeno::editors {

bool ChooseFolder(const CString& initial, CString& chosen)
{
    ModalRequest request;
    request.kind = ModalKind::Folder;
    request.text = initial;
    if (RunModal(request) != IDOK) return false;
    chosen = request.path;
    return true;
}

} // namespace ardeno::editors
