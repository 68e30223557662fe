/*
 * Sends text copy, paste and clear to an installed backend, or to a string kept in the process
 * when there is none. The free functions share one state behind a mutex. A backend counts only
 * when its set, get and clear are all present; installing an incomplete one goes back to the
 * in-process string.
 */
#include <ardeno/platform/clipboard.h>

#include <mutex>
#include <optional>

namespace ardeno {
namespace {

struct ClipboardState {
    std::mutex mutex;
    ClipboardBackend backend;
    std::optional<CString> text; // the in-process store
};

ClipboardState& State()
{
    static ClipboardState state;
    return state;
}

bool Complete(const ClipboardBackend& b)
{
    return b.set && b.get && b.clear;
}

} // namespace

void SetClipboardBackend(ClipboardBackend backend)
{
    ClipboardState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.backend = Complete(backend) ? std::move(backend) : ClipboardBackend{};
}

void SetClipboardText(const CString& text)
{
    ClipboardState& s = State();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (Complete(s.backend)) {
        // Copied under the lock but called after it is released, so a backend may call these
        // functions again without a deadlock.
        auto set = s.backend.set;
        lock.unlock();
        set(text);
        return;
    }
    s.text = text;
}

bool GetClipboardText(CString& text)
{
    ClipboardState& s = State();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (Complete(s.backend)) {
        auto get = s.backend.get;
        lock.unlock();
        return get(text);
    }
    if (!s.text) return false;
    text = *s.text;
    return true;
}

void ClearClipboard()
{
    ClipboardState& s = State();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (Complete(s.backend)) {
        auto clear = s.backend.clear;
        lock.unlock();
        clear();
        return;
    }
    s.text.reset();
}

} // namespace ardeno
