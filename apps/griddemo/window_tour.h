// The demo window on a display: run by a person, or toured once as a person would use it
// (menus, an edit, undo, find, a bound value outside its limits) with a screenshot of each step.
#pragma once

#include <string>

namespace griddemo {

// Shows the window and runs until it is closed; 0 on success.
int RunDemoWindow();

// Shows the window, drives it through every step with real input events, saves demo-*.png
// screenshots into `outDir` and closes it: 0 when every step did what a user would see, 1
// otherwise with one line on standard error per failed step.
int TourDemoWindow(const std::string& outDir);

} // namespace griddemo
