// gridtool render INPUT --out FILE.png [--from KIND] [--codepage CP] [--size WxH] [--top ROW,COL]
//                       [--focus ROW,COL] [--select ROW1,COL1,ROW2,COL2]
#include "render.h"

#include "command_line.h"

#include <ardeno/gridctrl.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace gridtool {

namespace {

// The usage error below and the help page spell this limit out as text. A picture of the full size
// has 8192 x 8192 = 67,108,864 pixels.
constexpr int kMaxSide = 8192;

// Comma or 'x' separated integers; false unless there are exactly `count` of them.
bool ParseInts(const std::string& text, size_t count, std::vector<int>& out)
{
    out.clear();
    std::string item;
    std::istringstream in(text);
    // One 'x' anywhere makes 'x' the separator for the whole text, so both 800x600 and 800,600
    // give 800 and 600, while 1,2x3 fails on the comma left inside its first item.
    while (std::getline(in, item, text.find('x') != std::string::npos ? 'x' : ',')) {
        // Nine digits at most keep the value at or below 999999999, which fits an int, so the cast
        // below cannot overflow.
        if (item.empty() || item.size() > 9) return false;
        char* end = nullptr;
        const long value = std::strtol(item.c_str(), &end, 10);
        // strtol stops at the first character it cannot use; anything left over, as in 12a,
        // refuses the whole text.
        if (*end != '\0' || value < 0) return false;
        out.push_back(static_cast<int>(value));
    }
    return out.size() == count;
}

// Vertical and horizontal scroll positions that put (row, col) at the top left.
void ScrollTo(CGridCtrl& grid, int row, int col)
{
    long y = 0;
    // Fixed rows do not scroll, so the sum starts after them. With one fixed row and rows 20 high,
    // row 4 gives rows 1 to 3, y = 60. A row inside the fixed part gives 0, and one past the end
    // stops at the sum of all scrolling rows.
    for (int r = grid.GetFixedRowCount(); r < row && r < grid.GetRowCount(); ++r) y += grid.GetRowHeight(r);
    long x = 0;
    for (int c = grid.GetFixedColumnCount(); c < col && c < grid.GetColumnCount(); ++c) x += grid.GetColumnWidth(c);
    grid.SetScrollPos32(SB_VERT, static_cast<int>(y), FALSE);
    grid.SetScrollPos32(SB_HORZ, static_cast<int>(x), FALSE);
}

} // namespace

// Arguments are checked in full before a window is made, so bad usage ends the run before the
// input is loaded. An empty top, focus or select means that the option was not given.
int RunRender(const std::vector<std::string>& args)
{
    const std::string command = "render";
    FileOptions options;
    std::vector<int> size{800, 600};
    std::vector<int> top;
    std::vector<int> focus;
    std::vector<int> select;
    std::string error;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that needs a value but stands last matches no branch below and is reported as
        // an unexpected argument.
        const bool hasValue = i + 1 < args.size();
        if (TakeFileOption(args, i, OutputKind::Png, options, error)) {
            if (!error.empty()) return ReportBadUsage(command, error);
        } else if (a == "--size" && hasValue) {
            // ParseInts comes first so that size is known to hold two numbers before they are
            // read.
            if (!ParseInts(args[++i], 2, size) || size[0] < 1 || size[1] < 1 || size[0] > kMaxSide || size[1] > kMaxSide)
                return ReportBadUsage(command, "--size wants WIDTHxHEIGHT, each 1 to 8192");
        } else if (a == "--top" && hasValue) {
            if (!ParseInts(args[++i], 2, top)) return ReportBadUsage(command, "--top wants ROW,COL");
        } else if (a == "--focus" && hasValue) {
            if (!ParseInts(args[++i], 2, focus)) return ReportBadUsage(command, "--focus wants ROW,COL");
        } else if (a == "--select" && hasValue) {
            if (!ParseInts(args[++i], 4, select)) return ReportBadUsage(command, "--select wants ROW1,COL1,ROW2,COL2");
        } else {
            return ReportBadUsage(command, "unexpected argument " + a);
        }
    }
    if (!CheckFiles(OutputKind::Png, options, error)) return ReportBadUsage(command, error);
    if (!ApplyCodePage(options, error)) return ReportBadUsage(command, error);

    CWnd host;
    if (!host.CreateEx(0, nullptr, "gridtool", WS_POPUP, CRect(0, 0, size[0], size[1]), nullptr, 0))
        return ReportBadInput(command, "cannot create a window");
    CGridCtrl grid;
    if (!grid.Create(CRect(0, 0, size[0], size[1]), &host, 1, WS_CHILD | WS_VISIBLE)) return ReportBadInput(command, "cannot create the grid");
    if (const int code = LoadInputGrid(command, grid, options)) return code;
    grid.ResetScrollBars();

    // Done after the load, because ScrollTo adds up the row heights and column widths of the
    // loaded grid.
    if (!top.empty()) ScrollTo(grid, top[0], top[1]);
    if (!focus.empty()) grid.SetFocusCell(focus[0], focus[1], FALSE);
    if (!select.empty()) grid.SetSelectedRange(select[0], select[1], select[2], select[3]);

    CRect client;
    grid.GetClientRect(&client);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, size[0], size[1])) return ReportBadInput(command, "cannot make the image");
    CBitmap* old = dc.SelectObject(&bitmap);
    // Whatever the scroll bars take from the client area shows the background colour.
    dc.FillSolidRect(0, 0, size[0], size[1], grid.GetBkColor());
    grid.OnDraw(&dc);
    // GDI wants a bitmap out of its device context before its bits are read elsewhere or it is
    // destroyed, so this comes before the save.
    dc.SelectObject(old);
    if (!ardeno::SaveBitmapPng(bitmap, options.out.c_str())) return ReportBadInput(command, options.out + ": cannot write the file");
    std::printf("%s: %d x %d grid rendered into %s (%d x %d)\n", options.input.c_str(), grid.GetRowCount(),
                grid.GetColumnCount(), options.out.c_str(), size[0], size[1]);
    return kExitDone;
}

} // namespace gridtool
