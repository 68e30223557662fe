// Tables: rows and cells with spans, the width and height distribution, and their boxes.
#include "tooltip/html/html_layout.h"

#include "tooltip/draw/area_pixels.h"
#include "tooltip/html/html_pictures.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace ardeno::detail {

namespace {

// The texture noise and colouring of table and cell backgrounds.
constexpr BYTE kBoxGranularity = 10;
constexpr BYTE kBoxColouring = 5;

// Sums are formed in 64 bits and narrowed here, so an oversized table saturates at kMaxLength
// instead of overflowing an int.
int Clamp(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, 0, kMaxLength));
}

// The position in the list is the code that DrawBox hands to FillEffect, so the order of the names
// must not change. -1 means no fill, and -2 tells ReadBox to keep the effect it has.
int EffectCode(std::string_view value)
{
    static const char* const names[] = {"solid", "hgradient", "vgradient", "hcgradient", "vcgradient", "3hgradient",
                                        "3vgradient", "noise", "diagshade", "hshade", "vshade", "hbump", "vbump",
                                        "softbump", "hardbump", "metal"};
    if (value == "transparent") return -1;
    // Names are compared before numbers are tried, because "3hgradient" starts with a digit and
    // would otherwise read as effect 3 instead of 5.
    for (int i = 0; i < 16; ++i)
        if (value == names[i]) return i;
    if (!value.empty() && value[0] >= '0' && value[0] <= '9')
        return static_cast<int>(std::min<unsigned long>(ReadUnsigned(value), 0xFFFF));
    return -2; // not readable: unchanged
}

// An unknown word returns the fallback, so the alignment from the sheet or an earlier attribute
// survives.
int AlignCode(std::string_view value, int fallback)
{
    if (value == "left") return kAlignLeft;
    if (value == "center") return kAlignCenter;
    if (value == "right") return kAlignRight;
    if (value == "justify") return kAlignJustify;
    return fallback;
}

int VAlignCode(std::string_view value, int fallback)
{
    if (value == "top") return kVAlignTop;
    if (value == "middle" || value == "vcenter") return kVAlignMiddle;
    if (value == "bottom") return kVAlignBottom;
    if (value == "baseline") return kVAlignBaseline;
    return fallback;
}

// A width or height: pixels, or a percentage of `avail` (nothing when it is not known).
int BoxLength(const std::string& value, int avail, bool* percent, const LengthMetrics& metrics)
{
    *percent = !value.empty() && value.back() == '%';
    if (*percent) {
        // ReadUnsigned stops at the percent sign, and the share is capped at 1000 percent. "50%"
        // of 200 gives 100; with no known space the result is 0, which leaves the size to the
        // content.
        const long long share = static_cast<long long>(std::min<unsigned long>(ReadUnsigned(value), 1000));
        return avail > 0 ? Clamp(MulDiv64(avail, share, 100)) : 0;
    }
    return ParseLength(value, 0, false, metrics);
}

} // namespace

