// The demo's design inputs: host variables that a binding manager grid shows and edits, with
// units and limits. The variables are the host's; the grid reads and writes them through
// UpdateData.
#pragma once

#include <ardeno/gridctrlmng.h>

#include <string>

namespace griddemo {

struct DesignInputs {
    CString member = "B1";
    double spanMm = 6000;        // shown in m
    double loadKnPerM = 12.5;    // 0 to 500
    long bars = 4;               // 2 to 12
    double barDiameter = 13;     // shown as the bar's name
    double stressKgf = 2400;     // kgf/cm², shown in N/mm²
    int checkDeflection = 1;     // a check box
};

// Registers every variable of `inputs` with the manager and builds its grid.
void BindInputs(CGridCtrlMng& grid, DesignInputs& inputs);

// The variables as one line, for the status bar.
std::string DescribeInputs(const DesignInputs& inputs);

} // namespace griddemo
