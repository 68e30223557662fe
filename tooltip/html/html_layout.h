// The layout of the HTML subset. One HtmlLayout runs one pass over the drawer's prepared text:
// the measure pass records lines and tables, the draw pass repeats the same layout, reads those
// records and draws. Both passes run the same code, so they make the same decisions.
#pragma once

#include <ardeno/tooltip/pphtmldrawer.h>

#include "tooltip/html/html_maps.h"
#include "tooltip/html/html_style.h"
#include "tooltip/html/html_values.h"

#include <QImage>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ardeno::detail {

// Bounds on what the text can make grow.
constexpr int kMaxStyleDepth = 256;     // open style tags beyond this are ignored
constexpr int kMaxTableDepth = 8;       // tables nested deeper are laid out as plain text
constexpr int kMaxRepeat = 1000;        // br=N and t=N
constexpr size_t kMaxLines = 100000;    // lines of one text; the rest is not laid out
constexpr int kMaxTableColumns = 256;   // columns of one table (colspan is cut to fit)
constexpr int kMaxTableCells = 65536;   // grid positions of one table (rows beyond are dropped)
constexpr size_t kMaxFonts = 256;      // distinct fonts of one text
constexpr size_t kShortText = 32;      // texts up to this many bytes keep their widths
constexpr int kTabStop = 32;

struct HtmlAnimation {
    int frame = 0;
    int frames = 1;
    int ticks = 0;
    int speed = 0;
};

// The box of a table or a table cell.
struct HtmlBox {
    COLORREF bkColour = 0xFFFFFF;
    COLORREF borderLight = 0x000000;
    COLORREF borderDark = 0x000000;
    COLORREF bkMiddle = 0xFFFFFF;
    COLORREF bkEnd = 0xFFFFFF;
    int bkEffect = -1; // -1 transparent
    std::string background;
    int align = -1; // -1: not given
    int valign = -1;
    int borderStyle = 0;
    int borderWidth = 0;
    int width = 0;
    int height = 0;
    bool widthPercent = false;
    bool heightPercent = false;
    int padding = 1;
    int spacing = 2;
};

struct HtmlCell {
    int row = 0;
    int col = 0;
    int colspan = 1;
    int rowspan = 1;
    size_t begin = 0; // the cell's content in the prepared text
    size_t end = 0;
    HtmlBox box;
    int wrap = 0; // wrapping width of the content (0: none)
    int innerWidth = 0;
    int contentHeight = 0;
    int outerWidth = 0;
    int outerHeight = 0;
    bool fixed = false;
};

struct HtmlTable {
    HtmlBox box;
    int cols = 0;
    int rows = 0;
    std::vector<int> colWidths;
    std::vector<int> rowHeights;
    std::vector<char> fixedCols;
    std::vector<HtmlCell> cells;
    int width = 0;
    int height = 0;
    int frame = 0;
};

// A font of the current text with its metrics and the widths of the words measured in it.
struct HtmlFont {
    std::unique_ptr<CFont> font;
    TEXTMETRIC metrics{};
    int xHeight = 0;
    std::map<std::string, int, std::less<>> widths;
};

struct HtmlDrawerData {
    std::map<std::string, std::string> sheet;
    std::string sheetText;
    std::string text; // prepared: entities replaced, wrapped in <body>
    int measureWrap = 0;

    std::vector<PPHTML_LINE> lines;
    std::vector<HtmlTable> tables;
    std::vector<PPHTML_HOTAREA> hotAreas;
    std::vector<HtmlAnimation> animations;
    std::map<std::string, QImage> pictures; // loaded pictures of the current text
    std::map<std::string, HtmlFont> fonts;  // fonts of the current text, shared by both passes
    std::string firstFont;

    QImage strip;
    int stripCx = 0;
    int stripCy = 0;
    int stripCount = 0;

    int shadowX = 4;
    int shadowY = 4;
    int shadowDepthX = 7;
    int shadowDepthY = 7;
    BYTE shadowDarken = 50;
    BYTE shadowGrey = 0x80;
    bool shadowGradient = true;

    bool escapes = true;
    int maxWidth = 0;
    PPHTML_CALLBACK hyperlink;
    PPHTML_CALLBACK repaint;
    int hotLink = CPPHtmlDrawer::kLinkNone;
    CPPDrawManager draw;

    const std::string* Rule(std::string_view selector) const;
};

// The text as the layout reads it: entities replaced, carriage returns removed, line feeds and
// tabs turned into tags (or removed), wrapped in <body>.
std::string PrepareHtml(std::string_view text, bool escapes);