// Fills a box in three steps: the sheet's rule, the attributes in their written order, then a
// final pass that makes border style and width agree. `table` selects the rule and admits the
// attributes that only tables have; `avail` is the base for percentages.
void HtmlLayout::ReadBox(const NameValues& params, HtmlBox& box, bool table, int avail)
{
    // The sheet's rule for the element comes first, then the attributes.
    HtmlStyle rule;
    const LengthMetrics metrics = Metrics();
    if (const std::string* declarations = m_data.Rule(table ? "table" : "td")) {
        ApplyDeclarations(rule, *declarations, metrics);
        // The rule starts from a default HtmlStyle, not from the current one, so mode 2 can only
        // come from the sheet's own background declaration.
        if (rule.bkMode == 2) {
            box.bkColour = rule.bkColour;
            box.bkEffect = 0;
        }
        box.borderLight = rule.borderLight;
        box.borderDark = rule.borderDark;
        if (rule.borderStyle != 0) {
            box.borderStyle = rule.borderStyle;
            box.borderWidth = rule.borderWidth;
        }
        // Left is also the default of the fresh record, so only another alignment shows that the
        // sheet asked for one.
        if (rule.align != kAlignLeft) box.align = rule.align;
    }
    for (const auto& [name, value] : params) {
        if (name == "border") {
            box.borderWidth = std::min(ParseLength(value, box.borderWidth, false, metrics), kMaxBoxWidth);
            // A width alone is enough for a visible border: border="3" on a box without a style
            // becomes solid.
            if (box.borderWidth == 0) box.borderStyle = 0;
            else if (box.borderStyle == 0) box.borderStyle = 1;
        } else if (name == "borderstyle") {
            const int code = BorderStyleCode(value);
            if (code >= 0) box.borderStyle = code;
        } else if (name == "bordercolor") {
            box.borderLight = box.borderDark = ParseColour(value, box.borderLight);
        } else if (name == "bordercolorlight") {
            box.borderLight = ParseColour(value, box.borderLight);
        } else if (name == "bordercolordark") {
            box.borderDark = ParseColour(value, box.borderDark);
        } else if (name == "bgcolor") {
            box.bkColour = ParseColour(value, box.bkColour);
            // A background colour alone makes the box painted, as a negative effect draws nothing.
            // A gradient or other effect chosen before is kept and uses the new colour.
            if (box.bkEffect < 0) box.bkEffect = 0;
        } else if (name == "bgmidcolor") {
            box.bkMiddle = ParseColour(value, box.bkMiddle);
        } else if (name == "bgendcolor") {
            box.bkEnd = ParseColour(value, box.bkEnd);
        } else if (name == "bgeffect") {
            const int code = EffectCode(value);
            // -1 is a real choice, "transparent", and is stored; only the unreadable -2 is passed
            // over.
            if (code >= -1) box.bkEffect = code;
        } else if (name == "align") {
            box.align = AlignCode(value, box.align);
        } else if (name == "valign") {
            box.valign = VAlignCode(value, box.valign);
        } else if (name == "width") {
            box.width = BoxLength(value, avail, &box.widthPercent, metrics);
        } else if (name == "height") {
            box.height = BoxLength(value, avail, &box.heightPercent, metrics);
        } else if (table && name == "cellpadding") {
            box.padding = std::min(ParseLength(value, box.padding, false, metrics), kMaxBoxWidth);
        } else if (table && name == "cellspacing") {
            box.spacing = std::min(ParseLength(value, box.spacing, false, metrics), kMaxBoxWidth);
        } else if (table && name == "background") {
            box.background = value;
        }
    }
    // From here on style and width are both zero or both set, whatever order the attributes came
    // in. Only solid table borders keep a larger width: a dashed border of 3 becomes 1, and cell
    // borders are one pixel in any style.
    if (box.borderStyle == 0 || box.borderWidth == 0) box.borderStyle = box.borderWidth = 0;
    else if (box.borderStyle != 1) box.borderWidth = 1;
    if (!table && box.borderWidth > 0) box.borderWidth = 1;
}

