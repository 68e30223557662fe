/*
 * Bytes pass from the file through one reused block buffer into the caller's line, which is then
 * cut into views that stay valid only while that line is unchanged.
 */
#include "persistence/gri_text.h"

#include <ardeno/platform/file.h>

#include <cstring>

namespace ardeno::detail {

namespace {
constexpr size_t kBlockSize = 64 * 1024;
} // namespace

// Appends to `fields` without clearing it, so a caller reusing the vector empties it first.
void SplitGriFields(std::string_view line, std::vector<std::string_view>& fields)
{
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ',' && line[i] != '\n') continue;
        fields.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    // For "a,b" start is 2 of 3, so b is added here; for "a,b\n" it is 4 of 4 and nothing is left.
    if (start < line.size()) fields.push_back(line.substr(start));
}

// Overwrites the buffer, so it may run only once begin_ has reached end_.
bool GriLineReader::Fill()
{
    if (atEnd_) return false;
    if (buffer_.empty()) buffer_.resize(kBlockSize);
    begin_ = 0;
    end_ = file_.Read(buffer_.data(), static_cast<UINT>(buffer_.size()));
    if (end_ == 0) atEnd_ = true;
    return end_ > 0;
}

bool GriLineReader::Next(std::string& line)
{
    line.clear();
    bool any = false;
    for (;;) {
        if (begin_ == end_ && !Fill()) return any;
        any = true;
        const char* start = buffer_.data() + begin_;
        const auto* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (feed) {
            const size_t length = static_cast<size_t>(feed - start) + 1;
            line.append(start, length);
            begin_ += length;
            return true;
        }
        line.append(start, end_ - begin_);
        begin_ = end_;
        if (line.size() > kMaxGriLineBytes) throw CFileException(CFileException::invalidFile, -1, file_.GetFilePath());
    }
}

void GriLineReader::Rewind()
{
    file_.SeekToBegin();
    begin_ = end_ = 0;
    // Without this, Fill would keep refusing to read after a first full pass.
    atEnd_ = false;
}

} // namespace ardeno::detail
