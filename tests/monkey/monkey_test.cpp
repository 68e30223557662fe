// A real grid window driven by random input: mouse presses, drags, double clicks, wheel turns,
// keys, typed characters (Hangul through the input method too), editor sessions of every cell
// type, context-menu commands, undo and redo, clipboard, sorting, merging, insertion and
// deletion, file save and load. After every step the grid must be consistent and its last step
// must undo and redo to the same texts; at the end everything is undone and compared with the
// start.
//
// ARDENO_MONKEY_SEED and ARDENO_MONKEY_STEPS choose the run (default: seed 1, 3000 steps).
#include "monkey/grid_snapshot.h"
#include "monkey/monkey_input.h"

#include <ardeno/calcmessages.h>
#include <ardeno/gridctrl.h>
#include <ardeno/platform/modal.h>

#include "core/temp_path.h"
#include "support/notify_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <string>

namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// The grid every run starts from: one column of each kind of editor, merged headers, a radio
// group, numbers, a mask and a few formulas.
void Furnish(CGridCtrl& grid)
{
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    const char* const headings[] = {"", "Edit", "List", "Editable", "Check", "Number", "Code", "Date", "Radio"};
    for (int col = 0; col < grid.GetColumnCount(); ++col) grid.SetItemText(0, col, headings[col]);
    for (int row = 1; row < grid.GetRowCount(); ++row) {
        CString text;
        text.Format("%d", row);
        grid.SetItemText(row, 0, text);
        text.Format("item %d", row);
        grid.SetItemText(row, 1, text);
        grid.SetCellType(row, 2, CT_COMBO);
        grid.SetComboString(row, 2, "steel!concrete!timber");
        grid.SetItemText(row, 2, "steel");
        grid.SetCellType(row, 3, CT_EDITCOMBO);
        grid.SetComboString(row, 3, "A!B!C");
        grid.SetCellType(row, 4, CT_CHECKBOX);
        grid.SetDecimalPoint(row, 5, 2);
        text.Format("%d.25", row * 100);
        grid.SetItemText(row, 5, text);
        grid.SetEditMask(row, 6, "##-##");
        grid.SetCellType(row, 7, CT_DATE);
        grid.SetItemText(row, 7, "2026-12-25");
        grid.SetCellType(row, 8, CT_RADIO);
    }
    grid.SetItemText(3, 1, "=F2+F3");
    grid.SetItemText(4, 1, "=SUM(F2:F5)");
    grid.SetMergeCol(0, 2, 3);
    grid.SetRowHeightAll(22);
    grid.SetColumnWidthAll(64);
    grid.ClearHistory();
}

class Monkey : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateHost(700, 420));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 640, 400), &host, 9));
        Furnish(grid);
        grid.ResetScrollBars();
        ardeno::SetModalHook([this](ardeno::ModalRequest& request) { return input.Answer(request); });
        // Formulas typed at random fail often; their diagnostics would flood the output.
        ardeno::EnableCalcMessages(false);
        ardeno::PumpMessages();
    }
    void TearDown() override
    {
        ardeno::SetModalHook({});
        ardeno::EnableCalcMessages(true);
    }

    NotifyHost host;
    CGridCtrl grid{14, 9, 1, 1};
    monkey::Input input{grid, TempPath("monkey.gri")};
};

TEST_F(Monkey, RandomSessionsKeepTheGridWholeAndUndoable)
{
    const unsigned long seed = EnvNumber("ARDENO_MONKEY_SEED", 1);
    const unsigned long steps = EnvNumber("ARDENO_MONKEY_STEPS", 3000);
    // ARDENO_MONKEY_TRACE=1 prints every step with the focus and the grid's size.
    const bool trace = EnvNumber("ARDENO_MONKEY_TRACE", 0) != 0;
    input.Seed(seed);

    monkey::Snapshot baseline = monkey::Take(grid);
    std::deque<std::string> recent;
    int replays = 0;
    int baselines = 0;
    for (unsigned long step = 0; step < steps; ++step) {
        const monkey::Step done = input.RandomStep();
        if (trace) {
            const CCellID focus = grid.GetFocusCell();
            std::printf("%lu: %s -> %d x %d, focus %d,%d, editor %d\n", step, done.description.c_str(), grid.GetRowCount(),
                        grid.GetColumnCount(), focus.row, focus.col, input.EditorOpen() ? 1 : 0);
        }
        recent.push_back(done.description);
        if (recent.size() > 12) recent.pop_front();
        auto trail = [&] {
            std::string text = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + "; last steps:";
            for (const auto& s : recent) text += "\n  " + s;
            return text;
        };

        const std::string broken = monkey::CheckInvariants(grid);
        ASSERT_TRUE(broken.empty()) << broken << "\n" << trail();

        // Changes the history cannot take back start a new baseline.
        if (done.unrecorded) {
            input.EndEditing();
            grid.ClearHistory();
            baseline = monkey::Take(grid);
            ++baselines;
            continue;
        }
        // The last recorded step undoes and redoes to exactly what it left.
        if (!input.EditorOpen() && grid.GetHistoryPosition() >= 0 && grid.GetHistoryPosition() + 1 == grid.GetHistoryCount()) {
            const monkey::Snapshot after = monkey::Take(grid);
            ++replays;
            grid.OnUnDo();
            grid.OnReDo();
            ardeno::PumpMessages();
            const std::string differs = monkey::Compare(after, monkey::Take(grid));
            ASSERT_TRUE(differs.empty()) << "undo and redo of the last step: " << differs << "\n" << trail();
        }
    }

    input.EndEditing();
    grid.OnAllUndo();
    ardeno::PumpMessages();
    const std::string differs = monkey::Compare(baseline, monkey::Take(grid));
    EXPECT_TRUE(differs.empty()) << "undoing everything: " << differs << " (seed " << seed << ")";
    ASSERT_TRUE(monkey::CheckInvariants(grid).empty());
    std::printf("monkey: seed %lu, %lu steps, %d editors opened, %d menu commands, %d steps undone and redone, "
                "%d new baselines\n",
                seed, steps, input.editorsOpened, input.menuCommands, replays, baselines);
}

} // namespace