// Works in two steps. The first scans the table's own tags and records each cell's attributes and
// the range of its content in m_text; the second places the cells on a grid. The content itself is
// laid out later, by MeasureCells and in drawing.
void HtmlLayout::ParseCells(size_t begin, size_t end, HtmlTable& table, int avail)
{
    std::vector<std::vector<HtmlCell>> rows;
    bool cellOpen = false;
    // A cell's content ends where the tag that closes it begins. The next "td" or "tr" and the end
    // of the table close it too, so a missing closing tag is harmless. While cellOpen is set, the
    // last row has a cell, because a new row is added only after closing.
    const auto closeCell = [&](size_t at) {
        if (cellOpen) rows.back().back().end = at;
        cellOpen = false;
    };
    size_t nested = 0;
    size_t pos = begin;
    while (pos < end) {
        const size_t lt = m_text.find('<', pos);
        if (lt == std::string_view::npos || lt >= end) break;
        // A doubled "<" does not open a tag, so both characters are passed over together.
        if (lt + 1 < end && m_text[lt + 1] == '<') {
            pos = lt + 2;
            continue;
        }
        const Tag tag = ReadTag(lt, end);
        pos = tag.end;
        if (tag.name == "table") {
            // Rows and cells of an inner table must not be counted as this table's. They stay in
            // the content range of the enclosing cell, and a stray closing tag cannot take the
            // count below zero.
            if (!tag.closing) ++nested;
            else if (nested > 0) --nested;
            continue;
        }
        if (nested > 0) continue;
        if (tag.name == "tr") {
            closeCell(lt);
            if (!tag.closing) rows.emplace_back();
        } else if (tag.name == "td") {
            closeCell(lt);
            if (tag.closing) continue;
            // A cell before any "tr" gets a row of its own, so rows.back() exists below.
            if (rows.empty()) rows.emplace_back();
            HtmlCell cell;
            cell.begin = cell.end = tag.end;
            const NameValues params = ParseParameters(tag.params);
            // A bordered table gives its cells a thin solid border. This is set before ReadBox so
            // that the cell's rule and attributes can still change it.
            if (table.box.borderStyle != 0) {
                cell.box.borderStyle = 1;
                cell.box.borderWidth = 1;
            }
            cell.box.padding = table.box.padding;
            ReadBox(params, cell.box, false, avail);
            // A missing, zero or unreadable span counts as 1, so each placed cell covers at least
            // one grid slot.
            const auto span = [&](const char* name) {
                const std::string* value = FindValue(params, name);
                return value ? static_cast<int>(std::clamp<unsigned long>(ReadUnsigned(*value), 1, kMaxTableCells)) : 1;
            };
            cell.colspan = std::min(span("colspan"), kMaxTableColumns);
            cell.rowspan = span("rowspan");
            rows.back().push_back(std::move(cell));
            cellOpen = true;
        }
    }
    closeCell(end);

    // Columns: the widest row by its column spans; rows beyond the grid's bound are dropped.
    long long cols = 0;
    for (const auto& row : rows) {
        long long sum = 0;
        for (const HtmlCell& cell : row) sum += cell.colspan;
        cols = std::max(cols, sum);
    }
    table.cols = static_cast<int>(std::min<long long>(cols, kMaxTableColumns));
    // The division keeps rows times columns within kMaxTableCells, which also bounds the `taken`
    // grid. The test for columns guards it against a zero divisor.
    table.rows = table.cols > 0 ? static_cast<int>(std::min<size_t>(rows.size(), kMaxTableCells / table.cols)) : 0;
    std::vector<char> taken(static_cast<size_t>(table.rows) * table.cols, 0);
    for (int r = 0; r < table.rows; ++r) {
        // The grid is filled row by row, skipping slots that row spans from above hold. If the
        // first cell of row 0 has a rowspan of 2, the first cell of row 1 lands in column 1.
        int c = 0;
        for (HtmlCell& cell : rows[static_cast<size_t>(r)]) {
            while (c < table.cols && taken[static_cast<size_t>(r) * table.cols + c]) ++c;
            // A cell pushed past the last column by row spans above it is not laid out.
            if (c >= table.cols) break;
            cell.row = r;
            cell.col = c;
            // Spans are trimmed to the grid. Spread and the edge lookups in LayoutTable index by
            // column plus colspan and row plus rowspan and rely on this.
            cell.colspan = std::min(cell.colspan, table.cols - c);
            cell.rowspan = std::min(cell.rowspan, table.rows - r);
            for (int rr = r; rr < r + cell.rowspan; ++rr)
                for (int cc = c; cc < c + cell.colspan; ++cc) taken[static_cast<size_t>(rr) * table.cols + cc] = 1;
            c += cell.colspan;
            table.cells.push_back(std::move(cell));
        }
    }
}

// Applies the sheet's rule before the cell's own alignment, so that the attribute wins; a negative
// alignment means none was given. It changes m_style, which the callers save before and restore
// after the cell.
void HtmlLayout::EnterCell(const HtmlCell& cell)
{
    if (const std::string* rule = m_data.Rule("td")) ApplyDeclarations(m_style, *rule, Metrics());
    if (cell.box.align >= 0) m_style.align = cell.box.align;
}

