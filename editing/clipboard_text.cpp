/*
 * Builds the fields of copied text and takes pasted text apart, working on strings alone. For a
 * paste, the counting functions give the block's size, then PasteLineReader hands out one line at
 * a time and SplitPasteLine cuts it into fields. Lines and fields are views, so the pasted text
 * must outlive them.
 */
#include "editing/clipboard_text.h"

#include <algorithm>
#include <charconv>

namespace ardeno::detail {

void AppendCopyField(std::string& out, bool selected, std::string_view text, bool userImage, UINT imageIndex)
{
    if (!selected) return;
    if (!text.empty()) {
        out.append(text);
        return;
    }
    if (!userImage) {
        out.push_back(' ');
        return;
    }
    char digits[16];
    // A 32-bit index has at most 10 digits, so the buffer cannot run out and the error code needs
    // no check.
    const auto result = std::to_chars(digits, digits + sizeof digits, imageIndex);
    out.append(digits, result.ptr);
}

int CountPasteRows(std::string_view text)
{
    if (text.empty()) return 1;
    auto feeds = std::count(text.begin(), text.end(), '\n');
    // "a\nb\n" has two feeds, one of them final, which gives 2 rows.
    if (text.back() == '\n') --feeds;
    return static_cast<int>(1 + feeds);
}

int CountPasteCols(std::string_view text)
{
    const std::string_view first = text.substr(0, text.find('\n'));
    return static_cast<int>(1 + std::count(first.begin(), first.end(), '\t'));
}

namespace {

constexpr std::string_view kTrimmed = " \t\r\n";

std::string_view Trim(std::string_view s)
{
    const auto begin = s.find_first_not_of(kTrimmed);
    if (begin == std::string_view::npos) return {};
    const auto end = s.find_last_not_of(kTrimmed);
    return s.substr(begin, end - begin + 1);
}

} // namespace

void SplitPasteLine(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    if (const auto comment = line.find("//"); comment != std::string_view::npos) line = line.substr(0, comment);
    // Only blanks are tested, so a line of tabs still yields its empty fields.
    if (line.find_first_not_of(' ') == std::string_view::npos) return;
    for (;;) {
        const auto tab = line.find('\t');
        fields.push_back(Trim(line.substr(0, tab)));
        if (tab == std::string_view::npos) return;
        line.remove_prefix(tab + 1);
    }
}

bool PasteLineReader::Next(std::string_view& line)
{
    if (done_) return false;
    const auto feed = rest_.find('\n');
    if (feed == std::string_view::npos) {
        line = rest_;
        done_ = true;
        return true;
    }
    line = rest_.substr(0, feed);
    // SplitPasteLine finds no fields in a blank, so the line uses up a row and leaves its cells
    // unchanged.
    if (line.empty()) line = " ";
    rest_.remove_prefix(feed + 1);
    return true;
}

} // namespace ardeno::detail
