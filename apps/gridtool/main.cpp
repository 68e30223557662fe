// gridtool: command-line work on grid files. Each command reports a bad input with one line on
// standard error and exit code 1, a bad usage with exit code 2 (gridtool --help lists them).
#include "command_line.h"
#include "convert.h"
#include "help.h"
#include "print.h"
#include "render.h"
#include "toolkit_messages.h"

#include <ardeno/platform/exceptions.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace {

using Command = int (*)(const std::vector<std::string>&);

Command CommandNamed(const std::string& name)
{
    if (name == "render") return gridtool::RunRender;
    if (name == "convert") return gridtool::RunConvert;
    if (name == "print") return gridtool::RunPrint;
    return nullptr;
}

int UnknownCommand(const std::string& name)
{
    std::fprintf(stderr, "gridtool: unknown command %s (see gridtool --help)\n", name.c_str());
    return gridtool::kExitBadUsage;
}

} // namespace

int main(int argc, char** argv)
{
    // A command-line tool never needs a display: windows are made on the offscreen platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    gridtool::FilterToolkitMessages();
    if (argc < 2) {
        std::fputs("gridtool: no command given (see gridtool --help)\n", stderr);
        return gridtool::kExitBadUsage;
    }
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (gridtool::IsHelpRequest(command)) {
        const char* page = args.empty() ? gridtool::ToolHelp() : gridtool::CommandHelp(args[0]);
        if (page == nullptr) return UnknownCommand(args[0]);
        std::fputs(page, stdout);
        return gridtool::kExitDone;
    }
    const Command run = CommandNamed(command);
    if (run == nullptr) return UnknownCommand(command);
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(gridtool::CommandHelp(command), stdout);
            return gridtool::kExitDone;
        }
    }
    // Whatever a command meets ends it with one line, never with an abort.
    try {
        return run(args);
    } catch (const CException& e) {
        return gridtool::ReportBadInput(command, static_cast<const char*>(e.GetMessageText()));
    } catch (const std::bad_alloc&) {
        return gridtool::ReportBadInput(command, "out of memory");
    } catch (const std::exception& e) {
        return gridtool::ReportBadInput(command, e.what());
    } catch (...) {
        return gridtool::ReportBadInput(command, "failed");
    }
}