// The built-in style sheet.
const char* BuiltInStyleSheet();

class HtmlLayout {
public:
    HtmlLayout(CPPHtmlDrawer& drawer, CDC* pDC, bool draw);
    ~HtmlLayout();
    HtmlLayout(const HtmlLayout&) = delete;
    HtmlLayout& operator=(const HtmlLayout&) = delete;

    // Lays out the whole text in the area; wrap is the wrapping width (0: none).
    CSize Run(const CRect& area, int wrap);

private:
    struct Line {
        int x = 0;
        int width = 0;
        int height = 0;
        int ascent = 0;
        int descent = 0;
        int blanks = 0;
        int percent = 0;
        int align = 0;
        bool content = false;
        int trailingWidth = 0;
        int trailingBlanks = 0;
        // Draw pass: where the line starts and its justification.
        bool begun = false;
        int left = 0;
        int top = 0;
        int extra = 0;
        int extraBlanks = 0;
        int blanksDrawn = 0;
        int extraGiven = 0;
        const PPHTML_LINE* record = nullptr;
    };
    struct Inline {
        CRect area;
        int wrap = 0;
        int avail = 0; // width percentages refer to
        int top = 0;
        int width = 0;
        Line line;
    };
    struct Tag {
        size_t begin = 0;
        size_t end = 0;
        std::string_view name;
        std::string_view params;
        bool closing = false;
    };

    // Blocks: inline parts and tables stacked vertically.
    CSize LayoutBlock(size_t begin, size_t end, const CRect& area, int wrap, int depth);
    CSize LayoutInline(size_t begin, size_t end, const CRect& area, int wrap);
    CSize LayoutTable(size_t tagBegin, size_t contentEnd, const CRect& area, int wrap, int depth);

    // Tags.
    Tag ReadTag(size_t pos, size_t limit) const;
    size_t FindTable(size_t pos, size_t end) const;
    void FindTableEnd(size_t tagEnd, size_t end, size_t* contentEnd, size_t* after) const;
    void HandleTag(Inline& in, const Tag& tag, HtmlTag code);
    void OpenStyle(const Tag& tag, HtmlTag code);
    void CloseStyle(std::string_view name);

    // Lines and pieces.
    void PlaceText(Inline& in, std::string_view text);
    // The end of the word at `pos` (just after its break character) and its width when that
    // is at most `limit`; when it is not, some width above `limit`.
    size_t FitWord(std::string_view s, size_t pos, int limit, int* width);
    // The bytes of the longest prefix (at least one character) not wider than `limit`.
    size_t PrefixThatFits(std::string_view s, int limit, int* width);
    void AddText(Inline& in, std::string_view text, int width);
    void DrawText(Inline& in, std::string_view text, int x, int top, int width);
    // A piece that is not text: width, height, ascent above the baseline; returns its left
    // edge in the draw pass.
    int AddBox(Inline& in, int width, int height, int ascent, bool baseline);
    void BeginLine(Inline& in);
    void EndLine(Inline& in, bool wrapped);
    int PieceTop(const Inline& in, int height, int ascent) const;
    void AddHotArea(const CRect& rect);

    // Content tags.
    void Rule(Inline& in, const NameValues& params);
    void Tabulate(Inline& in, int count);
    void Picture(Inline& in, HtmlTag code, const NameValues& params);
    void StringResource(Inline& in, const NameValues& params);

    // Tables.
    void ReadBox(const NameValues& params, HtmlBox& box, bool table, int avail);
    void ParseCells(size_t begin, size_t end, HtmlTable& table, int avail);
    void MeasureCells(HtmlTable& table, int wrap, int depth);
    void DistributeSpans(HtmlTable& table);
    void DrawBox(const HtmlBox& box, const CRect& rect, bool table);
    void EnterCell(const HtmlCell& cell);

    // Fonts and measuring.
    HtmlFont& CurrentFont();
    int TextWidth(std::string_view text);
    LengthMetrics Metrics();

    CPPHtmlDrawer& m_drawer;
    HtmlDrawerData& m_data;
    CDC* m_pDC;
    bool m_draw;
    int m_savedDC = 0;
    std::string_view m_text;
    HtmlStyle m_style;
    std::vector<HtmlStyle> m_stack;
    size_t m_lineIndex = 0;
    size_t m_tableIndex = 0;
    size_t m_animationIndex = 0;
    int m_linkCounter = 0;
    bool m_stopped = false;
    std::string m_fontKey;
    HtmlFont* m_pFont = nullptr;
};

} // namespace ardeno::detail
