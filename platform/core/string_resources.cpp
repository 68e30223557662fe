// The process's string table.
#include <ardeno/platform/strings.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// The map is built on the first call, so a registration made while another file's static objects
// are being set up still finds it ready.
std::map<UINT, CString>& Table()
{
    static std::map<UINT, CString> table;
    return table;
}

} // namespace

namespace ardeno {

void RegisterStringResource(UINT id, const CString& text)
{
    // Empty text removes the id, so later loads report it as not found.
    if (text.IsEmpty()) Table().erase(id);
    else Table()[id] = text;
}

} // namespace ardeno

int LoadString(HINSTANCE, UINT id, LPTSTR buffer, int maxCount)
{
    if (!buffer || maxCount <= 0) return 0;
    buffer[0] = '\0';
    const auto it = Table().find(id);
    if (it == Table().end()) return 0;
    const std::string& text = it->second.Str();
    // One byte is kept for the terminator: "Hello" with maxCount 4 copies "Hel" and returns 3.
    const size_t n = std::min(text.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

BOOL AfxLoadString(UINT id, CString& text)
{
    const auto it = Table().find(id);
    if (it == Table().end()) {
        text.Empty();
        return FALSE;
    }
    text = it->second;
    return TRUE;
}