void HtmlLayout::MeasureCells(HtmlTable& table, int wrap, int depth)
{
    for (HtmlCell& cell : table.cells) {
        // Content may leave tags open, so style and stack depth are restored after each cell and
        // nothing leaks into the next. The minimum in the resize only lets the stack shrink; it
        // never adds empty levels.
        const HtmlStyle saved = m_style;
        const size_t depthBefore = m_stack.size();
        EnterCell(cell);
        // A cell with a width of its own wraps there and later fixes its columns. Others use the
        // table's wrap width, and without one the area is kMaxLength wide.
        cell.fixed = cell.box.width > 0;
        cell.wrap = cell.fixed ? cell.box.width : wrap;
        const CRect area(0, 0, cell.wrap > 0 ? cell.wrap : kMaxLength, kMaxLength);
        const CSize size = LayoutBlock(cell.begin, cell.end, area, cell.wrap, depth);
        m_stack.resize(std::min(m_stack.size(), depthBefore));
        m_style = saved;
        // Border and padding lie on both sides: an inner width of 50 with border 1 and padding 2
        // gives an outer width of 56. Given widths and heights act as minimums, since larger
        // content wins.
        const int edge = cell.box.borderWidth + table.box.padding;
        cell.innerWidth = std::max<int>(cell.box.width, size.cx);
        cell.contentHeight = size.cy;
        cell.outerWidth = Clamp(cell.innerWidth + 2LL * edge);
        cell.outerHeight = Clamp(std::max<long long>(cell.box.height, cell.contentHeight) + 2LL * edge);
        if (m_stopped) break;
    }
}

namespace {

// Column widths (or row heights) from the cells' outer sizes. Spans are taken in increasing
// size, so that the columns of a wide cell are first sized by the narrower cells they hold; a
// spanning cell's shortfall is spread evenly, the remainder going to the last column (or the
// first row). A fixed cell fixes the columns it spans.
void Spread(std::vector<int>& sizes, std::vector<char>* fixed, const std::vector<HtmlCell>& cells, bool columns)
{
    const size_t count = sizes.size();
    // Spans run from 1 to count, hence the extra slot; index 0 stays empty.
    std::vector<std::vector<const HtmlCell*>> bySpan(count + 1);
    for (const HtmlCell& cell : cells) bySpan[static_cast<size_t>(columns ? cell.colspan : cell.rowspan)].push_back(&cell);
    for (size_t span = 1; span <= count; ++span) {
        for (const HtmlCell* cell : bySpan[span]) {
            const size_t first = static_cast<size_t>(columns ? cell->col : cell->row);
            const int outer = columns ? cell->outerWidth : cell->outerHeight;
            long long sum = 0;
            for (size_t i = first; i < first + span; ++i) {
                sum += sizes[i];
                // This precedes the shortfall test, so columns that are already wide enough are
                // marked as fixed too.
                if (fixed && cell->fixed) (*fixed)[i] = 1;
            }
            if (sum >= outer) continue;
            const long long shortfall = outer - sum;
            // With columns of 30 and 40 and a spanning cell of 81, the shortfall is 11: each
            // column gets 5, the last also the remaining 1, giving 35 and 46.
            for (size_t i = first; i < first + span; ++i) sizes[i] = Clamp(sizes[i] + shortfall / static_cast<long long>(span));
            int& rest = sizes[columns ? first + span - 1 : first];
            rest = Clamp(rest + shortfall % static_cast<long long>(span));
        }
    }
}

// Where each column (or row) starts, and where the one after the last would.
std::vector<long long> Offsets(long long start, const std::vector<int>& sizes, long long spacing)
{
    std::vector<long long> offsets(sizes.size() + 1, start);
    // Each step adds the size, the spacing and one more pixel. Start 3 with sizes 20 and 30 and
    // spacing 2 gives 3, 26 and 59, so a cell's far edge is the next offset minus spacing minus 1.
    for (size_t i = 0; i < sizes.size(); ++i) offsets[i + 1] = offsets[i] + sizes[i] + spacing + 1;
    return offsets;
}

} // namespace

