/*
 * Turns a command's arguments into a FileOptions, checks it and loads the input grid. A command
 * passes its arguments to TakeFileOption, then calls CheckFiles, which settles the file kinds that
 * loading and saving depend on, then ApplyCodePage, and only then creates a grid for
 * LoadInputGrid. Parsing and checking hand a failure back as text for the command to report;
 * LoadInputGrid reports its own and returns an exit code.
 */
#include "command_line.h"

#include <ardeno/platform/codepage.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace gridtool {

namespace {

int Report(const std::string& command, const std::string& message, int code)
{
    std::fprintf(stderr, "gridtool %s: %s\n", command.c_str(), message.c_str());
    return code;
}

// CheckFiles compares the Png and Pdf texts with a file's extension, so each of these must stay a
// single lower-case extension with its dot.
const char* ExtensionsOf(OutputKind kind)
{
    switch (kind) {
    case OutputKind::Png: return ".png";
    case OutputKind::Pdf: return ".pdf";
    case OutputKind::Grid: return ".gri, .xml, .arc or .grid";
    }
    return "";
}

// Both names lead to one file: the same path, a link to it, or another hard link.
bool SameFile(const std::string& a, const std::string& b)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // Compares the files' identity, which finds hard links but needs both files to exist.
    if (fs::exists(a, error) && fs::exists(b, error)) return fs::equivalent(a, b, error);
    // An output that is not there yet has no identity, so the paths are compared instead, with
    // their existing parts resolved; an error counts as different files.
    const fs::path left = fs::weakly_canonical(a, error);
    if (error) return false;
    const fs::path right = fs::weakly_canonical(b, error);
    return !error && left == right;
}

// The kind an option names, checked against the kind the file's extension names.
bool KindOf(const std::string& path, GridFormat named, const char* option, GridFormat& kind, std::string& error)
{
    const GridFormat byExtension = FormatFromPath(path);
    if (named != GridFormat::Unknown && byExtension != GridFormat::Unknown && named != byExtension) {
        error = path + ": the extension contradicts " + option;
        return false;
    }
    // The option decides where the extension says nothing: data.txt with --from gri is Gri, while
    // data.txt alone stays Unknown and is refused. data.xml with --from gri has already failed
    // above.
    kind = named != GridFormat::Unknown ? named : byExtension;
    if (kind == GridFormat::Unknown) {
        error = path + ": unknown grid file kind (use .gri, .xml, .arc or .grid, or " + option + ")";
        return false;
    }
    return true;
}

} // namespace

int ReportBadInput(const std::string& command, const std::string& message)
{
    return Report(command, message, kExitBadInput);
}

int ReportBadUsage(const std::string& command, const std::string& message)
{
    return Report(command, message + " (see gridtool " + command + " --help)", kExitBadUsage);
}

void ReportWarning(const std::string& command, const std::string& message)
{
    Report(command, "warning: " + message, kExitDone);
}

bool TakeFileOption(const std::vector<std::string>& args, size_t& i, OutputKind kind, FileOptions& options,
                    std::string& error)
{
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    // Only a command that writes a grid has a choice of output kind; for the others --to is an
    // argument not taken here.
    if (a == "--to" && kind != OutputKind::Grid) return false;
    const bool isOption = a == "--out" || a == "--from" || a == "--to" || a == "--codepage";
    // Checked before any ++i, so the index stays inside args. The argument counts as taken even
    // when it is wrong, so callers must test `error` after a true result.
    if (isOption && !hasValue) {
        error = a + " wants a value";
        return true;
    }
    if (a == "--out") {
        // Leaves i on the value, so the caller's own ++i moves on to the next argument.
        options.out = args[++i];
    } else if (a == "--from" || a == "--to") {
        const GridFormat format = FormatFromName(args[++i]);
        if (format == GridFormat::Unknown) error = a + " wants gri, xml or archive, not " + args[i];
        (a == "--from" ? options.from : options.to) = format;
    } else if (a == "--codepage") {
        const std::string& value = args[++i];
        if (value == "949") options.codePage = ardeno::kCodePageKorean;
        else if (value == "65001") options.codePage = ardeno::kCodePageUtf8;
        else error = "--codepage wants 949 or 65001, not " + value;
    } else if (!a.empty() && a[0] != '-') {
        if (!options.input.empty()) error = "more than one input: " + options.input + " and " + a;
        options.input = a;
    } else {
        return false;
    }
    return true;
}

bool CheckFiles(OutputKind kind, FileOptions& options, std::string& error)
{
    if (options.input.empty() || options.out.empty()) {
        error = options.input.empty() ? "no INPUT given" : "no --out given";
        return false;
    }
    // options.from is both the named kind and the result; KindOf takes the name by value, so
    // writing the result does not disturb it.
    if (!KindOf(options.input, options.from, "--from", options.from, error)) return false;
    if (kind == OutputKind::Grid) {
        if (!KindOf(options.out, options.to, "--to", options.to, error)) return false;
    } else if ("." + ExtensionOf(options.out) != ExtensionsOf(kind)) {
        // Plan.PNG gives .png and fits a picture; a name without an extension gives just a dot and
        // fits nothing.
        error = options.out + ": the output of this command is a " + ExtensionsOf(kind) + " file";
        return false;
    }
    if (SameFile(options.input, options.out)) {
        error = options.out + ": the output would replace the input";
        return false;
    }
    return true;
}

int LoadInputGrid(const std::string& command, CGridCtrl& grid, const FileOptions& options)
{
    // A grid that is drawn gets the default font first, as a dialog gives its controls one: the
    // rows the input makes are then as high as the text in them, on the screen and on paper.
    // The stock font lives as long as the tool, whatever the grid keeps of it.
    if (grid.GetSafeHwnd()) {
        static CFont font;
        // Created on the first call only; later calls reuse the static font.
        if (!font.GetSafeHandle()) font.CreateStockObject(DEFAULT_GUI_FONT);
        grid.SetFont(&font);
    }
    std::string reason;
    if (!LoadGrid(grid, options.input, options.from, reason)) return ReportBadInput(command, options.input + ": " + reason);
    if (grid.GetRowCount() == 0 || grid.GetColumnCount() == 0)
        ReportWarning(command, options.input + " holds no cells; the output shows an empty grid");
    return kExitDone;
}

bool ApplyCodePage(const FileOptions& options, std::string& error)
{
    // 0 means that no --codepage was given: the library is not called and keeps its default.
    if (options.codePage == 0 || ardeno::SetAnsiCodePage(options.codePage)) return true;
    error = "cannot switch to code page " + std::to_string(options.codePage);
    return false;
}

} // namespace gridtool
