// gridtool convert INPUT --out OUTPUT [--from KIND] [--to KIND] [--codepage 949|65001]
#include "convert.h"

#include "command_line.h"
#include "grid_output.h"

#include <cstdio>

namespace gridtool {

int RunConvert(const std::vector<std::string>& args)
{
    const std::string command = "convert";
    FileOptions options;
    std::string error;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!TakeFileOption(args, i, OutputKind::Grid, options, error)) return ReportBadUsage(command, "unexpected argument " + args[i]);
        if (!error.empty()) return ReportBadUsage(command, error);
    }
    if (!CheckFiles(OutputKind::Grid, options, error)) return ReportBadUsage(command, error);
    if (!ApplyCodePage(options, error)) return ReportBadUsage(command, error);

    // A grid without a window: conversion reads and writes the model only.
    CGridCtrl grid;
    if (const int code = LoadInputGrid(command, grid, options)) return code;
    std::string reason;
    if (!SaveGrid(grid, options.out, options.to, reason)) return ReportBadInput(command, options.out + ": " + reason);
    std::printf("%s: %d x %d grid converted into %s\n", options.input.c_str(), grid.GetRowCount(), grid.GetColumnCount(),
                options.out.c_str());
    return kExitDone;
}

} // namespace gridtool
