// gridtool render INPUT --out FILE.png [--from KIND] [--size WxH] [--top ROW,COL]
//                       [--focus ROW,COL] [--select ROW1,COL1,ROW2,COL2]
#include "render.h"

#include "grid_input.h"

#include <ardeno/gridctrl.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace gridtool {

namespace {

constexpr int kMaxSide = 8192;

// Comma or 'x' separated integers; false unless there are exactly `count` of them.
bool ParseInts(const std::string& text, size_t count, std::vector<int>& out)
{
    out.clear();
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, text.find('x') != std::string::npos ? 'x' : ',')) {
        if (item.empty() || item.size() > 9) return false;
        char* end = nullptr;
        const long value = std::strtol(item.c_str(), &end, 10);
        if (*end != '\0' || value < 0) return false;
        out.push_back(static_cast<int>(value));
    }
    return out.size() == count;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "gridtool render: %s\n", message.c_str());
    return 1;
}

// Vertical and horizontal scroll positions that put (row, col) at the top left.
void ScrollTo(CGridCtrl& grid, int row, int col)
{
    long y = 0;
    for (int r = grid.GetFixedRowCount(); r < row && r < grid.GetRowCount(); ++r) y += grid.GetRowHeight(r);
    long x = 0;
    for (int c = grid.GetFixedColumnCount(); c < col && c < grid.GetColumnCount(); ++c) x += grid.GetColumnWidth(c);
    grid.SetScrollPos32(SB_VERT, static_cast<int>(y), FALSE);
    grid.SetScrollPos32(SB_HORZ, static_cast<int>(x), FALSE);
}

} // namespace

int RunRender(const std::vector<std::string>& args)
{
    std::string input;
    std::string out;
    GridFormat format = GridFormat::Unknown;
    std::vector<int> size{800, 600};
    std::vector<int> top;
    std::vector<int> focus;
    std::vector<int> select;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--out" && hasValue) out = args[++i];
        else if (a == "--from" && hasValue) {
            format = FormatFromName(args[++i]);
            if (format == GridFormat::Unknown) return Fail("unknown input kind " + args[i]);
        } else if (a == "--size" && hasValue) {
            if (!ParseInts(args[++i], 2, size) || size[0] < 1 || size[1] < 1 || size[0] > kMaxSide || size[1] > kMaxSide)
                return Fail("--size wants WIDTHxHEIGHT, each 1 to 8192");
        } else if (a == "--top" && hasValue) {
            if (!ParseInts(args[++i], 2, top)) return Fail("--top wants ROW,COL");
        } else if (a == "--focus" && hasValue) {
            if (!ParseInts(args[++i], 2, focus)) return Fail("--focus wants ROW,COL");
        } else if (a == "--select" && hasValue) {
            if (!ParseInts(args[++i], 4, select)) return Fail("--select wants ROW1,COL1,ROW2,COL2");
        } else if (!a.empty() && a[0] != '-' && input.empty()) {
            input = a;
        } else {
            return Fail("unexpected argument " + a);
        }
    }
    if (input.empty() || out.empty()) return Fail("usage: gridtool render INPUT --out FILE.png [--from gri|xml|archive] "
                                                  "[--size WxH] [--top ROW,COL] [--focus ROW,COL] [--select R1,C1,R2,C2]");
    if (format == GridFormat::Unknown) format = FormatFromPath(input);
    if (format == GridFormat::Unknown) return Fail(input + ": unknown input kind (use .gri, .xml, .arc or .grid, or --from)");

    CWnd host;
    if (!host.CreateEx(0, nullptr, "gridtool", WS_POPUP, CRect(0, 0, size[0], size[1]), nullptr, 0))
        return Fail("cannot create a window");
    CGridCtrl grid;
    if (!grid.Create(CRect(0, 0, size[0], size[1]), &host, 1, WS_CHILD | WS_VISIBLE)) return Fail("cannot create the grid");
    // The default font, as a dialog gives its controls one: the rows the input makes are then
    // as high as the text in them.
    CFont font;
    font.CreateStockObject(DEFAULT_GUI_FONT);
    grid.SetFont(&font);
    std::string reason;
    if (!LoadGrid(grid, input, format, reason)) return Fail(input + ": " + reason);
    grid.ResetScrollBars();

    if (!top.empty()) ScrollTo(grid, top[0], top[1]);
    if (!focus.empty()) grid.SetFocusCell(focus[0], focus[1], FALSE);
    if (!select.empty()) grid.SetSelectedRange(select[0], select[1], select[2], select[3]);

    CRect client;
    grid.GetClientRect(&client);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, size[0], size[1])) return Fail("cannot make the image");
    CBitmap* old = dc.SelectObject(&bitmap);
    // Whatever the scroll bars take from the client area shows the background colour.
    dc.FillSolidRect(0, 0, size[0], size[1], grid.GetBkColor());
    grid.OnDraw(&dc);
    dc.SelectObject(old);
    if (!ardeno::SaveBitmapPng(bitmap, out.c_str())) return Fail("cannot write " + out);
    std::printf("%s: %d x %d grid rendered into %s (%d x %d)\n", input.c_str(), grid.GetRowCount(), grid.GetColumnCount(),
                out.c_str(), size[0], size[1]);
    return 0;
}

} // namespace gridtool
