// What the mouse handling remembers between messages: the mouse mode and the press, drag and
// hover data that go with it.
//
// Invariants:
// - `timerId` is non-zero only while a selecting press (modes 1 to 4) holds the capture;
// - `sizedIndex` is the row (mode 7) or column (mode 9) being sized, -1 in every other mode,
//   and `bandAt` is where its band is drawn;
// - `buttonDown` implies that `buttonCell` is the head of the pressed push-button block.
#pragma once

#include <ardeno/cellrange.h>
#include <ardeno/gridinput.h>
#include <ardeno/platform/types.h>

namespace ardeno::detail {

struct MouseState {
    int mode = GM_IDLE;

    CPoint clickPoint{0, 0};
    CCellID clickCell;
    CPoint lastPoint{0, 0};

    UINT_PTR timerId = 0;
    UINT autoScrollInterval = 25;

    // Border drags: the row or column being sized, its origin on the axis and the band's place.
    int sizedIndex = -1;
    int sizedOrigin = 0;
    int bandAt = 0;

    bool buttonDown = false;
    CCellID buttonCell;

    // The pointer is over a usable check box, radio button or push button.
    bool overCheck = false;
    bool overRadio = false;
    bool overButton = false;

    bool Picking() const { return mode >= GM_PICK_ALL && mode <= GM_PICK_CELLS; }
    bool OnBorder() const { return mode == GM_ROW_BORDER || mode == GM_COLUMN_BORDER; }
    bool Dragging() const { return mode == GM_ROW_DRAG || mode == GM_COLUMN_DRAG; }

    // Transitions of the mode.
    void HoverBorder(bool column) { mode = column ? GM_COLUMN_BORDER : GM_ROW_BORDER; }
    void StartDrag(int index, int origin, int at)
    {
        mode = mode == GM_COLUMN_BORDER ? GM_COLUMN_DRAG : GM_ROW_DRAG;
        sizedIndex = index;
        sizedOrigin = origin;
        bandAt = at;
    }
    void BackToIdle()
    {
        mode = GM_IDLE;
        sizedIndex = -1;
    }
};

} // namespace ardeno::detail
