// Clearing the links that name cells about to be removed: merge neighbours and tree parents.
// After any removal no remaining cell names a deleted one.
//
// Merge links join neighbours when they are made; they stay local until cells move relative to
// each other (insertion inside a merge, a shifted row, a swap), which the grid notes. While
// links are local only the cells around the removed block can name it; otherwise, and for tree
// parents (whose children may sit anywhere), the whole grid is searched.
#include <ardeno/gridctrl.h>

#include "model/structure_state.h"

#include <algorithm>
#include <unordered_set>

using Extra = CGridCell::Extra;

namespace {

// Clears a merge link of `cell` that names `removed`; the flag that lets the tail walk follow
// the link goes with it.
void DropMergeLinkTo(CGridCell* cell, const CGridCell* removed)
{
    if (!cell || !cell->GetExtra()) return;
    Extra& e = cell->MutableExtra();
    if (e.mergeNext == removed) {
        e.mergeNext = nullptr;
        if (e.mergedDown) e.mergedDown = 0;
        else e.mergedRight = 0;
    }
    if (e.mergePrev == removed) e.mergePrev = nullptr;
}

} // namespace

void CGridCtrl::UnlinkCellsBeforeRemoval(int nRowBegin, int nRowEnd, int nColBegin, int nColEnd)
{
    nRowBegin = std::max(nRowBegin, 0);
    nColBegin = std::max(nColBegin, 0);
    nRowEnd = std::min(nRowEnd, m_nRows);
    nColEnd = std::min(nColEnd, m_nCols);
    if (nRowBegin >= nRowEnd || nColBegin >= nColEnd) return;
    const auto inBlock = [&](int row, int col) {
        return row >= nRowBegin && row < nRowEnd && col >= nColBegin && col < nColEnd;
    };
    const auto at = [this](int row, int col) {
        return m_RowData[static_cast<size_t>(row)][static_cast<size_t>(col)];
    };

    bool hasTreeParents = false;
    for (int row = nRowBegin; row < nRowEnd && !hasTreeParents; ++row)
        for (int col = nColBegin; col < nColEnd; ++col) {
            const Extra* e = at(row, col)->GetExtra();
            if (e && !e->children.empty()) {
                hasTreeParents = true;
                break;
            }
        }
    const bool merges = m_pStructure->mergeLinksSet;
    const bool searchMerges = merges && m_pStructure->mergeLinksMayBeDistant;

    if (hasTreeParents || searchMerges) {
        std::unordered_set<const CGridCell*> removed;
        removed.reserve(static_cast<size_t>(nRowEnd - nRowBegin) * static_cast<size_t>(nColEnd - nColBegin));
        for (int row = nRowBegin; row < nRowEnd; ++row)
            for (int col = nColBegin; col < nColEnd; ++col) removed.insert(at(row, col));
        for (int row = 0; row < m_nRows; ++row) {
            for (int col = 0; col < m_nCols; ++col) {
                if (inBlock(row, col)) continue;
                CGridCell* cell = at(row, col);
                if (!cell->GetExtra()) continue;
                Extra& e = cell->MutableExtra();
                if (hasTreeParents && e.parent && removed.count(e.parent)) e.parent = nullptr;
                if (searchMerges) {
                    if (e.mergeNext && removed.count(e.mergeNext)) DropMergeLinkTo(cell, e.mergeNext);
                    if (e.mergePrev && removed.count(e.mergePrev)) e.mergePrev = nullptr;
                }
            }
        }
        if (searchMerges) return;
    }
    if (!merges) return;

    // Local links: only the ring of cells around the block can name one of its cells.
    for (int col = nColBegin; col < nColEnd; ++col) {
        if (nRowBegin > 0) DropMergeLinkTo(at(nRowBegin - 1, col), at(nRowBegin, col));
        if (nRowEnd < m_nRows) DropMergeLinkTo(at(nRowEnd, col), at(nRowEnd - 1, col));
    }
    for (int row = nRowBegin; row < nRowEnd; ++row) {
        if (nColBegin > 0) DropMergeLinkTo(at(row, nColBegin - 1), at(row, nColBegin));
        if (nColEnd < m_nCols) DropMergeLinkTo(at(row, nColEnd), at(row, nColEnd - 1));
    }
}

void CGridCtrl::NoteCellsMoved(int nRowBegin, int nRowEnd, int nColBegin, int nColEnd)
{
    CGridCell::NoteContentChanged();
    auto& st = *m_pStructure;
    if (!st.mergeLinksSet || st.mergeLinksMayBeDistant) return;
    // The ring around the block counts too: a neighbour may still link into the block after
    // the cell it names dropped its own side of the link.
    nRowBegin = std::max(nRowBegin - 1, 0);
    nColBegin = std::max(nColBegin - 1, 0);
    nRowEnd = std::min(nRowEnd + 1, m_nRows);
    nColEnd = std::min(nColEnd + 1, m_nCols);
    for (int row = nRowBegin; row < nRowEnd; ++row) {
        const auto& cells = m_RowData[static_cast<size_t>(row)];
        for (int col = nColBegin; col < nColEnd && col < static_cast<int>(cells.size()); ++col) {
            const CGridCell* cell = cells[static_cast<size_t>(col)];
            if (cell && (cell->GetMergeNext() || cell->GetMergePrev())) {
                st.mergeLinksMayBeDistant = true;
                return;
            }
        }
    }
}
