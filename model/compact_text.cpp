#include <ardeno/detail/compact_text.h>

#include <cstdlib>
#include <new>

namespace ardeno::detail {

void CompactText::Assign(std::string_view text)
{
    if (text.size() <= kInlineCapacity) {
        // Copy first: the text may live in this object's own buffer.
        char tmp[sizeof inline_] = {};
        if (!text.empty()) std::memcpy(tmp, text.data(), text.size()); // an empty view may have no data
        Release();
        std::memcpy(inline_, tmp, sizeof tmp);
        inline_[kTagIndex] = static_cast<char>(kInlineCapacity - text.size());
        return;
    }
    if (text.size() > 0xFFFFFFFEu) throw std::bad_alloc();
    char* data = static_cast<char*>(std::malloc(text.size() + 1));
    if (!data) throw std::bad_alloc();
    std::memcpy(data, text.data(), text.size());
    data[text.size()] = '\0';
    Release();
    heap_.data = data;
    heap_.size = static_cast<std::uint32_t>(text.size());
    heap_.tag = static_cast<char>(kHeapTag);
}

void CompactText::Release() noexcept
{
    if (!IsInline()) std::free(heap_.data);
}

} // namespace ardeno::detail
