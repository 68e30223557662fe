// MSG: one input message as the message loop hands it to the PreTranslateMessage chain before
// it is dispatched (the window it is addressed to, its parameters, when it was made and where
// the cursor was then, in screen coordinates).
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/types.h>

struct ARDENO_API MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;
