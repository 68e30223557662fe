// The colour pop-up's twenty colours, shared by every colour button of the process, each with its
// usage rank: 1 is the most recently used, 20 the least. Invariant: the ranks are 1 to 20, each
// once, so "the least recently used entry" is always exactly one entry.
#pragma once

#include <ardeno/platform/types.h>

#include <array>

class CArchive;

namespace ardeno::detail {

struct RecentColors {
    static constexpr int kCount = 20;
    std::array<COLORREF, kCount> colours;
    std::array<BYTE, kCount> ranks;

    // Entry k becomes the most recently used; the entries used more recently than it move one
    // rank down.
    void Use(int k);
    // The entry that holds `colour`, or else the least recently used one, now holding it; that
    // entry is then used. Returns its index.
    int Adopt(COLORREF colour);
    // Twenty 32-bit colour values, then the twenty ranks as bytes. Loading checks the whole record
    // before taking it: a short one or one whose ranks break the invariant (or whose colours are
    // no colour values) raises CArchiveException and leaves the palette as it was.
    void Serialize(CArchive& ar);
};

// The process's palette; starts with the library's defaults.
RecentColors& SharedRecentColors();
// The defaults, as a new process starts with them.
RecentColors DefaultRecentColors();

} // namespace ardeno::detail
