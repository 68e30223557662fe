// What every gridtool command shares: its exit codes, its one-line reports on standard error,
// and the options and checks of an input and an output file.
#pragma once

#include "grid_input.h"

#include <ardeno/gridctrl.h>

#include <string>
#include <vector>

namespace gridtool {

// The exit codes of every command, as --help lists them.
enum ExitCode : int {
    kExitDone = 0,      // the output was written
    kExitBadInput = 1,  // an input that cannot be read, or an output that cannot be written
    kExitBadUsage = 2,  // unknown command or option, missing or contradicting arguments
};

// "gridtool COMMAND: MESSAGE" on standard error; returns the exit code.
int ReportBadInput(const std::string& command, const std::string& message);
int ReportBadUsage(const std::string& command, const std::string& message);
void ReportWarning(const std::string& command, const std::string& message);

// The kinds a command writes: a picture, a document, or one of the grid's own forms.
enum class OutputKind { Png, Pdf, Grid };

struct FileOptions {
    std::string input;
    std::string out;
    GridFormat from = GridFormat::Unknown; // from --from, else from the input's extension
    GridFormat to = GridFormat::Unknown;   // from --to, else from the output's extension
    UINT codePage = 0;                     // 0: the library's default
};

// Takes args[i] (and its value) when it is the input, --out, --from, --to (only where the
// command writes a grid) or --codepage. Returns false when args[i] is none of them; sets
// `error` when it is one of them used wrongly.
bool TakeFileOption(const std::vector<std::string>& args, size_t& i, OutputKind kind, FileOptions& options,
                    std::string& error);

// The input and the output are given and their kinds known, the output's extension fits the
// command, and the output is not the input. Fills options.from and options.to. The message of
// a failure is a usage error.
bool CheckFiles(OutputKind kind, FileOptions& options, std::string& error);

// Loads options.input into the grid. A failure is reported as bad input (its exit code is
// returned); an input that holds no cells is said as a warning and still loads (0).
int LoadInputGrid(const std::string& command, CGridCtrl& grid, const FileOptions& options);

// Switches the process to the code page of --codepage. Must run before any grid exists.
bool ApplyCodePage(const FileOptions& options, std::string& error);

} // namespace gridtool
