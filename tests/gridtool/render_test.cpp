// gridtool render paints whole glyphs: its grid has the default font, so every row is as high
// as its text and no descender ("y", "p", "Q") is cut at the line under its row.
#include "render.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string Scratch(const std::string& name)
{
    const char* dir = std::getenv("ARDENO_TEST_TMP");
    const std::filesystem::path base =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "ardeno_gridtool_tests";
    std::filesystem::create_directories(base);
    return (base / name).string();
}

TEST(GridtoolRender, RowsFitTheirTextWithTheDescendersWhole)
{
    const std::string input = Scratch("descenders.gri");
    const std::string output = Scratch("descenders.png");
    {
        std::ofstream gri(input, std::ios::binary | std::ios::trunc);
        gri << "Qty\r\ngyp\r\npqg\r\n";
    }
    ASSERT_EQ(gridtool::RunRender({input, "--out", output, "--size", "120x90"}), 0);
    QImage picture(QString::fromStdString(output));
    ASSERT_FALSE(picture.isNull());

    // The lines under the rows: rows of the picture in the grid's line colour across the cell.
    const int x = 4;
    std::vector<int> lines;
    for (int y = 0; y < picture.height(); ++y)
        if ((picture.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0 && (picture.pixel(x + 10, y) & 0xFFFFFF) == 0xC0C0C0)
            lines.push_back(y);
    ASSERT_GE(lines.size(), 3u);
    // Each text keeps a margin above the line under it: its lowest ink is not cut there.
    int top = 0;
    for (size_t i = 0; i < 3; ++i) {
        int lowestInk = -1;
        for (int y = top; y < lines[i]; ++y)
            for (int px = 0; px < 40; ++px)
                if (qGray(picture.pixel(px, y)) < 100) lowestInk = y;
        SCOPED_TRACE("row " + std::to_string(i));
        ASSERT_GE(lowestInk, top);
        EXPECT_LE(lowestInk, lines[i] - 2);
        top = lines[i] + 1;
    }
}

} // namespace
