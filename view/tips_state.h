// The grid's tips: the title tip over cells whose text does not fit, and the help tooltip that
// shows memos, the binding manager's hints and the host's help tips. Both windows live from the
// grid window's creation until it is destroyed.
#pragma once

#include <ardeno/pptooltip.h>

#include "view/title_tip.h"

namespace ardeno::detail {

struct TipsState {
    CTitleTip titleTip;
    CPPToolTip helpTip;
};

} // namespace ardeno::detail
