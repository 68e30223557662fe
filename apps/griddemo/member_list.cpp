/*
 * Opens a top-level window with a sortable list of 40 made-up members. Open creates the frame
 * first, since the grid is its child, then sizes the grid, fills it and sets widths and focus. The
 * values come from modular arithmetic on the row number, so the list is unsorted at first but the
 * same on every run.
 */
#include "member_list.h"

#include <cstdio>

namespace griddemo {

namespace {

const char* const kHeadings[] = {"No.", "Member", "Length [m]", "Load [kN]", "Checked"};
constexpr int kMembers = 40;

} // namespace

bool MemberList::Open(int x, int y)
{
    if (!frame_.CreateEx(0, nullptr, "ardeno demo: members (click a heading to sort)", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                         CRect(x, y, x + 460, y + 420), nullptr, 0))
        return false;
    CRect client;
    frame_.GetClientRect(&client);
    if (!grid_.Create(client, &frame_, 2, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL)) return false;
    // One row more than there are members, for the headings in row 0.
    grid_.SetRowCount(kMembers + 1);
    grid_.SetColumnCount(5);
    grid_.SetFixedRowCount(1);
    grid_.SetFixedColumnCount(1);
    grid_.SetListMode(TRUE);
    grid_.SetHeaderSort(TRUE);
    for (int c = 0; c < 5; ++c) grid_.SetItemText(0, c, kHeadings[c]);
    const char* const kinds[] = {"B", "C", "G", "W"};
    for (int r = 1; r <= kMembers; ++r) {
        char text[32];
        std::snprintf(text, sizeof text, "%d", r);
        grid_.SetItemText(r, 0, text);
        // Row 1 gives kinds[7 % 4] and 13 % 50 + 1, "W14"; row 2 gives "G27".
        std::snprintf(text, sizeof text, "%s%d", kinds[(r * 7) % 4], (r * 13) % 50 + 1);
        grid_.SetItemText(r, 1, text);
        // Lengths run from 2.50 to 8.40; row 1 gives 2.5 + 3.7, "6.20".
        std::snprintf(text, sizeof text, "%.2f", 2.5 + ((r * 37) % 60) / 10.0);
        grid_.SetItemText(r, 2, text);
        std::snprintf(text, sizeof text, "%d", (r * 211) % 900 + 50);
        grid_.SetItemText(r, 3, text);
        grid_.SetCellType(r, 4, CT_CHECKBOX);
        grid_.SetCheck(r, 4, r % 3 == 0);
    }
    grid_.SetCellType(0, 4, CT_CHECKBOX); // checks or clears the whole column
    grid_.SetColumnWidth(0, 40);
    for (int c = 1; c < 5; ++c) grid_.SetColumnWidth(c, 95);
    grid_.SetRowHeightAll(22);
    grid_.SetFocusCell(1, 1);
    grid_.ResetScrollBars();
    return true;
}

} // namespace griddemo
