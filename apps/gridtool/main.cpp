// gridtool: command-line work on grid files. Each command reports a bad input with one line on
// standard error and a non-zero exit.
#include "render.h"

#include <cstdio>
#include <cstdlib>
#include <string>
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
    if (command == "render") return gridtool::RunRender(args);
    std::fprintf(stderr, "gridtool: unknown command %s\n", command.c_str());
    return 2;
}
