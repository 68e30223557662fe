// One edit being opened by OnEditCell: the cell carries the editing flag while its editor is
// open. The flag is also how the end of an edit recognises its cell: a report whose cell no
// longer carries it (the cell was deleted, or another cell took its place after a sort, an
// insertion or a deletion) is not taken.
#pragma once

#include <ardeno/gridctrl.h>

namespace ardeno::detail {

class EditSession {
public:
    explicit EditSession(CGridCell* cell) : cell_(cell) { cell_->SetExtra(&CGridCell::Extra::editing, 1); }
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    // The editor that opened, or null: without one the cell is not being edited.
    void Opened(CWnd* editor)
    {
        if (!editor) Dismiss();
    }
    // A type that changes without an editor.
    void Dismiss();

    // True when the focus is in an open editor of `cell` (which then gets nChar as typed).
    static bool PassToOpenEditor(CGridCtrl& grid, CGridCell* cell, UINT nChar);
    // The cell at (row, col) when its edit is still open there, or null.
    static CGridCell* EditedCellAt(const CGridCtrl& grid, int row, int col);

private:
    CGridCell* cell_;
};

} // namespace ardeno::detail
