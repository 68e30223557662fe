// The shared twenty-colour palette of the colour pop-up and its archive form.
#include "pickers/recent_colors.h"

#include <ardeno/platform/archive.h>

namespace ardeno::detail {
namespace {

// COLORREF keeps red in its low byte, so the bytes of an RRGGBB literal change places: 0xFF3F00
// becomes 0x00003FFF.
constexpr COLORREF FromRgbHex(DWORD rgb)
{
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

bool RanksArePermutation(const std::array<BYTE, RecentColors::kCount>& ranks)
{
    // The extra slot lets a rank be its own index; slot 0 stays unused. Twenty ranks in range
    // without a repeat must cover 1 to 20.
    std::array<bool, RecentColors::kCount + 1> seen{};
    for (BYTE rank : ranks) {
        if (rank < 1 || rank > RecentColors::kCount || seen[rank]) return false;
        seen[rank] = true;
    }
    return true;
}

} // namespace

RecentColors DefaultRecentColors()
{
    return RecentColors{
        {FromRgbHex(0xFFFFFF), FromRgbHex(0xFF0000), FromRgbHex(0xFFFF00), FromRgbHex(0x00FF00), FromRgbHex(0x00FFFF),
         FromRgbHex(0x0000FF), FromRgbHex(0xFF00FF), FromRgbHex(0xFF3F00), FromRgbHex(0xFFBF00), FromRgbHex(0x80FF00),
         FromRgbHex(0x00FF3F), FromRgbHex(0x00FFFF), FromRgbHex(0x0040FF), FromRgbHex(0x7F00FF), FromRgbHex(0xFF00C0),
         FromRgbHex(0x2B2B2B), FromRgbHex(0x555555), FromRgbHex(0x808080), FromRgbHex(0xABABAB), FromRgbHex(0xD5D5D5)},
        {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2},
    };
}

RecentColors& SharedRecentColors()
{
    static RecentColors palette = DefaultRecentColors();
    return palette;
}

void RecentColors::Use(int k)
{
    if (k < 0 || k >= kCount) return;
    // Only ranks below the entry's old one move, which keeps the ranks a permutation: using the
    // entry of rank 3 turns 1, 2, 3 into 2, 3, 1 and leaves 4 to 20 alone.
    const BYTE rank = ranks[static_cast<size_t>(k)];
    for (BYTE& other : ranks)
        if (other < rank) ++other;
    ranks[static_cast<size_t>(k)] = 1;
}

int RecentColors::Adopt(COLORREF colour)
{
    int entry = -1;
    // The first match wins where a colour occurs twice: 0x00FFFF stands in default entries 4 and
    // 11, and entry 4 is the one found.
    for (int k = 0; k < kCount && entry < 0; ++k)
        if (colours[static_cast<size_t>(k)] == colour) entry = k;
    // The invariant guarantees an entry of rank 20, so entry is a valid index after this loop.
    // With the default ranks a new colour replaces entry 10.
    for (int k = 0; k < kCount && entry < 0; ++k)
        if (ranks[static_cast<size_t>(k)] == kCount) entry = k;
    colours[static_cast<size_t>(entry)] = colour;
    Use(entry);
    return entry;
}

void RecentColors::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (COLORREF colour : colours) ar << static_cast<DWORD>(colour);
        for (BYTE rank : ranks) ar << rank;
        return;
    }
    RecentColors loaded{};
    for (COLORREF& colour : loaded.colours) {
        DWORD value = 0;
        ar >> value;
        colour = value;
    }
    ar.ReadExact(loaded.ranks.data(), loaded.ranks.size());
    // A COLORREF made by RGB has a zero top byte.
    for (COLORREF colour : loaded.colours)
        if (colour > 0x00FFFFFF) throw CArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    if (!RanksArePermutation(loaded.ranks)) throw CArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    *this = loaded;
}

} // namespace ardeno::detail
