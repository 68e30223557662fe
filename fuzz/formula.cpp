// Evaluates arbitrary bytes as a formula on a small grid whose cells hold formulas too (one of
// them the input itself, so references may loop back through it).
#include <ardeno/gridctrl.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The evaluator reports faults on standard output; the fuzzer's own output is on stderr.
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    CGridCtrl grid(5, 5, 1, 1);
    const char* cells[] = {"1", "2.5", "=A1+B1", "=C1*2", "=SUM(A1:D1)", "=E1-A2", "=B2+0x1F", "=C3", "=B3"};
    for (int i = 0; i < static_cast<int>(sizeof cells / sizeof cells[0]); ++i) grid.SetItemText(i / 5, i % 5, cells[i]);
    grid.SetItemText(3, 3, ("=" + text).c_str());
    grid.SetItemText(4, 4, text.c_str());

    grid.DoCompile(CString(text.c_str()));
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int col = 0; col < grid.GetColumnCount(); ++col) grid.GetTextMatrixDouble(row, col);
    return 0;
}
