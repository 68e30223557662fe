// A host window for tests: a top-level window that records every WM_NOTIFY it receives (code,
// row, column, sender), so that tests can check notifications and their order.
#pragma once

#include <ardeno/gridctrl.h>

#include <vector>

struct RecordedNotify {
    int code;
    int row;
    int col;
    HWND from;
    UINT_PTR id;
    bool operator==(const RecordedNotify& o) const { return code == o.code && row == o.row && col == o.col; }
};

class NotifyHost : public CWnd {
public:
    // Creates the window (hidden unless `visible`), `width` x `height` client pixels.
    bool CreateHost(int width = 400, int height = 300, bool visible = true)
    {
        const DWORD style = WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0);
        return CreateEx(0, nullptr, "host", style, CRect(0, 0, width, height), nullptr, 0) != FALSE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* nm = reinterpret_cast<const NM_GRIDCELL*>(lParam);
        notes.push_back({static_cast<int>(nm->hdr.code), nm->iRow, nm->iColumn, nm->hdr.hwndFrom, nm->hdr.idFrom});
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& n : notes) codes.push_back(n.code);
        return codes;
    }
    std::vector<RecordedNotify> notes;
};
