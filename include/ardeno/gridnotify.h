// The record of the grid's WM_NOTIFY notifications to its host window.
#pragma once

#include <ardeno/platform/types.h>

struct NM_GRIDCELL {
    NMHDR hdr;
    int iRow;
    int iColumn;
};
using LPNM_GRIDCELL = NM_GRIDCELL*;
