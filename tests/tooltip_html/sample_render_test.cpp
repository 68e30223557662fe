// Renders a sample tooltip to a picture, for a person to look at (ARDENO_TIP_SAMPLE=path).
#include "tooltip_html/html_fixture.h"

#include <ardeno/platform/codepage.h>

#include <cstdlib>

namespace ardeno::test {

// Runs one long fragment with headings, wrapped text, a rule, tables, cell effects, a picture and
// Korean text through measuring and rendering on a canvas in memory. The checks on the size are
// loose; the result is meant for the eye and is written to a file when the environment variable
// names a path.
TEST(HtmlSample, RendersTableGradientAndLink)
{
    CPPHtmlDrawer drawer;
    // Set before measuring, since the wrapping and so the measured height depend on it.
    drawer.SetMaxWidth(360);
    const std::string html =
        "<h2>Bar schedule</h2><br><b>Bold</b>, <i>italic</i>, <u>underlined</u> and <font color=red>red</font> text "
        "that wraps at the maximum width of the tooltip, with <a href=\"https://example.com\">a link</a>.<br>"
        "<hr width=80% size=2 color=#808080>"
        "<table border=1 cellpadding=3 bgcolor=#e0e8ff bgendcolor=#ffffff bgeffect=vgradient>"
        "<tr><td bgcolor=#c0c0ff><b>Mark</b></td><td bgcolor=#c0c0ff><b>Size</b></td><td bgcolor=#c0c0ff><b>Count</b></td></tr>"
        "<tr><td>A1</td><td align=right>D13</td><td align=right>12</td></tr>"
        "<tr><td>B2</td><td colspan=2 align=center>spans two columns</td></tr>"
        "</table><center>centred line</center><br><right>right line</right><br>"
        "<table cellspacing=4><tr><td width=80 height=30 bgeffect=metal bgcolor=#c0c0c0 bgmidcolor=#808080 "
        "bgendcolor=#404040>metal</td><td width=80 bgeffect=hardbump bgcolor=#ffffff bgmidcolor=#a0c0ff "
        "bgendcolor=#2040a0>hard bump</td><td width=80 bgeffect=softbump bgcolor=#ffffe0 bgmidcolor=#ffc080 "
        "bgendcolor=#804000>soft bump</td></tr></table><bmp idres=17126 style=s> picture with its shadow";
    // Korean help text in the active code page wraps at its blanks like any other.
    const std::string text = html + ardeno::CodePage::FromUtf8(
        "<br><font color=darkblue>철근 정보:</font> 직경과 간격은 설계 기준에 따라 입력하십시오. "
        "<b>한계값</b>을 벗어나면 입력이 거부됩니다.");
    Canvas canvas(400, 400);
    SIZE size{};
    drawer.Measure(&canvas.dc, text.c_str(), &size);
    CRect rect(0, 0, size.cx, size.cy);
    // Fills the background before the text is rendered, so that the fragment lies on top of the
    // gradient.
    drawer.GetDrawManager()->FillEffect(&canvas.dc, CPPDrawManager::EFFECT_VGRADIENT, &rect, RGB(255, 255, 255), 0,
                                         RGB(225, 255, 255));
    drawer.Render(&canvas.dc, &rect);
    // Lower bounds only, because the exact size depends on the fonts of the machine.
    EXPECT_GT(size.cx, 100);
    EXPECT_GT(size.cy, 100);
    // getenv gives null when the variable is not set, and then no file is written.
    if (const char* path = std::getenv("ARDENO_TIP_SAMPLE")) ardeno::SaveBitmapPng(canvas.bitmap, path);
}

} // namespace ardeno::test