// Turns the outer sizes from MeasureCells into column widths, row heights and the table's total
// size. Rows pass no fixed marks because only spare width is shared out later.
void HtmlLayout::DistributeSpans(HtmlTable& table)
{
    table.colWidths.assign(static_cast<size_t>(table.cols), 0);
    table.rowHeights.assign(static_cast<size_t>(table.rows), 0);
    table.fixedCols.assign(static_cast<size_t>(table.cols), 0);
    Spread(table.colWidths, &table.fixedCols, table.cells, true);
    Spread(table.rowHeights, nullptr, table.cells, false);
    const long long spacing = table.box.spacing;
    // The frame counts both sides together; LayoutTable takes half of it to find where the cells
    // start.
    table.frame = table.box.borderWidth * (table.box.borderStyle == CPPDrawManager::PEN_DOUBLE ? 6 : 2);
    const long long widths = std::accumulate(table.colWidths.begin(), table.colWidths.end(), 0LL);
    const long long heights = std::accumulate(table.rowHeights.begin(), table.rowHeights.end(), 0LL);
    // Must agree with the steps in Offsets. Columns of 20 and 30 with spacing 2 and frame 2 give
    // 50 + 6 + 1 + 2 = 59.
    table.width = table.cols > 0 ? Clamp(widths + spacing * (table.cols + 1) + (table.cols - 1) + table.frame) : 0;
    table.height = table.rows > 0 ? Clamp(heights + spacing * (table.rows + 1) + (table.rows - 1) + table.frame) : 0;
}

// Paints in layers: the colour effect, then the tiled picture, then the border, so that the border
// stays on top.
void HtmlLayout::DrawBox(const HtmlBox& box, const CRect& rect, bool table)
{
    if (rect.IsRectEmpty()) return;
    if (box.bkEffect >= 0) {
        m_data.draw.FillEffect(m_pDC, static_cast<DWORD>(box.bkEffect), &rect, box.bkColour, box.bkMiddle, box.bkEnd,
                               kBoxGranularity, kBoxColouring);
    }
    // "background" is a source word, a colon and a value; shorter values name nothing.
    if (table && box.background.size() >= 6) {
        // Splitting at the first colon keeps a drive letter in the value: "file:c:\a.bmp" gives
        // "file" and "c:\a.bmp".
        const size_t colon = box.background.find(':');
        if (colon != std::string::npos) {
            const NameValues source = {{box.background.substr(0, colon), box.background.substr(colon + 1)}};
            const QImage picture = LoadTagPicture(m_data.pictures, source, false);
            // Only the visible part is read and written back, which limits the work for a table
            // much larger than the drawing area.
            const CRect visible = VisibleArea(m_pDC, rect);
            QImage area = picture.isNull() ? QImage()
                                           : ReadArea(m_pDC, visible.left, visible.top, visible.Width(), visible.Height());
            if (!area.isNull()) {
                {
                    // The inner block ends the painter before WriteArea uses the image.
                    QPainter p(&area);
                    // The tiles start at the box's corner even when that corner is clipped: with
                    // the box at 10 and the visible part at 40, the origin is -30.
                    p.setBrushOrigin(rect.left - visible.left, rect.top - visible.top);
                    p.fillRect(area.rect(), QBrush(picture));
                }
                WriteArea(m_pDC, visible.left, visible.top, area);
            }
        }
    }
    if (box.borderStyle != 0 && box.borderWidth > 0)
        m_data.draw.DrawRectangle(m_pDC, &rect, box.borderLight, box.borderDark, box.borderStyle, box.borderWidth);
}

