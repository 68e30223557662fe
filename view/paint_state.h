// The painting subsystem's state: the two shaded faces of push-button cells, rebuilt by every
// SetShade.
#pragma once

#include <ardeno/xdib.h>

namespace ardeno::detail {

struct PaintState {
    CxDib normalFace;
    CxDib pressedFace;
};

} // namespace ardeno::detail
