// Plain layout of a tip's text: tags are dropped, "<br>" and line feeds break lines, and a
// maximum width wraps at blanks.
#include "tooltip/tooltip_text.h"

#include <ardeno/platform/dc.h>

#include <algorithm>
#include <string>

namespace ardeno::detail {
namespace {

// The text with its tags removed and its breaks as line feeds; "<<" is a literal "<".
std::vector<std::string> PlainLines(const std::string& text, bool escapes)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            if (i + 1 < text.size() && text[i + 1] == '<') {
                lines.back() += '<';
                ++i;
                continue;
            }
            const size_t end = text.find('>', i);
            if (end == std::string::npos) break;
            const std::string tag = text.substr(i + 1, end - i - 1);
            if (tag.rfind("br", 0) == 0 || tag == "/tr" || tag == "hr") lines.emplace_back();
            i = end;
        } else if (c == '\n') {
            if (escapes) lines.emplace_back();
        } else if (c != '\r' && (c != '\t' || escapes)) {
            lines.back() += c;
        }
    }
    return lines;
}

} // namespace

CSize TooltipTextDrawer::Measure(CDC* dc, const CString& text)
{
    lines_.clear();
    lineHeight_ = 0;
    if (!dc || text.IsEmpty()) return CSize(0, 0);
    int width = 0;
    for (const std::string& line : PlainLines(text.Str(), escapes_)) {
        std::string rest = line;
        do {
            std::string piece = rest;
            // Wraps at the last blank that keeps the piece inside the maximum width.
            while (maxWidth_ > 0 && dc->GetTextExtent(piece.c_str(), static_cast<int>(piece.size())).cx > maxWidth_) {
                const size_t blank = piece.find_last_of(' ');
                if (blank == std::string::npos || blank == 0) break;
                piece.resize(blank);
            }
            rest = rest.size() > piece.size() ? rest.substr(piece.size() + 1) : std::string();
            const CSize extent = dc->GetTextExtent(piece.c_str(), static_cast<int>(piece.size()));
            width = std::max<int>(width, extent.cx);
            lineHeight_ = std::max<int>(lineHeight_, extent.cy);
            lines_.emplace_back(piece);
        } while (!rest.empty());
    }
    if (maxWidth_ > 0) width = std::min(width, maxWidth_);
    return CSize(width + 1, lineHeight_ * static_cast<int>(lines_.size()) + 1);
}

void TooltipTextDrawer::Render(CDC* dc, const CRect& rect)
{
    if (!dc) return;
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    int y = rect.top;
    for (const CString& line : lines_) {
        dc->TextOut(rect.left, y, line);
        y += lineHeight_;
    }
    dc->SetBkMode(oldMode);
}

int TooltipTextDrawer::HitTestHotArea(CPoint) const { return -1; }

bool TooltipTextDrawer::ActivateLink(CPoint) { return false; }

} // namespace ardeno::detail
