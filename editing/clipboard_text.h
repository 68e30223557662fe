// The clipboard's text layout, without a grid: one line per row separated by single line feeds,
// one field per column separated by single tabs, and the looser reading of pasted text.
#pragma once

#include <ardeno/platform/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace ardeno::detail {

// Appends one copied field: the text of a selected cell, a single blank for a selected cell
// without text (a user-image cell gives its image index instead), nothing for a cell that is
// not selected.
void AppendCopyField(std::string& out, bool selected, std::string_view text, bool userImage, UINT imageIndex);

// Lines of a pasted text: 1 + the line feeds, a final line feed not counted; 1 for no text.
int CountPasteRows(std::string_view text);
// Fields of the first line: 1 + its tabs; 1 when the first line is empty.
int CountPasteCols(std::string_view text);

// Cuts one pasted line into fields: everything from the first "//" on is dropped; a line that is
// then empty or all blanks has no fields; otherwise every tab ends a field and each field is
// trimmed of blanks, tabs, carriage returns and line feeds. Empty fields are kept so that the
// fields stay under their columns. The views point into the line.
void SplitPasteLine(std::string_view line, std::vector<std::string_view>& fields);

// Walks the lines of a pasted text. Each line ends at a line feed; an empty line followed by a
// line feed reads as a single blank; the walk ends after the line that no line feed follows.
class PasteLineReader {
public:
    explicit PasteLineReader(std::string_view text) : rest_(text) {}
    // False when no line is left.
    bool Next(std::string_view& line);

private:
    std::string_view rest_;
    bool done_ = false;
};

} // namespace ardeno::detail
