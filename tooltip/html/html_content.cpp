// Content tags: rules, tabulation, pictures and string resources.
#include "tooltip/html/html_layout.h"

#include "tooltip/draw/pixel_effects.h"
#include "tooltip/html/html_pictures.h"

#include <algorithm>

namespace ardeno::detail {

// Turns rule, tab, picture and string tags into boxes on the current line. A method reads its
// tag's parameters, works out a size and reserves room with AddBox, which returns the left edge;
// string text goes through PlaceText instead. The code runs once to measure and once to draw, and
// painting happens in the second run, after AddBox. Line records and animation entries are matched
// between the runs by their order, so both runs have to take the same early returns and the same
// line breaks.
void HtmlLayout::Rule(Inline& in, const NameValues& params)
{
    HtmlStyle rule = m_style;
    // The hr rule is applied to a copy, so the text after the tag keeps its style; the copy
    // supplies the default colour.
    if (const std::string* declarations = m_data.Rule("hr")) ApplyDeclarations(rule, *declarations, Metrics());
    const LengthMetrics metrics = Metrics();
    int size = 1;
    if (const std::string* value = FindValue(params, "size"))
        size = std::min(ParseLength(*value, 1, false, metrics), kMaxBoxWidth);
    const std::string* colourText = FindValue(params, "color");
    const COLORREF colour = colourText ? ParseColour(*colourText, rule.textColour) : rule.textColour;
    int percent = 100;
    int pixels = 0;
    if (const std::string* value = FindValue(params, "width")) {
        if (!value->empty() && value->back() == '%') {
            percent = static_cast<int>(std::min<unsigned long>(ReadUnsigned(*value), 1000));
        } else {
            percent = 0;
            pixels = ParseLength(*value, 0, false, metrics);
        }
    }
    // Eight pixels of room beyond the rule itself: with size 2 the box is 10 high, and a line
    // holding nothing taller leaves 4 above and 4 below.
    const int height = size + 8;
    int width = pixels;
    if (m_draw) {
        width = static_cast<int>(std::min<long long>(pixels + static_cast<long long>(in.avail) * percent / 100, kMaxLength));
    } else {
        BeginLine(in);
        // The final width is not settled while measuring, so the percentage goes into the line
        // record. BeginLine adds it to the measured width when it aligns the line for drawing; 50%
        // of 400 pixels becomes 200.
        in.line.percent = std::min(in.line.percent + percent, 100000);
    }
    const int left = AddBox(in, width, height, height, false);
    if (!m_draw || m_stopped || size <= 0 || width <= 0) return;
    const int lineHeight = in.line.record ? in.line.record->nHeight : height;
    m_pDC->FillSolidRect(left, in.line.top + (lineHeight - size) / 2, width, size, colour);
}

void HtmlLayout::Tabulate(Inline& in, int count)
{
    // Stops lie every kTabStop pixels from the left edge; from between two stops the next one
    // counts as the first.
    long long x = in.line.x;
    if (x % kTabStop != 0) {
        // From x = 1.5 stops with count 2, x moves to stop 2, count drops to 1 and the box ends at
        // stop 3.
        x = (x / kTabStop + 1) * kTabStop;
        --count;
    }
    x += static_cast<long long>(kTabStop) * count;
    AddBox(in, static_cast<int>(std::min<long long>(x, kMaxLength) - in.line.x), 0, 0, false);
}

namespace {

DWORD PictureStyleBits(std::string_view letters, bool shadowAllowed, bool gradient)
{
    DWORD bits = 0;
    for (const char c : letters) {
        switch (c) {
        case 'g': bits |= CPPDrawManager::IMAGE_EFFECT_GRAYEN; break;
        case 'd': bits |= CPPDrawManager::IMAGE_EFFECT_DARKEN; break;
        case 'l': bits |= CPPDrawManager::IMAGE_EFFECT_LIGHTEN; break;
        case 's':
            // With both shadow offsets at zero the letter s adds no bits, so Picture reserves no
            // room for a shadow.
            if (shadowAllowed)
                bits |= gradient ? CPPDrawManager::IMAGE_EFFECT_GRADIENT_SHADOW : CPPDrawManager::IMAGE_EFFECT_SHADOW;
            break;
        default: break;
        }
    }
    return bits;
}

constexpr DWORD kShadowBits = CPPDrawManager::IMAGE_EFFECT_SHADOW | CPPDrawManager::IMAGE_EFFECT_GRADIENT_SHADOW;

} // namespace

void HtmlLayout::Picture(Inline& in, HtmlTag code, const NameValues& params)
{
    QImage image;
    bool masked = false;
    COLORREF mask = RGB(0xFF, 0x00, 0xFF);
    if (code == HtmlTag::ImageList) {
        const std::string* indexText = FindValue(params, "index");
        const long long index = indexText ? static_cast<long long>(ReadUnsigned(*indexText)) : 0;
        if (m_data.strip.isNull() || index >= m_data.stripCount) return;
        int frame = 0;
        const std::string* speedText = FindValue(params, "speed");
        const int speed = speedText ? static_cast<int>(std::min<unsigned long>(ReadUnsigned(*speedText), 0x7FFFFFFF)) : 0;
        if (speed > 0) {
            if (!m_draw) {
                HtmlAnimation animation;
                // The frames run from the index to the end of the strip: index 2 of 5 cells gives
                // 3 frames, cells 2 to 4.
                animation.frames = static_cast<int>(m_data.stripCount - index);
                animation.speed = speed;
                m_data.animations.push_back(animation);
            } else if (m_animationIndex < m_data.animations.size()) {
                frame = m_data.animations[m_animationIndex].frame;
            }
            // The drawing pass relies on meeting the animated pictures in the order in which they
            // were measured.
            ++m_animationIndex;
        }
        image = m_data.strip.copy(static_cast<int>(index + frame) * m_data.stripCx, 0, m_data.stripCx, m_data.stripCy);
    } else {
        image = LoadTagPicture(m_data.pictures, params, code == HtmlTag::Icon);
        if (const std::string* maskText = FindValue(params, "mask")) {
            masked = true;
            mask = ParseColour(*maskText, mask);
        }
    }
    if (image.isNull()) return;

    const LengthMetrics metrics = Metrics();
    const auto side = [&](const char* name, int own) {
        const std::string* value = FindValue(params, name);
        return std::clamp(value ? ParseLength(*value, own, false, metrics) : own, 0, kMaxPictureSide);
    };
    const int width = side("width", image.width());
    const int height = side("height", image.height());
    const bool shadowAllowed = m_data.shadowX != 0 || m_data.shadowY != 0;
    const std::string* styleText = FindValue(params, "style");
    const std::string* hotText = FindValue(params, "hotstyle");
    const DWORD normal = styleText ? PictureStyleBits(*styleText, shadowAllowed, m_data.shadowGradient) : 0;
    const DWORD hot = hotText ? PictureStyleBits(*hotText, shadowAllowed, m_data.shadowGradient) : normal;
    const DWORD effect = m_style.link >= 0 && m_style.link == m_data.hotLink ? hot : normal;
    // The picture keeps room for its shadow whichever style is showing.
    const bool shadow = ((normal | hot) & kShadowBits) != 0;
    // A negative offset adds no room; with width 32 and offset 4 the box is 36 wide.
    const int occupiedWidth = width + (shadow ? std::max(m_data.shadowX, 0) : 0);
    const int occupiedHeight = height + (shadow ? std::max(m_data.shadowY, 0) : 0);

    // An empty line is not broken, since a picture wider than the wrap width would not fit on the
    // next one either.
    if (in.wrap > 0 && in.line.content && in.line.x + occupiedWidth > in.wrap) EndLine(in, true);
    // On the baseline the whole height counts as ascent, so the picture stands on the text's
    // baseline.
    const int left = AddBox(in, occupiedWidth, occupiedHeight, occupiedHeight, m_style.valign == kVAlignBaseline);
    if (!m_draw || m_stopped) return;
    const int top = PieceTop(in, occupiedHeight, occupiedHeight);
    DrawPictureWithEffects(m_pDC, left, top, width, height, image, masked, mask, effect, (effect & kShadowBits) != 0,
                           m_data.shadowX, m_data.shadowY, m_data.shadowDepthX, m_data.shadowDepthY, 0,
                           m_data.shadowGrey);
    AddHotArea(CRect(left, top, left + occupiedWidth, top + occupiedHeight));
}

void HtmlLayout::StringResource(Inline& in, const NameValues& params)
{
    const std::string* id = FindValue(params, "idres");
    if (!id) return;
    const std::string* library = FindValue(params, "srcdll");
    CString text;
    // A failed load places nothing. The loaded text goes to PlaceText directly, so tags inside it
    // are shown as characters.
    if (!LoadSourceString(library ? library->c_str() : nullptr, static_cast<UINT>(ReadUnsigned(*id)), text)) return;
    PlaceText(in, std::string_view(text.Str()));
}

} // namespace ardeno::detail
