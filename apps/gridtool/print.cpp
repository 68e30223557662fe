// gridtool print INPUT --out FILE.pdf [--from KIND] [--codepage CP] [--paper A4|Letter] [--landscape]
#include "print.h"

#include "command_line.h"

#include <ardeno/gridctrl.h>
#include <ardeno/platform/file_replacement.h>

#include <cstdio>
#include <sys/stat.h>

namespace gridtool {

namespace {

// The file name without its folders: the title the page header shows.
std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int RunPrint(const std::vector<std::string>& args)
{
    const std::string command = "print";
    FileOptions options;
    ardeno::PrinterSetup setup;
    std::string error;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (TakeFileOption(args, i, OutputKind::Pdf, options, error)) {
            if (!error.empty()) return ReportBadUsage(command, error);
        } else if (a == "--paper" && hasValue) {
            const std::string paper = args[++i];
            if (paper == "A4" || paper == "a4") setup.paper = ardeno::PaperSize::A4;
            else if (paper == "Letter" || paper == "letter") setup.paper = ardeno::PaperSize::Letter;
            else return ReportBadUsage(command, "--paper wants A4 or Letter");
        } else if (a == "--landscape") {
            setup.landscape = true;
        } else {
            return ReportBadUsage(command, "unexpected argument " + a);
        }
    }
    if (!CheckFiles(OutputKind::Pdf, options, error)) return ReportBadUsage(command, error);
    if (!ApplyCodePage(options, error)) return ReportBadUsage(command, error);

    // The header's right side names the tool, its centre the input.
    CWinApp app("gridtool");
    // The grid sits in a window titled with the input's name, which the page header shows.
    CWnd host;
    if (!host.CreateEx(0, nullptr, BaseName(options.input).c_str(), WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0))
        return ReportBadInput(command, "cannot create a window");
    CGridCtrl grid;
    if (!grid.Create(CRect(0, 0, 800, 600), &host, 1, WS_CHILD | WS_VISIBLE))
        return ReportBadInput(command, "cannot create the grid");
    if (const int loaded = LoadInputGrid(command, grid, options); loaded != kExitDone) return loaded;

    // The document goes to a temporary file beside the output and replaces it only when complete,
    // so a job that fails leaves the previous PDF as it was. A job that cannot finish removes its
    // file: a file that is there and not empty is the PDF.
    ardeno::FileReplacement replacement(options.out.c_str());
    if (!replacement.IsReady()) return ReportBadInput(command, "cannot write " + options.out);
    setup.outputFile = replacement.TempPath();
    HDC printer = ardeno::CreatePrinterDC(setup);
    if (!printer) return ReportBadInput(command, "cannot make a PDF printer");
    grid.SetPrinterDC(printer);
    grid.Print(FALSE);
    struct stat written {};
    if (stat(replacement.TempPath(), &written) != 0 || written.st_size == 0 || !replacement.Commit())
        return ReportBadInput(command, "cannot write " + options.out);
    std::printf("%s: %d x %d grid printed into %s\n", options.input.c_str(), grid.GetRowCount(), grid.GetColumnCount(),
                options.out.c_str());
    return kExitDone;
}

} // namespace gridtool
