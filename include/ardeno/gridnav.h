// Flags of CGridCtrl::GetNextItem: the state bits a cell must share with the flags (any of
// GVNI_FOCUSED, GVNI_SELECTED, GVNI_MARKED, GVNI_READONLY, GVNI_MODIFIED) and the direction of
// the search.
#pragma once

constexpr int GVNI_FOCUSED = 0x0001;
constexpr int GVNI_SELECTED = 0x0002;
constexpr int GVNI_MARKED = 0x0004;
constexpr int GVNI_READONLY = 0x0008;
constexpr int GVNI_MODIFIED = 0x0020;

constexpr int GVNI_ABOVE = 0x0100;
constexpr int GVNI_BELOW = 0x0200;
constexpr int GVNI_TOLEFT = 0x0400;
constexpr int GVNI_TORIGHT = 0x0800;
/// Below and to the right of the start, row by row.
constexpr int GVNI_AREA = GVNI_BELOW | GVNI_TORIGHT;
/// From the start to the end of the grid, row by row.
constexpr int GVNI_ALL = GVNI_BELOW | GVNI_TOLEFT | GVNI_TORIGHT;
