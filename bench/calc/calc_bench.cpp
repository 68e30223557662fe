// Formula evaluation: short and nested formulas, long texts, a long chain of references and a
// sheet of formulas, each beside a plain peer measured in the same run (a minimal
// recursive-descent evaluator on the same arithmetic, and plain numeric cells read the same way).
//
// The evaluator writes its messages (one per cell reference) to standard output, so standard
// output goes to /dev/null and the figures are printed on standard error.
#include <ardeno/gridctrl.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// The peer: + - * / and parentheses with the usual precedence, no text substitution.
class PlainEvaluator {
public:
    explicit PlainEvaluator(const std::string& text) : s_(text) {}
    double Evaluate() { return Sum(); }

private:
    double Sum()
    {
        double v = Product();
        while (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) {
            const char op = s_[pos_++];
            const double r = Product();
            v = op == '+' ? v + r : v - r;
        }
        return v;
    }
    double Product()
    {
        double v = Atom();
        while (pos_ < s_.size() && (s_[pos_] == '*' || s_[pos_] == '/')) {
            const char op = s_[pos_++];
            const double r = Atom();
            v = op == '*' ? v * r : (r != 0 ? v / r : 0);
        }
        return v;
    }
    double Atom()
    {
        if (pos_ < s_.size() && s_[pos_] == '(') {
            ++pos_;
            const double v = Sum();
            ++pos_;
            return v;
        }
        std::size_t used = 0;
        const double v = std::stod(s_.substr(pos_), &used);
        pos_ += used;
        return v;
    }
    std::string s_;
    std::size_t pos_ = 0;
};

const std::string kShort = "1+2*3-4/5";
const std::string kNested = "ABS(SQRT(MAX(1,FACT(4),MIN(9,16)))+INT(COS(0)*10))-MOD(17,5)";

// About `length` characters of parenthesised groups joined by "+" (at most 31 top-level operands).
std::string LongExpression(std::size_t length)
{
    const std::size_t groups = length / 33 < 1 ? 1 : (length / 33 > 30 ? 30 : length / 33);
    const std::size_t per = length / groups;
    std::string group = "(1.25*2.5+3.75";
    while (group.size() + 6 < per) group += "-0.125";
    group += ")";
    std::string text = group;
    for (std::size_t i = 1; i < groups; ++i) text += "+" + group;
    return text;
}

std::string Name(int row, int col)
{
    std::string name;
    // Two letters count (first - 'A') * 26 + (second - 'A'): column 26 is "BA".
    if (col >= 26) name += static_cast<char>('A' + col / 26);
    name += static_cast<char>('A' + col % 26);
    return name + std::to_string(row + 1);
}

void BM_ShortArithmetic(benchmark::State& state)
{
    CGridCtrl grid(1, 1);
    for (auto _ : state) benchmark::DoNotOptimize(grid.DoCompile(kShort.c_str()));
}
BENCHMARK(BM_ShortArithmetic);

void BM_Peer_ShortArithmetic(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(PlainEvaluator(kShort).Evaluate());
}
BENCHMARK(BM_Peer_ShortArithmetic);

void BM_NestedFunctions(benchmark::State& state)
{
    CGridCtrl grid(1, 1);
    for (auto _ : state) benchmark::DoNotOptimize(grid.DoCompile(kNested.c_str()));
}
BENCHMARK(BM_NestedFunctions);

void BM_LongExpression(benchmark::State& state)
{
    const std::string text = LongExpression(static_cast<std::size_t>(state.range(0)));
    CGridCtrl grid(1, 1);
    for (auto _ : state) benchmark::DoNotOptimize(grid.DoCompile(text.c_str()));
    state.SetLabel(std::to_string(text.size()) + " chars");
}
BENCHMARK(BM_LongExpression)->Arg(250)->Arg(500)->Arg(1000);

void BM_Peer_LongExpression(benchmark::State& state)
{
    const std::string text = LongExpression(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PlainEvaluator(text).Evaluate());
    state.SetLabel(std::to_string(text.size()) + " chars");
}
BENCHMARK(BM_Peer_LongExpression)->Arg(1000);

// The last cell of a column where each cell adds 1 to the one above.
void BM_ChainLastCell(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CGridCtrl grid(rows, 1);
    grid.SetItemText(0, 0, "1");
    for (int row = 1; row < rows; ++row) grid.SetItemText(row, 0, ("=" + Name(row - 1, 0) + "+1").c_str());
    for (auto _ : state) benchmark::DoNotOptimize(grid.GetTextMatrixDouble(rows - 1, 0));
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ChainLastCell)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The peer: reading as many plain numeric cells.
void BM_Peer_PlainCells(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CGridCtrl grid(rows, 1);
    for (int row = 0; row < rows; ++row) grid.SetItemText(row, 0, std::to_string(row).c_str());
    for (auto _ : state) {
        double sum = 0;
        for (int row = 0; row < rows; ++row) sum += grid.GetTextMatrixDouble(row, 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_Peer_PlainCells)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every cell of a 100 x 100 sheet: column A holds numbers, every other cell adds its left
// neighbour and half of its row's number, so each row is a chain of up to 99 formulas. Each read
// is an evaluation of its own (outside a pass nothing is kept between reads); argument 0 runs
// with the evaluator's messages off, 1 with them on.
void BM_Sheet100x100(benchmark::State& state)
{
    ardeno::EnableCalcMessages(state.range(0) != 0);
    constexpr int kSide = 100;
    CGridCtrl grid(kSide, kSide);
    for (int row = 0; row < kSide; ++row) {
        grid.SetItemText(row, 0, std::to_string(row).c_str());
        for (int col = 1; col < kSide; ++col)
            grid.SetItemText(row, col, ("=" + Name(row, col - 1) + "+" + Name(row, 0) + "*0.5").c_str());
    }
    for (auto _ : state) {
        double sum = 0;
        for (int row = 0; row < kSide; ++row)
            for (int col = 0; col < kSide; ++col) sum += grid.GetTextMatrixDouble(row, col);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
    ardeno::EnableCalcMessages(true);
}
BENCHMARK(BM_Sheet100x100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
