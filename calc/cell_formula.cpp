// Cell formulas: evaluating a formula against the grid, cell references and range sums.
#include <ardeno/calcmessages.h>
#include <ardeno/gridctrl.h>

#include "calc/calc_state.h"
#include "calc/calculater.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

using ardeno::detail::CalcState;
using ardeno::detail::CellKeyCol;
using ardeno::detail::CellKeyRow;
using ardeno::detail::MakeCellKey;

namespace {

// Opens a top-level evaluation and closes it however it ends.
class ActiveEvaluation {
public:
    explicit ActiveEvaluation(CalcState& state) : state_(state)
    {
        state_.BeginEvaluation(CGridCell::ContentVersion(), ardeno::CalcMessagesEnabled());
    }
    // Runs on every way out of DoCompile, exceptions included, so active does not depend on a
    // particular return being reached.
    ~ActiveEvaluation() { state_.EndEvaluation(); }
    // A copy would end the same evaluation twice.
    ActiveEvaluation(const ActiveEvaluation&) = delete;
    ActiveEvaluation& operator=(const ActiveEvaluation&) = delete;

private:
    CalcState& state_;
};

// The value a numeric reader gives for a cell's text.
double TextValue(CGridCtrl& grid, const CString& text)
{
    // A formula goes through DoCompile and comes back as text, so a cell's value is rounded to six
    // decimals too. A lone "=" leaves an empty formula, which reads as 0.
    if (!text.IsEmpty() && text.GetAt(0) == '=') return std::atof(grid.DoCompile(text.Mid(1)));
    return std::atof(text);
}

int ClampToInt(long value)
{
    // Matters where long is wider than int: a plain cast could turn a huge row number into a
    // small, valid one.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

} // namespace

CString CGridCtrl::DoCompile(CString formula)
{
    if (formula.IsEmpty()) return formula;
    const CString body = formula.GetAt(0) == '=' ? formula.Mid(1) : formula;
    CalcState& state = *m_pCalc;
    // A formula cell reached during an evaluation comes back here through TextValue. It shares the
    // running log and depth and must not start a second round loop.
    if (state.active) return CCalculater(body).Compute(this);

    // The top-level evaluation: repeat it until no reference had to be deferred, computing
    // each deferred cell first, on its own (see calc/calc_state.h).
    ActiveEvaluation evaluation(state);
    // Used as a stack: the cell deferred last is computed first, because the ones below it, and
    // finally the formula itself, are waiting for its value.
    std::vector<std::uint64_t> deferred;
    for (;;) {
        // Each round gets a new log, so messages from an aborted round are dropped and not printed
        // again when the work is repeated.
        CalcState::Log log;
        state.log = &log;
        // Starting from 0 gives a deferred cell the whole nesting budget, which lets long
        // reference chains advance round by round.
        state.stageDepth = 0;
        state.aborting = false;
        const std::uint64_t readsBefore = state.contextReads;
        CString value;
        std::uint64_t key = 0;
        double cellValue = 0;
        if (deferred.empty()) {
            value = CCalculater(body).Compute(this);
        } else {
            key = deferred.back();
            cellValue = TextValue(*this, GetItemText(CellKeyRow(key), CellKeyCol(key)));
        }
        state.log = nullptr;
        if (state.aborting) {
            // The mark makes a reference back to this cell read as 0 instead of deferring it
            // again.
            state.cells[state.deferredKey] = CalcState::kInProgress;
            deferred.push_back(state.deferredKey);
            continue;
        }
        if (deferred.empty()) {
            if (ardeno::CalcMessagesEnabled()) state.Print(log);
            return value;
        }
        // The last argument is true only if no cell in progress was read meanwhile. A value
        // computed inside a cycle depends on where the cycle was entered.
        state.Keep(key, cellValue, std::move(log), state.contextReads == readsBefore);
        deferred.pop_back();
    }
}

// Outside an evaluation this just reads the cell's number. During one, a formula cell is computed
// at most once per stored result, and later reads take the stored entry.
double CGridCtrl::CalcCellValue(int nRow, int nCol)
{
    if (!GetCell(nRow, nCol)) return 0;
    CalcState& state = *m_pCalc;
    if (!state.active) return GetTextMatrixDouble(nRow, nCol);

    const std::uint64_t key = MakeCellKey(nRow, nCol);
    if (const auto found = state.cells.find(key); found != state.cells.end()) {
        // A cell met again while its value is being computed closes a cycle: it reads as 0.
        if (found->second == CalcState::kInProgress) {
            ++state.contextReads;
            return 0;
        }
        state.Use(found->second);
        return state.entries[static_cast<std::size_t>(found->second)].value;
    }
    const CString text = GetItemText(nRow, nCol);
    if (text.IsEmpty() || text.GetAt(0) != '=') return std::atof(text);
    // The round's result will be thrown away, so further formulas are not started. This also keeps
    // deferredKey at the first cell that exceeded the budget.
    if (state.aborting) return 0;
    if (state.stageDepth >= CalcState::kNestingBudget) {
        state.aborting = true;
        state.deferredKey = key;
        return 0;
    }

    // Must be set before the formula runs, so that a cell referring to itself is found above and
    // reads as 0.
    state.cells[key] = CalcState::kInProgress;
    CalcState::Log log;
    CalcState::Log* const outer = state.log;
    state.log = &log;
    const std::uint64_t readsBefore = state.contextReads;
    const double value = TextValue(*this, text);
    // The inner log is local to this call, so the outer one must be back in place before any
    // return.
    state.log = outer;
    if (state.aborting) {
        // Without the erase, the next round would take the leftover mark for a cycle and read the
        // cell as 0.
        state.cells.erase(key);
        return 0;
    }
    state.Use(state.Keep(key, value, std::move(log), state.contextReads == readsBefore));
    return value;
}

// Rows and columns count from 0, so "B3" is row 2, column 1. A missing or zero row number gives
// row -1, which DoSum refuses.
CCellID CGridCtrl::GetCellIDFromString(CString reference)
{
    if (reference.GetLength() < 2) return CCellID(-1, -1);
    reference.MakeUpper();
    // The isalpha functions need a non-negative value, and plain char may be signed.
    const auto first = static_cast<unsigned char>(reference.GetAt(0));
    const auto second = static_cast<unsigned char>(reference.GetAt(1));
    const bool twoLetters = std::isalpha(first) && std::isalpha(second);
    const char* number = static_cast<const char*>(reference) + (twoLetters ? 2 : 1);
    const int col = twoLetters ? (first - 'A') * 26 + (second - 'A') : first - 'A';
    // Read wide, so that a huge row number cannot overflow on the way.
    const long row = std::strtol(number, nullptr, 10);
    // Subtracting 1 from LONG_MIN would overflow, so that value goes to the clamp unchanged.
    return CCellID(ClampToInt(row == LONG_MIN ? row : row - 1), col);
}

double CGridCtrl::GetValueOfString(CString token)
{
    double value = std::atof(token);
    // A token with a leading number keeps it; others, such as "A1", read as 0 and are looked up as
    // cells. The "inf" and "nan" that FormatValue writes are not equal to 0, so they pass through
    // as values.
    if (value == 0) {
        const CCellID id = GetCellIDFromString(token);
        value = CalcCellValue(id.row, id.col);
    }
    return value;
}

// Delivers the sum through total and returns the largest number of decimals among the cell texts.
// The corners may come in either order: "B3:A1" covers the same cells as "A1:B3".
long CGridCtrl::DoSum(CString first, CString second, double& total)
{
    // Cleared before the references are checked, so a refused range leaves 0 and not the sum of an
    // earlier pair.
    total = 0;
    const CCellID a = GetCellIDFromString(first);
    const CCellID b = GetCellIDFromString(second);
    if (a.row < 0 || a.col < 0 || b.row < 0 || b.col < 0) return 0;
    // Cells outside the grid read as 0 and hold no text: the walk stays inside it.
    const int lastRow = std::min(std::max(a.row, b.row), GetRowCount() - 1);
    const int lastCol = std::min(std::max(a.col, b.col), GetColumnCount() - 1);
    long decimals = 0;
    for (int row = std::min(a.row, b.row); row <= lastRow; ++row) {
        for (int col = std::min(a.col, b.col); col <= lastCol; ++col) {
            total += CalcCellValue(row, col);
            const CString text = GetTextMatrix(row, col);
            const int point = text.Find('.');
            // For "1.25" this is 4 - 1 - 1 = 2. The cell's text is measured, not its computed
            // value.
            if (point >= 0) decimals = std::max<long>(decimals, text.GetLength() - point - 1);
        }
    }
    return decimals;
}