// Runs once to measure and once to draw. Measuring parses the table, sizes its cells and stores
// the record in m_data.tables; drawing takes the records back by m_tableIndex, so both passes must
// meet the tables in the same order.
CSize HtmlLayout::LayoutTable(size_t tagBegin, size_t contentEnd, const CRect& area, int wrap, int depth)
{
    const Tag tag = ReadTag(tagBegin, contentEnd);
    if (!m_draw) {
        // The slot is reserved before the cells are measured, since nested tables append their own
        // records meanwhile. The outer table thus comes first, as in drawing, and the index stays
        // valid while the list grows.
        const size_t index = m_data.tables.size();
        m_data.tables.emplace_back();
        HtmlTable table;
        ReadBox(ParseParameters(tag.params), table.box, true, wrap);
        // Percentages in the cells refer to the table's own width when it has one, otherwise to
        // the wrap width.
        ParseCells(tag.end, contentEnd, table, table.box.width > 0 ? table.box.width : wrap);
        MeasureCells(table, wrap, depth);
        DistributeSpans(table);
        if (table.box.width > table.width) {
            // A table wider than its content gives the extra to its columns as drawing does.
            table.width = table.box.width;
        }
        const CSize size(table.width, std::max(table.height, table.box.height));
        m_data.tables[index] = std::move(table);
        return size;
    }
    // Without a measured record there is nothing to draw from, so the whole layout stops.
    if (m_tableIndex >= m_data.tables.size()) {
        m_stopped = true;
        return CSize(0, 0);
    }
    const HtmlTable& table = m_data.tables[m_tableIndex++];
    const int avail = area.Width();
    std::vector<int> cols = table.colWidths;
    // The measured widths of the columns, plus the space the table gets beyond them for the
    // columns without a fixed width.
    long long natural = table.frame + static_cast<long long>(table.box.spacing) * (table.cols + 1) + (table.cols - 1);
    for (const int w : cols) natural += w;
    long long width = natural;
    const long long target = std::max<long long>(table.box.width, 0);
    const long long room = std::max<long long>(avail, target);
    if (room > width) {
        // A table with a given width grows only to that width; one without fills the area. With a
        // natural width of 100 and 300 available, a width of 180 leaves 80 to share, no width
        // leaves 200.
        long long excess = (target > 0 ? std::min<long long>(room, target) : room) - width;
        int free = static_cast<int>(std::count(table.fixedCols.begin(), table.fixedCols.end(), 0));
        for (int c = 0; c < table.cols && free > 0 && excess > 0; ++c) {
            if (table.fixedCols[static_cast<size_t>(c)]) continue;
            // Dividing what is left by the columns left uses up every pixel: 200 over three
            // columns gives 66, 67 and 67. If all columns are fixed, the table keeps its natural
            // width.
            const long long share = excess / free--;
            cols[static_cast<size_t>(c)] = Clamp(cols[static_cast<size_t>(c)] + share);
            excess -= share;
            width += share;
        }
    }
    int left = area.left;
    if (width < avail) {
        if (table.box.align == kAlignCenter) left += static_cast<int>((avail - width) / 2);
        else if (table.box.align == kAlignRight) left += static_cast<int>(avail - width);
    }
    const int height = std::max(table.height, table.box.height);
    const CRect box(left, area.top, Clamp(left + width), Clamp(static_cast<long long>(area.top) + height));
    DrawBox(table.box, box, true);

    const long long spacing = table.box.spacing;
    const std::vector<long long> xs = Offsets(left + table.frame / 2 + spacing, cols, spacing);
    const std::vector<long long> ys = Offsets(area.top + table.frame / 2 + spacing, table.rowHeights, spacing);

    for (const HtmlCell& cell : table.cells) {
        if (m_stopped) break;
        // The far edges come from the offset after the span, so a spanning cell also covers the
        // gaps between its columns and rows.
        const CRect rect(Clamp(xs[static_cast<size_t>(cell.col)]), Clamp(ys[static_cast<size_t>(cell.row)]),
                         Clamp(xs[static_cast<size_t>(cell.col + cell.colspan)] - spacing - 1),
                         Clamp(ys[static_cast<size_t>(cell.row + cell.rowspan)] - spacing - 1));
        DrawBox(cell.box, rect, false);
        const int edge = cell.box.borderWidth + table.box.padding;
        CRect content(rect);
        content.DeflateRect(edge, edge);
        int top = content.top;
        // Cells are centred vertically unless told otherwise: content 20 high in a space of 60
        // starts 20 down. Top and baseline both keep the upper edge.
        const int valign = cell.box.valign >= 0 ? cell.box.valign : kVAlignMiddle;
        if (valign == kVAlignBottom) top = content.bottom - cell.contentHeight;
        else if (valign == kVAlignMiddle) top = content.top + (content.Height() - cell.contentHeight) / 2;
        const HtmlStyle saved = m_style;
        const size_t depthBefore = m_stack.size();
        EnterCell(cell);
        // The wrap width is the one used for measuring, not the widened column, because
        // contentHeight was measured with it.
        LayoutBlock(cell.begin, cell.end, CRect(content.left, top, content.right, content.bottom), cell.wrap, depth);
        m_stack.resize(std::min(m_stack.size(), depthBefore));
        m_style = saved;
    }
    return CSize(static_cast<int>(std::min<long long>(width, kMaxLength)), height);
}

} // namespace ardeno::detail
