// The demo's picker window: one button per picker of the library, each opening it as a host
// program would, and the result shown beside the buttons.
#pragma once

namespace griddemo {

// Opens the picker window and runs until it is closed; 0 on success.
int ShowPickers();

} // namespace griddemo
