// Demo host: builds a grid from an example table, prints it, saves it as a grid text file and
// as an archive, loads both into fresh grids and shows that they hold the same texts; then opens
// the demo window (menus, every cell type, a bound grid), or renders the showcase grid to a PNG
// when there is no display.
//
//   griddemo [OUTDIR]           OUTDIR receives the files it writes (default: the current folder)
//   griddemo OUTDIR --tour      drives the window once and saves its screenshots into OUTDIR
//   griddemo --pickers          the window of the library's colour, folder and user pickers
#include "grid_files.h"
#include "language.h"
#include "pickers.h"
#include "showcase.h"
#include "window_tour.h"

#include <ardeno/gridctrl.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A small engineering table: member, length, load, note.
const char* const kTable[][4] = {
    {"Member", "Length [m]", "Load [kN]", "Note"},
    {"B1", "6.00", "125.5", "beam"},
    {"B2", "4.50", "98.25", "beam"},
    {"C1", "3.20", "410", "column"},
    {"Total", "=B2+B3+B4", "=SUM(C2:C4)", ""},
};

void Fill(CGridCtrl& grid)
{
    const int rows = static_cast<int>(sizeof kTable / sizeof kTable[0]);
    grid.SetRowCount(rows);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c) grid.SetItemText(r, c, kTable[r][c]);
    grid.SetCellType(1, 3, CT_COMBO);
    grid.SetComboString(1, 3, "beam!column!brace");
    grid.SetDecimalPoint(2, 2, 1);
}

void Print(CGridCtrl& grid, const char* title)
{
    std::printf("%s (%d x %d)\n", title, grid.GetRowCount(), grid.GetColumnCount());
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        std::string line;
        for (int c = 0; c < grid.GetColumnCount(); ++c) {
            const CString text = grid.GetItemText(r, c);
            char field[96];
            if (text.Find('=') == 0)
                std::snprintf(field, sizeof field, "%s -> %-8g", static_cast<const char*>(text), grid.GetTextMatrixDouble(r, c));
            else
                std::snprintf(field, sizeof field, "%-14s", static_cast<const char*>(text));
            line += field;
        }
        std::printf("  %s\n", line.c_str());
    }
}

bool SameTexts(CGridCtrl& a, CGridCtrl& b)
{
    if (a.GetRowCount() != b.GetRowCount() || a.GetColumnCount() != b.GetColumnCount()) return false;
    for (int r = 0; r < a.GetRowCount(); ++r)
        for (int c = 0; c < a.GetColumnCount(); ++c)
            if (a.GetItemText(r, c) != b.GetItemText(r, c)) return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // "--pickers" opens the window of the library's pickers instead.
    if (argc > 1 && std::string(argv[1]) == "--pickers") {
        ardeno::SetAnsiCodePage(65001);
        return griddemo::HaveDisplay() ? griddemo::ShowPickers() : 1;
    }
    const std::string outDir = argc > 1 ? argv[1] : ".";
    const bool tour = argc > 2 && std::string(argv[2]) == "--tour";
    // The application object comes first on a display: the grids below would make one of their own.
    std::unique_ptr<QApplication> app;
    if (griddemo::HaveDisplay()) app = std::make_unique<QApplication>(argc, argv);
    else setenv("QT_QPA_PLATFORM", "offscreen", 1);
    griddemo::FollowEnvironmentLanguage();
    std::error_code ignored;
    std::filesystem::create_directories(outDir, ignored);
    const std::string griPath = outDir + "/demo.gri";
    const std::string archivePath = outDir + "/demo.grid";

    // The console speaks UTF-8; files and messages follow the active code page.
    ardeno::SetAnsiCodePage(65001);

    CGridCtrl grid;
    Fill(grid);
    Print(grid, "example table");

    if (!grid.Save(griPath.c_str()) || !griddemo::SaveArchive(grid, archivePath)) {
        std::fprintf(stderr, "griddemo: cannot write into %s\n", outDir.c_str());
        return 1;
    }

    CGridCtrl fromText;
    CGridCtrl fromArchive;
    if (!fromText.Load(griPath.c_str()) || !griddemo::LoadArchive(fromArchive, archivePath)) {
        std::fprintf(stderr, "griddemo: cannot read the saved files back\n");
        return 1;
    }
    Print(fromText, "loaded from the grid text file");
    Print(fromArchive, "loaded from the archive");

    const bool textMatches = SameTexts(grid, fromText);
    const bool archiveMatches = SameTexts(grid, fromArchive) && fromArchive.GetCellType(1, 3) == CT_COMBO;
    std::printf("grid text file %s: %s\n", griPath.c_str(), textMatches ? "matches" : "DIFFERS");
    std::printf("archive %s: %s\n", archivePath.c_str(), archiveMatches ? "matches" : "DIFFERS");
    if (!textMatches || !archiveMatches) return 1;

    // The demo window on a display, the showcase grid as a PNG without one.
    if (app) return tour ? griddemo::TourDemoWindow(outDir) : griddemo::RunDemoWindow();
    return griddemo::RenderShowcase(outDir + "/showcase.png");
}
