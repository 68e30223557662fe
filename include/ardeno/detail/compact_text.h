// The text of a cell in 16 bytes: up to 15 bytes inline, longer texts in one exact heap block.
// Always NUL-terminated, so it can be handed out as a C string.
#pragma once

#include <ardeno/export.h>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace ardeno::detail {

// Keeps a text either in the object's own bytes or behind a heap pointer, with the last byte
// telling which. Readers test that byte first, and Clear releases before Reset overwrites the
// pointer. An inline view points into the object itself, so it must not outlive it or a change.
class ARDENO_API CompactText {
public:
    CompactText() noexcept { Reset(); }
    CompactText(const CompactText&) = delete;
    CompactText& operator=(const CompactText&) = delete;
    ~CompactText() { Release(); }

    std::string_view View() const noexcept
    {
        // The tag holds the unused capacity: "abc" stores 12, so the length is 15 - 12 = 3.
        if (IsInline()) return std::string_view(inline_, kInlineCapacity - static_cast<unsigned char>(inline_[kTagIndex]));
        return std::string_view(heap_.data, heap_.size);
    }
    const char* CStr() const noexcept { return IsInline() ? inline_ : heap_.data; }
    bool Empty() const noexcept { return View().empty(); }

    void Assign(std::string_view text);
    void Clear() noexcept
    {
        Release();
        Reset();
    }
    void Swap(CompactText& other) noexcept
    {
        // Raw bytes carry a heap pointer together with its tag, so each block keeps one owner.
        char tmp[sizeof inline_];
        std::memcpy(tmp, inline_, sizeof tmp);
        std::memcpy(inline_, other.inline_, sizeof tmp);
        std::memcpy(other.inline_, tmp, sizeof tmp);
    }

private:
    static constexpr std::size_t kInlineCapacity = 15;
    // With 15 characters inline the tag is 0 and doubles as the terminating NUL.
    static constexpr std::size_t kTagIndex = 15;
    static constexpr unsigned char kHeapTag = 0x80;

    struct Heap {
        char* data;
        std::uint32_t size;
        // Puts tag at offset 8 + 4 + 3 = 15, over inline_[kTagIndex].
        char pad[3];
        char tag;
    };

    bool IsInline() const noexcept { return static_cast<unsigned char>(inline_[kTagIndex]) <= kInlineCapacity; }
    void Reset() noexcept
    {
        std::memset(inline_, 0, sizeof inline_);
        inline_[kTagIndex] = static_cast<char>(kInlineCapacity);
    }
    void Release() noexcept;

    union {
        char inline_[16];
        Heap heap_;
    };
};

static_assert(sizeof(CompactText) == 16);

} // namespace ardeno::detail
