// The pass over the text: blocks, tags, style tags and inline lines.
#include "tooltip/html/html_layout.h"

#include <ardeno/platform/codepage.h>

#include "platform/qt/gdi_data.h"

#include <QFontMetrics>

#include <algorithm>

namespace ardeno::detail {

namespace {

// Walks the prepared text once per pass and turns it into lines. LayoutBlock splits the text at
// tables; LayoutInline gathers characters into a run, places it with PlaceText when a known tag
// arrives and then lets HandleTag change the style or add content. The measuring pass stores one
// record per line in m_data.lines, and the drawing pass takes the records in the same order,
// because a line's height and alignment must be known before its first piece is painted. Both
// passes must therefore break lines at the same places. Once m_stopped is set, no more lines are
// placed.
bool IsBreakChar(char c)
{
    switch (c) {
    case ' ':
    case '-':
    case '.':
    case ',':
    case '!':
    case ':':
    case ';':
    case ')':
    case '}':
    case ']':
    case '?': return true;
    default: return false;
    }
}

// The end of the word that starts at `pos`: just after the next break character, or the end.
size_t NextBreak(std::string_view s, size_t pos)
{
    while (pos < s.size()) {
        const size_t length = CodePage::CharLength(s.data() + pos, s.size() - pos);
        // A trailing byte of a multi-byte character can equal a break character, hence the length
        // test. The break character stays with the word before it: "well-known" gives "well-" and
        // "known".
        const bool breaks = length == 1 && IsBreakChar(s[pos]);
        pos += length;
        if (breaks) break;
    }
    return pos;
}

int CountBlanks(std::string_view s)
{
    return static_cast<int>(std::count(s.begin(), s.end(), ' '));
}

// Upper, lower or capitalised; bytes of multi-byte characters are left alone.
std::string Transform(std::string_view s, int transform)
{
    std::string out(s);
    if (transform < 1 || transform > 3) return out;
    bool wordStart = true;
    for (size_t i = 0; i < out.size();) {
        const size_t length = CodePage::CharLength(out.data() + i, out.size() - i);
        if (length == 1) {
            char& c = out[i];
            const bool lower = c >= 'a' && c <= 'z';
            const bool upper = c >= 'A' && c <= 'Z';
            if (transform == 1 && lower) c = static_cast<char>(c - 'a' + 'A');
            if (transform >= 2 && upper) c = static_cast<char>(c - 'A' + 'a');
            // Runs after the lowering above, so mode 3 gives "Hello World" for "hELLO wORLD". A
            // word starts after a blank, not after a hyphen, and at the start of the string.
            if (transform == 3 && wordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            wordStart = c == ' ';
        } else {
            wordStart = false;
        }
        i += length;
    }
    return out;
}

} // namespace

HtmlLayout::HtmlLayout(CPPHtmlDrawer& drawer, CDC* pDC, bool draw)
    : m_drawer(drawer), m_data(*drawer.m_pData), m_pDC(pDC), m_draw(draw), m_text(m_data.text)
{
    // Saved before the body rule is applied, since Metrics selects a font into the DC.
    m_savedDC = m_pDC->SaveDC();
    // The drawing pass needs these lists, so they are emptied for measuring alone; hot areas are
    // rebuilt by drawing and dropped in both.
    if (!m_draw) {
        m_data.lines.clear();
        m_data.tables.clear();
        m_data.animations.clear();
    }
    m_data.hotAreas.clear();
    if (const std::string* body = m_data.Rule("body")) ApplyDeclarations(m_style, *body, Metrics());
}

HtmlLayout::~HtmlLayout()
{
    // Also takes the cached fonts out of the DC, so that a later Measure can delete them.
    m_pDC->RestoreDC(m_savedDC);
}

CSize HtmlLayout::Run(const CRect& area, int wrap)
{
    return LayoutBlock(0, m_text.size(), area, wrap, 0);
}

// ---- Fonts and measuring -------------------------------------------------------------------

HtmlFont& HtmlLayout::CurrentFont()
{
    std::string key = m_style.face;
    key += '|' + std::to_string(m_style.fontHeight) + '|' + std::to_string(m_style.weight) + '|' +
           static_cast<char>('0' + m_style.italic) + static_cast<char>('0' + m_style.underline) +
           static_cast<char>('0' + m_style.strikeOut);
    // This early return skips SelectObject, so it relies on nothing else leaving another font
    // selected in this DC during the pass.
    if (m_pFont && key == m_fontKey) return *m_pFont;
    // Each new font costs a font lookup; a text asking for very many takes the first one made
    // for the rest, in both passes alike.
    if (m_data.fonts.size() >= kMaxFonts && !m_data.fonts.count(key)) key = m_data.firstFont;
    if (m_data.fonts.empty()) m_data.firstFont = key;
    HtmlFont& entry = m_data.fonts[key];
    if (!entry.font) {
        LOGFONT log{};
        log.lfHeight = m_style.fontHeight;
        log.lfWeight = m_style.weight;
        log.lfItalic = m_style.italic;
        log.lfUnderline = m_style.underline;
        log.lfStrikeOut = m_style.strikeOut;
        log.lfCharSet = 1; // the default character set
        const size_t n = std::min(m_style.face.size(), sizeof log.lfFaceName - 1);
        std::copy_n(m_style.face.data(), n, log.lfFaceName);
        entry.font = std::make_unique<CFont>();
        entry.font->CreateFontIndirect(&log);
        m_pDC->SelectObject(entry.font.get());
        m_pDC->GetTextMetrics(&entry.metrics);
        if (FontData* data = FontOf(entry.font->GetSafeHandle())) entry.xHeight = QFontMetrics(data->font).xHeight();
    }
    m_pDC->SelectObject(entry.font.get());
    m_fontKey = std::move(key);
    // The entry's address is kept for the next call, so the map must not move its entries when
    // others are added.
    m_pFont = &entry;
    return entry;
}

int HtmlLayout::TextWidth(std::string_view text)
{
    // Words repeat, and the draw pass measures what the measure pass did: short texts keep
    // their widths with their font.
    auto& widths = CurrentFont().widths;
    const bool keep = text.size() <= kShortText;
    if (keep) {
        const auto it = widths.find(text);
        if (it != widths.end()) return it->second;
    }
    // CurrentFont has selected the matching font by now. The width is capped so that later sums
    // stay in range.
    const int width = std::min(m_pDC->GetTextExtent(text.data(), static_cast<int>(text.size())).cx, kMaxLength);
    if (keep && widths.size() < 65536) widths.emplace(std::string(text), width);
    return width;
}

LengthMetrics HtmlLayout::Metrics()
{
    const HtmlFont& font = CurrentFont();
    LengthMetrics m;
    m.xHeight = font.xHeight;
    // Internal leading is taken off: a height of 16 with 3 of leading gives 13.
    m.charHeight = font.metrics.tmHeight - font.metrics.tmInternalLeading;
    m.dpi = m_pDC->GetDeviceCaps(LOGPIXELSY);
    if (m.dpi <= 0) m.dpi = 96;
    return m;
}

// ---- Tags ----------------------------------------------------------------------------------

HtmlLayout::Tag HtmlLayout::ReadTag(size_t pos, size_t limit) const
{
    Tag tag;
    tag.begin = pos;
    const size_t close = m_text.find('>', pos + 1);
    // A tag without a closing bracket before the limit reaches to the limit.
    const size_t stop = close == std::string_view::npos || close >= limit ? limit : close;
    tag.end = stop < limit ? stop + 1 : limit;
    std::string_view inside = m_text.substr(pos + 1, stop - pos - 1);
    // The name ends at a blank or an equals sign. For br=3 the sign stays in the parameters, where
    // HandleTag looks for it; for a blank the parameters start after it.
    const size_t split = inside.find_first_of(" =");
    tag.name = inside.substr(0, split);
    if (split != std::string_view::npos) {
        std::string_view rest = inside.substr(inside[split] == ' ' ? split + 1 : split);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        tag.params = rest;
    }
    if (!tag.name.empty() && tag.name.front() == '/') {
        tag.closing = true;
        tag.name.remove_prefix(1);
    }
    return tag;
}

size_t HtmlLayout::FindTable(size_t pos, size_t end) const
{
    while (pos < end) {
        const size_t lt = m_text.find('<', pos);
        if (lt == std::string_view::npos || lt >= end) return end;
        // A doubled bracket is a literal character in LayoutInline, so both are skipped here to
        // agree with it.
        if (lt + 1 < end && m_text[lt + 1] == '<') {
            pos = lt + 2;
            continue;
        }
        const Tag tag = ReadTag(lt, end);
        if (!tag.closing && tag.name == "table") return lt;
        pos = tag.end;
    }
    return end;
}

// Expects pos just behind an opening table tag, hence the depth of 1. A nested table takes it to 2
// and back to 1, and the tag that brings it to 0 ends the search. A table left open runs to the
// end of the range.
void HtmlLayout::FindTableEnd(size_t pos, size_t end, size_t* contentEnd, size_t* after) const
{
    size_t depth = 1;
    while (pos < end) {
        const size_t lt = m_text.find('<', pos);
        if (lt == std::string_view::npos || lt >= end) break;
        if (lt + 1 < end && m_text[lt + 1] == '<') {
            pos = lt + 2;
            continue;
        }
        const Tag tag = ReadTag(lt, end);
        if (tag.name == "table") {
            if (!tag.closing) ++depth;
            else if (--depth == 0) {
                *contentEnd = lt;
                *after = tag.end;
                return;
            }
        }
        pos = tag.end;
    }
    *contentEnd = end;
    *after = end;
}

void HtmlLayout::OpenStyle(const Tag& tag, HtmlTag code)
{
    if (m_stack.size() >= static_cast<size_t>(kMaxStyleDepth)) return;
    // The whole style is saved before any change, so closing the tag restores all of it at once,
    // link included.
    m_stack.push_back(m_style);
    m_style.tag = std::string(tag.name);
    const NameValues params = ParseParameters(tag.params);
    switch (code) {
    // Doubles the weight up to 900: 400 becomes 800, and a nested bold 900.
    case HtmlTag::Bold: m_style.weight = std::min(m_style.weight * 2, 900); break;
    case HtmlTag::Italic: m_style.italic = !m_style.italic; break;
    case HtmlTag::Underline: m_style.underline = !m_style.underline; break;
    case HtmlTag::Strike: m_style.strikeOut = !m_style.strikeOut; break;
    case HtmlTag::Font: {
        // Taken before the face or size changes, so relative lengths in the tag, those of its
        // style parameter included, refer to the surrounding font.
        const LengthMetrics metrics = Metrics();
        if (const std::string* face = FindValue(params, "face"); face && !face->empty()) m_style.face = face->substr(0, 31);
        if (const std::string* size = FindValue(params, "size"))
            m_style.fontHeight = std::clamp(ParseLength(*size, m_style.fontHeight, true, metrics), 1, kMaxFontHeight);
        if (const std::string* colour = FindValue(params, "color")) m_style.textColour = ParseColour(*colour, m_style.textColour);
        if (const std::string* bk = FindValue(params, "bgcolor")) {
            m_style.bkColour = ParseColour(*bk, m_style.bkColour);
            m_style.bkMode = 2;
        }
        if (const std::string* declarations = FindValue(params, "style")) ApplyDeclarations(m_style, *declarations, metrics);
        break;
    }
    case HtmlTag::Left: m_style.align = kAlignLeft; break;
    case HtmlTag::Center: m_style.align = kAlignCenter; break;
    case HtmlTag::Right: m_style.align = kAlignRight; break;
    case HtmlTag::Justify: m_style.align = kAlignJustify; break;
    case HtmlTag::Baseline: m_style.valign = kVAlignBaseline; break;
    case HtmlTag::Top: m_style.valign = kVAlignTop; break;
    case HtmlTag::VCenter: m_style.valign = kVAlignMiddle; break;
    case HtmlTag::Bottom: m_style.valign = kVAlignBottom; break;
    case HtmlTag::Styled:
        // The <body> the text is wrapped in repeats the rule the pass started with; applying it
        // twice would compound relative sizes.
        if (tag.begin == 0 && tag.name == "body") break;
        if (const std::string* rule = m_data.Rule(tag.name)) ApplyDeclarations(m_style, *rule, Metrics());
        break;
    case HtmlTag::Span:
        if (const std::string* cls = FindValue(params, "class"))
            if (const std::string* rule = m_data.Rule("." + *cls)) ApplyDeclarations(m_style, *rule, Metrics());
        break;
    case HtmlTag::Anchor: {
        // Anchors are numbered as they are met. Both passes count alike, so the hot link found in
        // one drawing names the same anchor in the next.
        m_style.link = m_linkCounter++;
        m_style.linkKind = 0;
        m_style.linkTarget.clear();
        // href wins over msg when both are given; with neither, the target stays empty and the
        // anchor still has a number.
        if (const std::string* href = FindValue(params, "href")) {
            m_style.linkKind = CPPHtmlDrawer::kKindHref;
            m_style.linkTarget = *href;
        } else if (const std::string* msg = FindValue(params, "msg")) {
            m_style.linkKind = CPPHtmlDrawer::kKindMessage;
            m_style.linkTarget = *msg;
        }
        const bool hot = m_style.link == m_data.hotLink;
        if (const std::string* rule = m_data.Rule(hot ? "a:hover" : "a:link")) ApplyDeclarations(m_style, *rule, Metrics());
        break;
    }
    default: break;
    }
}

void HtmlLayout::CloseStyle(std::string_view name)
{
    // Only the innermost tag can be closed. In bold, italic, close bold, close italic, the first
    // close is ignored and the second restores bold.
    if (m_stack.empty() || m_style.tag != name) return;
    m_style = std::move(m_stack.back());
    m_stack.pop_back();
}

void HtmlLayout::HandleTag(Inline& in, const Tag& tag, HtmlTag code)
{
    if (IsContentTag(code)) {
        if (tag.closing) return;
        // "br=3", "t=2": a count written straight after the equals sign.
        const auto count = [&] {
            if (tag.params.empty() || tag.params.front() != '=') return 1;
            return static_cast<int>(std::clamp<unsigned long>(ReadUnsigned(tag.params.substr(1)), 1, kMaxRepeat));
        };
        switch (code) {
        case HtmlTag::Break:
            // The first break ends the current line and further ones add empty lines, so br=3
            // after text leaves two empty lines.
            for (int i = count(); i > 0 && !m_stopped; --i) EndLine(in, false);
            break;
        case HtmlTag::Tab: Tabulate(in, count()); break;
        case HtmlTag::Rule: Rule(in, ParseParameters(tag.params)); break;
        case HtmlTag::String: StringResource(in, ParseParameters(tag.params)); break;
        default: Picture(in, code, ParseParameters(tag.params)); break;
        }
        return;
    }
    if (tag.closing) CloseStyle(tag.name);
    else OpenStyle(tag, code);
}

// ---- Blocks --------------------------------------------------------------------------------

CSize HtmlLayout::LayoutBlock(size_t begin, size_t end, const CRect& area, int wrap, int depth)
{
    int width = 0;
    long long top = area.top;
    size_t pos = begin;
    while (pos < end && !m_stopped) {
        // Beyond the depth limit the range is handled as inline text, which ends the recursion.
        const size_t table = depth < kMaxTableDepth ? FindTable(pos, end) : end;
        const CRect rest(area.left, static_cast<int>(std::min<long long>(top, kMaxLength)), area.right, area.bottom);
        if (table > pos) {
            const CSize size = LayoutInline(pos, table, rest, wrap);
            width = std::max<int>(width, size.cx);
            top += size.cy;
        }
        if (table >= end) break;
        size_t contentEnd = end, after = end;
        // The search starts behind the opening tag. contentEnd stops before the closing tag; after
        // lies behind it and is where the loop goes on.
        FindTableEnd(ReadTag(table, end).end, end, &contentEnd, &after);
        const CRect below(area.left, static_cast<int>(std::min<long long>(top, kMaxLength)), area.right, area.bottom);
        const CSize size = LayoutTable(table, contentEnd, below, wrap, depth + 1);
        width = std::max<int>(width, size.cx);
        top += size.cy;
        pos = after;
    }
    return CSize(width, static_cast<int>(std::min<long long>(top - area.top, kMaxLength)));
}

CSize HtmlLayout::LayoutInline(size_t begin, size_t end, const CRect& area, int wrap)
{
    Inline in;
    in.area = area;
    in.wrap = wrap;
    in.avail = m_draw ? area.Width() : wrap;
    in.top = area.top;
    std::string run;
    size_t pos = begin;
    while (pos < end && !m_stopped) {
        size_t lt = m_text.find('<', pos);
        if (lt == std::string_view::npos || lt > end) lt = end;
        run.append(m_text.substr(pos, lt - pos));
        pos = lt;
        if (pos >= end) break;
        if (pos + 1 < end && m_text[pos + 1] == '<') {
            run += '<';
            pos += 2;
            continue;
        }
        const Tag tag = ReadTag(pos, end);
        pos = tag.end;
        const HtmlTag code = TagCode(tag.name);
        // An unknown tag is dropped without placing the run, so a word around it stays whole for
        // wrapping.
        if (code == HtmlTag::None) continue;
        // Placed before the tag takes effect, because the text belongs to the style in force up to
        // here.
        PlaceText(in, run);
        run.clear();
        HandleTag(in, tag, code);
    }
    PlaceText(in, run);
    // A break at the end of the text has already closed its line, so no empty line follows it.
    if (in.line.content) EndLine(in, false);
    return CSize(in.width, std::min(in.top - area.top, kMaxLength));
}

// ---- Lines ---------------------------------------------------------------------------------

void HtmlLayout::BeginLine(Inline& in)
{
    Line& line = in.line;
    if (line.begun) return;
    line.begun = true;
    line.top = in.top;
    line.left = in.area.left;
    if (!m_draw) return;
    if (m_lineIndex >= m_data.lines.size()) {
        // The records end here (the text changed since it was measured): nothing more is drawn.
        m_stopped = true;
        return;
    }
    line.record = &m_data.lines[m_lineIndex];
    const int avail = in.area.Width();
    // Percentages from rules are settled here: 100 measured plus 50% of 400 gives 300, so a
    // centred line starts 50 in and a right-aligned one 100.
    const int width = static_cast<int>(std::min<long long>(
        line.record->nWidth + static_cast<long long>(avail) * line.record->nPercent / 100, kMaxLength));
    switch (line.record->nAlign) {
    case kAlignCenter: line.left = in.area.left + (avail - width) / 2; break;
    case kAlignRight: line.left = in.area.left + avail - width; break;
    default: break;
    }
    // Spare room is shared out on lines that ended by wrapping. The last line of a paragraph and
    // one ended by a break keep their natural spacing.
    if (line.record->nAlign == kAlignJustify && line.record->bWrapped && line.record->nBlanks > 0 && avail > width) {
        line.extra = avail - width;
        line.extraBlanks = line.record->nBlanks;
    }
}

void HtmlLayout::EndLine(Inline& in, bool wrapped)
{
    if (m_stopped) return;
    Line& line = in.line;
    // A line with no piece has not begun yet; this sets its top and, when drawing, fetches its
    // record.
    BeginLine(in);
    if (m_stopped) return;
    int height = 0;
    if (m_draw) {
        height = line.record->nHeight;
        in.width = std::max(in.width, line.record->nWidth);
        ++m_lineIndex;
    } else {
        PPHTML_LINE record;
        // Blanks at a wrap do not count: 120 wide with a final blank of 4 is recorded as 116, so
        // right-aligned and centred lines align by visible text.
        record.nWidth = line.width - (wrapped ? line.trailingWidth : 0);
        record.nBlanks = line.blanks - (wrapped ? line.trailingBlanks : 0);
        record.nPercent = line.percent;
        // The first piece fixed the alignment; an empty line takes the current style's.
        record.nAlign = line.content ? line.align : m_style.align;
        record.bWrapped = wrapped ? TRUE : FALSE;
        record.nAscent = line.ascent;
        // Baseline pieces give ascent plus descent, others their full height, and the larger wins:
        // 12 + 3 against a picture of 20 gives 20.
        height = std::max(line.height, line.ascent + line.descent);
        if (height == 0) height = CurrentFont().metrics.tmHeight;
        record.nHeight = std::min(height, kMaxLength);
        in.width = std::max(in.width, record.nWidth);
        m_data.lines.push_back(record);
        // The record is stored before stopping; the drawing pass stops when it asks for one past
        // the end.
        if (m_data.lines.size() >= kMaxLines) m_stopped = true;
    }
    in.top = static_cast<int>(std::min<long long>(static_cast<long long>(in.top) + height, kMaxLength));
    line = Line();
}

int HtmlLayout::PieceTop(const Inline& in, int height, int ascent) const
{
    const int lineHeight = in.line.record ? in.line.record->nHeight : height;
    // In a line of height 20 and ascent 16, a piece of height 10 and ascent 8 starts 0 below the
    // line's top for top, 5 for middle, 10 for bottom and 8 for baseline.
    switch (m_style.valign) {
    case kVAlignTop: return in.line.top;
    case kVAlignMiddle: return in.line.top + (lineHeight - height) / 2;
    case kVAlignBottom: return in.line.top + lineHeight - height;
    default: return in.line.top + (in.line.record ? in.line.record->nAscent : ascent) - ascent;
    }
}

int HtmlLayout::AddBox(Inline& in, int width, int height, int ascent, bool baseline)
{
    Line& line = in.line;
    BeginLine(in);
    if (!line.content) line.align = m_style.align;
    line.content = true;
    // extraGiven is the room justification has already added to blanks further left, so later
    // pieces move along.
    const int left = line.left + line.x + line.extraGiven;
    // Pieces off the baseline stay out of ascent and descent, or they would push the text's
    // baseline down.
    if (baseline) {
        line.ascent = std::max(line.ascent, ascent);
        line.descent = std::max(line.descent, height - ascent);
    } else {
        line.height = std::max(line.height, height);
    }
    line.x = static_cast<int>(std::min<long long>(static_cast<long long>(line.x) + width, kMaxLength));
    line.width = std::max(line.width, line.x);
    // A new piece ends a run of trailing blanks; AddText saves the old values first and sets new
    // ones afterwards.
    line.trailingWidth = 0;
    line.trailingBlanks = 0;
    return left;
}

void HtmlLayout::AddHotArea(const CRect& rect)
{
    if (!m_draw || m_style.link < 0) return;
    PPHTML_HOTAREA area;
    area.rect = rect;
    area.nKind = m_style.linkKind;
    area.sTarget = CString(m_style.linkTarget.c_str());
    area.nLink = m_style.link;
    m_data.hotAreas.push_back(std::move(area));
}

// ---- Text ----------------------------------------------------------------------------------

size_t HtmlLayout::FitWord(std::string_view s, size_t pos, int limit, int* width)
{
    // A short word is measured whole (and kept); a long one character by character only as far
    // as the limit, so that a long run costs time in proportion to what is placed.
    const size_t shortEnd = NextBreak(s.substr(0, std::min(s.size(), pos + kShortText + 1)), pos);
    // The search window may cut a long word, so its end counts when it is the end of the text or
    // follows a break character.
    if (shortEnd - pos <= kShortText && (shortEnd == s.size() || IsBreakChar(s[shortEnd - 1]))) {
        *width = TextWidth(s.substr(pos, shortEnd - pos));
        return shortEnd;
    }
    long long sum = 0;
    size_t at = pos;
    // Stops one character past the limit, which is enough for PlaceText to see that the word does
    // not fit.
    while (at < s.size() && sum <= limit) {
        const size_t length = CodePage::CharLength(s.data() + at, s.size() - at);
        sum += TextWidth(s.substr(at, length));
        const bool breaks = length == 1 && IsBreakChar(s[at]);
        at += length;
        if (breaks) break;
    }
    *width = static_cast<int>(std::min<long long>(sum, kMaxLength));
    return at;
}

size_t HtmlLayout::PrefixThatFits(std::string_view s, int limit, int* width)
{
    // The first character is taken even if it is wider than the limit, so PlaceText moves on with
    // each line. With a limit of 30 and characters of 8, three are taken, 24 wide.
    size_t cut = CodePage::CharLength(s.data(), s.size());
    long long sum = TextWidth(s.substr(0, cut));
    while (cut < s.size()) {
        const size_t length = CodePage::CharLength(s.data() + cut, s.size() - cut);
        const int w = TextWidth(s.substr(cut, length));
        if (sum + w > limit) break;
        sum += w;
        cut += length;
    }
    *width = static_cast<int>(std::min<long long>(sum, kMaxLength));
    return cut;
}

void HtmlLayout::PlaceText(Inline& in, std::string_view raw)
{
    if (raw.empty() || m_stopped) return;
    // Case is changed before measuring, since capitals and small letters can differ in width.
    const std::string transformed = Transform(raw, m_style.transform);
    std::string_view s = transformed;
    if (in.wrap <= 0) {
        AddText(in, s, TextWidth(s));
        return;
    }
    while (!s.empty() && !m_stopped) {
        const int space = in.wrap - in.line.x;
        // Whole words while they fit.
        size_t pos = 0;
        int fitted = 0;
        bool all = true;
        while (pos < s.size()) {
            int w = 0;
            const size_t next = FitWord(s, pos, space - fitted, &w);
            // With wrap 100 and x at 40 there are 60 left: words of 30 and 25 fit, the next of 20
            // does not, so 55 is placed and the rest starts a new line.
            if (fitted + w > space) {
                all = false;
                break;
            }
            fitted += w;
            pos = next;
        }
        if (all) {
            AddText(in, s, fitted);
            return;
        }
        if (pos > 0) {
            AddText(in, s.substr(0, pos), fitted);
            EndLine(in, true);
            s.remove_prefix(pos);
            continue;
        }
        if (!in.line.content) {
            // A word wider than the line breaks between characters, at least one per line.
            int width = 0;
            const size_t cut = PrefixThatFits(s, space, &width);
            AddText(in, s.substr(0, cut), width);
            EndLine(in, true);
            s.remove_prefix(cut);
            continue;
        }
        // Nothing fits behind what is already there. The line is closed and the same text tried
        // again with the full width.
        EndLine(in, true);
    }
}

void HtmlLayout::AddText(Inline& in, std::string_view text, int width)
{
    if (text.empty() || m_stopped) return;
    const HtmlFont& font = CurrentFont();
    const int height = font.metrics.tmHeight;
    const int ascent = font.metrics.tmAscent;
    Line& line = in.line;
    const bool baseline = m_style.valign == kVAlignBaseline;
    // Trailing blanks of a line that wraps are not counted; a piece of blanks only adds to the
    // blanks that ended the piece before it.
    const int blanksBefore = line.trailingBlanks;
    const int blankWidthBefore = line.trailingWidth;
    const int left = AddBox(in, width, height, ascent, baseline);
    if (m_stopped) return;
    line.blanks += CountBlanks(text);
    size_t trailing = text.size();
    while (trailing > 0 && text[trailing - 1] == ' ') --trailing;
    if (trailing < text.size()) {
        // After "a " a piece of two blanks gives 3 trailing blanks; a piece "b " starts again at
        // 1.
        line.trailingBlanks = static_cast<int>(text.size() - trailing) + (trailing == 0 ? blanksBefore : 0);
        line.trailingWidth = TextWidth(text.substr(trailing)) + (trailing == 0 ? blankWidthBefore : 0);
    }
    if (m_draw) DrawText(in, text, left, PieceTop(in, height, ascent), width);
}

void HtmlLayout::DrawText(Inline& in, std::string_view text, int x, int top, int width)
{
    Line& line = in.line;
    m_pDC->SetTextColor(m_style.textColour);
    m_pDC->SetBkMode(m_style.bkMode == 2 ? OPAQUE : TRANSPARENT);
    m_pDC->SetBkColor(m_style.bkColour);
    m_pDC->SetTextAlign(TA_LEFT | TA_TOP);
    const int height = CurrentFont().metrics.tmHeight;
    int drawnWidth = width;
    if (line.extra > 0) {
        // Justified: the line's extra space goes to its blanks, the first ones one pixel more.
        const int start = x;
        size_t from = 0;
        while (from < text.size()) {
            size_t blank = text.find(' ', from);
            const size_t stop = blank == std::string_view::npos ? text.size() : blank + 1;
            const std::string_view part = text.substr(from, stop - from);
            m_pDC->TextOut(x, top, part.data(), static_cast<int>(part.size()));
            x += TextWidth(part);
            // Trailing blanks of a wrapped line were left out of the recorded count, so they get
            // no share.
            if (blank != std::string_view::npos && line.blanksDrawn < line.extraBlanks) {
                // Ten spare pixels over 3 blanks are shared as 4, 3 and 3.
                const int share = line.extra / line.extraBlanks + (line.blanksDrawn < line.extra % line.extraBlanks ? 1 : 0);
                x += share;
                line.extraGiven += share;
                ++line.blanksDrawn;
            }
            from = stop;
        }
        // Includes the shares, so the overline and the hot area cover the stretched text without
        // gaps.
        drawnWidth = x - start;
        x = start;
    } else {
        m_pDC->TextOut(x, top, text.data(), static_cast<int>(text.size()));
    }
    // A LOGFONT has no overline, so it is painted as a one-pixel bar across the top.
    if (m_style.overline) m_pDC->FillSolidRect(x, top, drawnWidth, 1, m_style.textColour);
    AddHotArea(CRect(x, top, x + drawnWidth, top + height));
}

} // namespace ardeno::detail
