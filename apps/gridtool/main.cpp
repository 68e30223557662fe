// gridtool: command-line work on grid files. Each command reports a bad input with one line on
// standard error and a non-zero exit.
#include "render.h"

#include <ardeno/platform/exceptions.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <exception>
#include <new>
#include <vector>

int main(int argc, char** argv)
{
    // A command-line tool never needs a display: windows are made on the offscreen platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gridtool render INPUT --out FILE.png [options]\n");
        return 2;
    }
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    // Whatever a command meets ends it with one line, never with an abort.
    try {
        if (command == "render") return gridtool::RunRender(args);
    } catch (const CException& e) {
        std::fprintf(stderr, "gridtool %s: %s\n", command.c_str(), static_cast<const char*>(e.GetMessageText()));
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "gridtool %s: out of memory\n", command.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridtool %s: %s\n", command.c_str(), e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "gridtool %s: failed\n", command.c_str());
        return 1;
    }
    std::fprintf(stderr, "gridtool: unknown command %s\n", command.c_str());
    return 2;
}
