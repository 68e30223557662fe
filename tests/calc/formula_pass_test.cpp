// Formula values shared between the evaluations of one pass: the values, and the messages each
// evaluation prints, are those of evaluating afresh; a change is seen by the next evaluation.
#include <ardeno/gridctrl.h>

#include "calc/calc_state.h"
#include "calc/calculater.h"
#include "calc_output.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace calc_test;

// A grid whose texts a host supplies (some of them), with passes opened from outside.
class HostGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    std::unique_ptr<ardeno::detail::FormulaPass> OpenPass()
    {
        return std::make_unique<ardeno::detail::FormulaPass>(*m_pCalc);
    }
    CString GetItemText(int nRow, int nCol) override
    {
        ++reads;
        const auto found = host.find({nRow, nCol});
        return found != host.end() ? CString(found->second.c_str()) : CGridCtrl::GetItemText(nRow, nCol);
    }
    std::map<std::pair<int, int>, std::string> host;
    int reads = 0;
};

std::string Evaluate(CGridCtrl& grid, const char* formula, std::string& value)
{
    return CapturedOutput([&] { value = grid.DoCompile(formula).Str(); });
}

TEST(FormulaPass, EveryEvaluationPrintsAndYieldsWhatAFreshOneDoes)
{
    // The diamond of the per-evaluation test, a cycle and a plain chain.
    HostGrid grid(6, 6);
    const auto fill = [](CGridCtrl& g) {
        g.SetItemText(0, 0, "=1+");
        g.SetItemText(0, 1, "=A1+1");
        g.SetItemText(0, 2, "=A1+2");
        g.SetItemText(0, 3, "=B1+C1");
        g.SetItemText(1, 0, "=A3+1");
        g.SetItemText(2, 0, "=A2+10");
        g.SetItemText(3, 0, "=A4*2+SUM(A4:A4)+1");
        g.SetItemText(4, 0, "7");
        g.SetItemText(4, 1, "=A5*2");
        g.SetItemText(4, 2, "=B5+A5");
    };
    fill(grid);
    const char* const formulas[] = {"D1", "=B1*C1", "=A2", "=A3", "=A4", "=A2+A3", "=C5", "=D1+C5", "=B1"};
    // Afresh: each evaluation on its own.
    std::vector<std::pair<std::string, std::string>> fresh;
    for (const char* f : formulas) {
        std::string value;
        const std::string out = Evaluate(grid, f, value);
        fresh.emplace_back(value, out);
    }
    // In one pass, in this order and in the reverse one.
    for (bool reverse : {false, true}) {
        const auto pass = grid.OpenPass();
        for (size_t k = 0; k < std::size(formulas); ++k) {
            const size_t i = reverse ? std::size(formulas) - 1 - k : k;
            std::string value;
            const std::string out = Evaluate(grid, formulas[i], value);
            EXPECT_EQ(value, fresh[i].first) << formulas[i];
            EXPECT_EQ(out, fresh[i].second) << formulas[i];
        }
    }
}

TEST(FormulaPass, ValuesAreSharedAndChangesAreSeen)
{
    constexpr int kRows = 400;
    HostGrid chain(kRows, 1);
    chain.host[{0, 0}] = "1";
    for (int row = 1; row < kRows; ++row) chain.SetItemText(row, 0, ("=A" + std::to_string(row) + "+1").c_str());
    ardeno::EnableCalcMessages(false);
    {
        const auto pass = chain.OpenPass();
        chain.reads = 0;
        EXPECT_EQ(chain.DoCompile("=A400"), "400");
        const int firstReads = chain.reads;
        chain.reads = 0;
        EXPECT_EQ(chain.DoCompile("=A399+A400"), "799");
        EXPECT_LT(chain.reads, 10) << "the second evaluation reuses the chain (first read " << firstReads << ")";

        // A change inside the pass: the next evaluation sees it.
        chain.SetItemText(200, 0, "0");
        EXPECT_EQ(chain.DoCompile("=A400"), "199");
    }
    // The host's own data changed between passes, without the grid knowing.
    chain.host[{0, 0}] = "1001";
    chain.SetItemText(200, 0, "=A200+1");
    {
        const auto pass = chain.OpenPass();
        EXPECT_EQ(chain.DoCompile("=A400"), "1400");
        chain.reads = 0;
        EXPECT_EQ(chain.DoCompile("=A400"), "1400");
        EXPECT_LT(chain.reads, 10);
    }
    // Outside a pass every evaluation reads afresh.
    chain.reads = 0;
    EXPECT_EQ(chain.DoCompile("=A400"), "1400");
    EXPECT_GE(chain.reads, kRows);
    ardeno::EnableCalcMessages(true);
}

TEST(FormulaPass, MessagesCanBeSwitchedOff)
{
    CGridCtrl grid(4, 4);
    grid.SetItemText(0, 0, "2");
    grid.SetItemText(0, 1, "=A1*3");
    std::string value;
    EXPECT_EQ(Evaluate(grid, "=B1+1", value), Lines({kNotNumber, kNotNumber}));
    EXPECT_EQ(value, "7");
    EXPECT_TRUE(ardeno::CalcMessagesEnabled());
    ardeno::EnableCalcMessages(false);
    EXPECT_EQ(Evaluate(grid, "=B1+1", value), "");
    EXPECT_EQ(value, "7");
    EXPECT_EQ(CapturedOutput([] { CCalculater("1+").Compute(nullptr); }), "");
    ardeno::EnableCalcMessages(true);
    EXPECT_EQ(Evaluate(grid, "=B1+1", value), Lines({kNotNumber, kNotNumber}));
}

} // namespace
