// The pieces of the ".gri" text file that need no grid: cutting a line into its fields and
// reading a file line by line, each physical line whole whatever its length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CFile;

namespace ardeno::detail {

// Cuts a line (with or without its "\n") into fields. A field ends at a comma, at a line feed
// or at the end of the line; a separator followed directly by another gives an empty field;
// an empty piece at the end of the line ends it. So "a,b\n" gives a and b, "a,\n" gives a and
// an empty field, "\n" gives one empty field and "a," (no line feed) gives a alone.
void SplitGriFields(std::string_view line, std::vector<std::string_view>& fields);

// Longest line a grid text file may have: a stream that never ends a line (a pipe, a device)
// must not be kept whole.
inline constexpr size_t kMaxGriLineBytes = size_t{64} << 20;

// Reads a file (opened in text mode, so "\r\n" arrives as "\n") in blocks. Memory follows the
// bytes read, up to kMaxGriLineBytes a line (longer lines throw CFileException).
class GriLineReader {
public:
    explicit GriLineReader(CFile& file) : file_(file) {}

    // The next physical line with its "\n" (none on a last line without one); false at the end.
    // File errors leave as CFileException.
    bool Next(std::string& line);
    // Back to the start of the file.
    void Rewind();

private:
    bool Fill();

    CFile& file_;
    std::vector<char> buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;
    bool atEnd_ = false;
};

} // namespace ardeno::detail
