// Types arbitrary key sequences into the numeric and the masked in-place editors of a real grid
// window: the first byte picks the editor (and the decimals or the mask), the bytes up to the
// first NUL are the mask of a masked cell, every further byte is a key — control bytes stand for
// Delete, Backspace, the arrows, Home, End and Insert, the rest are characters in the code page.
// The edit ends with Enter, and the cell's text is read back.
#include <ardeno/calcmessages.h>
#include <ardeno/gridctrl.h>
#include <ardeno/platform/modal.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kMaxMask = 32;
constexpr std::size_t kMaxKeys = 256;

const UINT kControlKeys[] = {VK_DELETE, VK_BACK, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_INSERT, VK_UP, VK_DOWN};

CWnd& Host()
{
    static CWnd host;
    if (!host.GetSafeHwnd()) host.CreateEx(0, nullptr, "fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), nullptr, 0);
    return host;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        ardeno::SetModalHook([](ardeno::ModalRequest&) { return IDCANCEL; });
        ardeno::EnableCalcMessages(false);
        return true;
    }();
    (void)quiet;
    if (size < 1) return 0;

    CGridCtrl grid(3, 3, 1, 1);
    if (!grid.Create(CRect(0, 0, 300, 100), &Host(), 1)) return 0;
    const std::uint8_t pick = data[0];
    std::size_t at = 1;
    if (pick & 1) {
        const auto* nul = static_cast<const std::uint8_t*>(std::memchr(data + at, 0, size - at));
        const std::size_t length = nul ? static_cast<std::size_t>(nul - (data + at)) : size - at;
        grid.SetEditMask(1, 1, CString(std::string(reinterpret_cast<const char*>(data + at), std::min(length, kMaxMask))));
        at += length + (nul ? 1 : 0);
        grid.SetItemText(1, 1, "12-34");
    } else {
        grid.SetDecimalPoint(1, 1, (pick >> 1) % 5);
        grid.SetItemText(1, 1, "-1234567.891");
    }
    grid.SetFocusCell(1, 1);
    grid.OnEditCell(1, 1, (pick & 2) ? VK_LBUTTON : '7', 0);

    for (std::size_t keys = 0; at < size && keys < kMaxKeys; ++at, ++keys) {
        CWnd* editor = CWnd::GetFocus();
        if (!editor || editor == &grid) break;
        const std::uint8_t byte = data[at];
        if (byte < 0x20) {
            const UINT key = kControlKeys[byte % std::size(kControlKeys)];
            editor->SendMessage(WM_KEYDOWN, key, 0);
            if (key == VK_BACK) editor->SendMessage(WM_CHAR, VK_BACK, 0);
        } else {
            editor->SendMessage(WM_CHAR, byte, 0);
        }
    }
    if (CWnd* editor = CWnd::GetFocus(); editor && editor != &grid) {
        editor->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        editor->SendMessage(WM_CHAR, VK_RETURN, 0);
    }
    ardeno::PumpMessages();
    (void)grid.GetItemText(1, 1).GetLength();
    return 0;
}
