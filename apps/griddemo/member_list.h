// The demo's member list: a list-mode grid whose header clicks sort the rows, beside the showcase.
#pragma once

#include <ardeno/gridctrl.h>

namespace griddemo {

class MemberList {
public:
    // Opens the list's window at the given screen position; false when it cannot be made.
    bool Open(int x, int y);

private:
    CWnd frame_;
    CGridCtrl grid_;
};

} // namespace griddemo
