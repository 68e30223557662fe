// A memory context on a white bitmap for the drawer and the effects to draw on.
#pragma once

#include <ardeno/platform/dc.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/tooltip/pphtmldrawer.h>

#include <gtest/gtest.h>

#include <string>

namespace ardeno::test {

class Canvas {
public:
    Canvas(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    ~Canvas() { dc.SelectObject(old); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }

    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

// Measures the text with the drawer on a scratch context; the size Measure reports.
inline CSize MeasureHtml(CPPHtmlDrawer& drawer, const std::string& html)
{
    Canvas canvas(8, 8);
    SIZE size{};
    drawer.Measure(&canvas.dc, html.c_str(), &size);
    return CSize(size.cx, size.cy);
}

} // namespace ardeno::test
