// The demo's rich tooltip: a small table, a gradient background and a link, pointing at the
// showcase grid, shown as a help tip so that it stays until a click or a key.
#include "tip_showcase.h"

namespace griddemo {

namespace {

constexpr const char* kTipText =
    "<b>Reinforcing bars</b><br>"
    "<table border=1 cellpadding=3 cellspacing=0>"
    "<tr><td bgcolor=lightsteelblue><b>Bar</b></td><td bgcolor=lightsteelblue><b>Diameter</b></td></tr>"
    "<tr><td>D10</td><td align=right>9.53 mm</td></tr>"
    "<tr><td>D13</td><td align=right>12.7 mm</td></tr>"
    "<tr><td>D16</td><td align=right>15.9 mm</td></tr>"
    "</table>"
    "<br>More in the <a href=\"https://example.com/bars\">bar table</a>";

constexpr UINT kVerticalGradient = 2;

} // namespace

void ShowTipShowcase(CPPToolTip& tip, CWnd& owner, CPoint screenPoint)
{
    if (!tip.GetSafeHwnd() && !tip.Create(&owner, TRUE)) return;
    tip.SetColorBk(RGB(255, 255, 255), RGB(255, 244, 200));
    tip.SetEffectBk(kVerticalGradient);
    tip.SetBorder(RGB(120, 120, 160));
    tip.SetDirection(PPTOOLTIP_TOPEDGE_LEFT);
    tip.ShowHelpTooltip(&screenPoint, kTipText);
}

} // namespace griddemo
