/*
 * Holds gridtool's help pages as fixed text and hands them out by command name. Two macros carry
 * the blocks that the pages share, and the compiler joins them into each page as adjacent string
 * literals, so a page is one array that lives as long as the program. main writes the page it gets
 * to standard output and treats null for the name after "help" as an unknown command. The texts
 * repeat names, limits and defaults that the commands' argument loops decide, so the two have to
 * change together.
 */
#include "help.h"

namespace gridtool {

namespace {

// A macro and not a constant, because adjacent literals are joined at compile time and a named
// array cannot be. In the pages, keep the space between a closing quote and the macro's name, or
// the name is read as a literal suffix.
#define GRIDTOOL_EXIT_CODES                                                                                       \
    "Exit codes:\n"                                                                                               \
    "  0  done (an input without cells is still done, with a warning on standard error)\n"                      \
    "  1  bad input: the input cannot be read or is no grid, or the output cannot be written\n"                 \
    "  2  bad usage: unknown command or option, a missing or contradicting argument, an output\n"               \
    "     of the wrong kind, or an output that is the input\n"

#define GRIDTOOL_KINDS                                                                                            \
    "Grid files: .gri (the grid's comma-separated text), .xml (the item layout: title and value\n"              \
    "rows), .arc or .grid (the archive of the whole grid). The kind comes from the extension, or\n"             \
    "from --from KIND (and --to KIND for convert), KIND being gri, xml or archive.\n"                           \
    "--codepage 949|65001: the code page of the texts in the files (949, Korean, by default;\n"                 \
    "65001 for UTF-8).\n"

constexpr char kTool[] =
    "usage: gridtool COMMAND INPUT --out OUTPUT [options]\n"
    "       gridtool COMMAND --help\n"
    "\n"
    "Commands:\n"
    "  render   paint a grid file into a PNG picture\n"
    "  convert  write a grid file in another of its forms (.gri, .xml, archive)\n"
    "  print    print a grid file into a PDF document, page by page\n"
    "\n" GRIDTOOL_KINDS "\n" GRIDTOOL_EXIT_CODES;

// The limit of 8192 and the default 800x600 repeat kMaxSide and the starting size in render.cpp;
// nothing ties them together at compile time.
constexpr char kRender[] =
    "usage: gridtool render INPUT --out FILE.png [options]\n"
    "\n"
    "Paints the grid held by INPUT as a window of the given size shows it.\n"
    "\n"
    "Options:\n"
    "  --from KIND          the input's kind when its extension does not tell\n"
    "  --codepage 949|65001 the code page of the input's texts\n"
    "  --size WxH           the picture's size in pixels, 1 to 8192 each (800x600)\n"
    "  --top ROW,COL        scroll so that this cell is at the top left\n"
    "  --focus ROW,COL      the focus cell\n"
    "  --select R1,C1,R2,C2 the selected cells\n"
    "\n" GRIDTOOL_KINDS "\n" GRIDTOOL_EXIT_CODES;

// RunPrint also takes a4 and letter in lower case.
constexpr char kPrint[] =
    "usage: gridtool print INPUT --out FILE.pdf [options]\n"
    "\n"
    "Prints the grid held by INPUT as its print job does: every column scaled to the printable\n"
    "width, the rows over as many pages as they need with the fixed rows repeated under a header\n"
    "that names the input, and a footer with the page number and the date and time.\n"
    "\n"
    "Options:\n"
    "  --from KIND          the input's kind when its extension does not tell\n"
    "  --codepage 949|65001 the code page of the input's texts\n"
    "  --paper A4|Letter    the paper (A4)\n"
    "  --landscape          the paper turned sideways\n"
    "\n" GRIDTOOL_KINDS "\n" GRIDTOOL_EXIT_CODES;

constexpr char kConvert[] =
    "usage: gridtool convert INPUT --out OUTPUT [options]\n"
    "\n"
    "Writes the grid held by INPUT in the form OUTPUT names. Between .gri and the archive every\n"
    "text is kept (the archive also keeps cell types, colours, fonts and sizes; .gri keeps texts\n"
    "only and cannot hold a comma or a line break inside a text). The XML form keeps the item\n"
    "layout: for each pair of rows below each other, from column 1 on, the title, the value, the\n"
    "key and the type name of the item; column 0 and every other attribute are not kept, and a\n"
    "grid read from XML gets the titles \"Item\" and \"Value\" in column 0.\n"
    "\n"
    "Options:\n"
    "  --from KIND          the input's kind when its extension does not tell\n"
    "  --to KIND            the output's kind when its extension does not tell\n"
    "  --codepage 949|65001 the code page of the texts, read and written\n"
    "\n" GRIDTOOL_KINDS "\n" GRIDTOOL_EXIT_CODES;

#undef GRIDTOOL_KINDS
#undef GRIDTOOL_EXIT_CODES

} // namespace

const char* ToolHelp() { return kTool; }

// The comparison is exact, so "Render" finds no page. For COMMAND --help, main prints the result
// without a null test, so a command added to CommandNamed needs its page here as well.
const char* CommandHelp(const std::string& command)
{
    if (command == "render") return kRender;
    if (command == "convert") return kConvert;
    if (command == "print") return kPrint;
    return nullptr;
}

// main asks this of the first argument alone. After a command it looks for --help and -h itself,
// so in "gridtool render help" the last word reaches the command as an ordinary argument.
bool IsHelpRequest(const std::string& arg) { return arg == "--help" || arg == "-h" || arg == "help"; }

} // namespace gridtool
