// The evaluator's entry, its reporting, and the named-function stage with its function table.
#include "calc/calculater.h"

#include "calc/calc_state.h"

#include <ardeno/calcmessages.h>
#include <ardeno/gridctrl.h>

#include <cmath>
#include <cstring>
#include <iterator>

using ardeno::detail::CalcMessage;

namespace {

enum Function { kAbs, kAver, kCos, kInt, kMax, kMin, kFact, kSin, kSqrt, kSum, kTan, kCeiling, kMod };

// Searched in this order; the text is upper-cased first.
constexpr const char* kFunctionNames[] = {"ABS", "AVER",  "COS",  "INT", "MAX",     "MIN", "FACT",
                                          "SIN", "SQRT",  "SUM",  "TAN", "CEILING", "MOD"};


} // namespace

void CCalculater::EnterStage()
{
    if (m_pGrid && m_pGrid->m_pCalc->active) ++m_pGrid->m_pCalc->stageDepth;
}

void CCalculater::LeaveStage()
{
    if (m_pGrid && m_pGrid->m_pCalc->active) --m_pGrid->m_pCalc->stageDepth;
}

CCalculater::CCalculater(CString expression) : m_strExpression(expression) {}

CCalculater::~CCalculater() = default;

CString CCalculater::Compute(CGridCtrl* grid)
{
    m_pGrid = grid;
    CString text(FormatValue(EvalFunction(m_strExpression)).c_str());
    TrimZero(text);
    return text;
}

void CCalculater::Report(CalcMessage message)
{
    if (!ardeno::CalcMessagesEnabled()) return;
    ardeno::detail::CalcState* state = m_pGrid ? m_pGrid->m_pCalc.get() : nullptr;
    if (state && state->active && state->log) {
        state->Report(message);
        return;
    }
    ardeno::detail::WriteCalcMessage(ardeno::detail::CalcMessageText(message));
    ardeno::detail::FlushCalcMessages();
}

bool CCalculater::RefuseTooLong(std::size_t length)
{
    if (length <= kMaxText) return false;
    Report(CalcMessage::TooLong);
    return true;
}

double CCalculater::EvalFunction(const char* text)
{
    if (!text || !*text) return 0;
    if (RefuseTooLong(std::strlen(text))) return 0;
    DepthGuard depth(*this);
    std::string work = Prepare(text);
    // After every substitution the search starts again at the first name. Each one removes a
    // name and adds no letter, so the walk ends.
    for (std::size_t index = 0; index < std::size(kFunctionNames);) {
        const char* name = kFunctionNames[index];
        const std::size_t at = work.find(name);
        if (at == std::string::npos) {
            ++index;
            continue;
        }
        std::string group;
        std::string remainder;
        double value = 0;
        // An argument that never closes its parenthesis takes the rest of the text with it
        // and the call counts 0.
        if (GetArgument(work.c_str() + at + std::strlen(name), group, remainder)) {
            const std::string inner = group.size() >= 2 ? group.substr(1, group.size() - 2) : std::string();
            value = CallFunction(static_cast<int>(index), inner);
        }
        std::string rebuilt = work.substr(0, at) + FormatValue(value) + remainder;
        if (RefuseTooLong(rebuilt.size())) return 0;
        work = std::move(rebuilt);
        index = 0;
    }
    return EvalHex(work.c_str());
}

double CCalculater::CallFunction(int index, const std::string& inner)
{
    switch (index) {
    case kAbs: return std::fabs(EvalFunction(inner.c_str()));
    case kCos: return std::cos(EvalFunction(inner.c_str()));
    case kInt: return TruncateToInt(EvalFunction(inner.c_str()));
    case kFact: return Factorial(TruncateToInt(EvalFunction(inner.c_str())));
    case kSin: return std::sin(EvalFunction(inner.c_str()));
    case kSqrt: return std::sqrt(EvalFunction(inner.c_str()));
    case kTan: return std::tan(EvalFunction(inner.c_str()));
    case kSum: return EvalSum(inner);
    default: return EvalList(index, inner);
    }
}

double CCalculater::EvalList(int index, const std::string& inner)
{
    std::vector<std::string> pieces;
    // A list that ends inside an open parenthesis counts 0.
    if (!SplitList(inner, pieces)) return 0;
    std::vector<double> values;
    values.reserve(pieces.size());
    for (const std::string& piece : pieces) values.push_back(EvalFunction(piece.c_str()));
    // An empty list counts 0.
    if (values.empty()) return 0;

    switch (index) {
    case kAver: {
        double sum = 0;
        for (double v : values) sum += v;
        return sum / static_cast<double>(values.size());
    }
    case kMax: {
        double best = values.front();
        for (double v : values)
            if (!(best > v)) best = v;
        return best;
    }
    case kMin: {
        double best = values.front();
        for (double v : values)
            if (!(best < v)) best = v;
        return best;
    }
    case kCeiling: {
        // x, then the step (the last piece counts); a missing or zero step counts 0.
        if (values.size() != 2 || values.back() == 0) return 0;
        return std::ceil(values.front() / values.back()) * values.back();
    }
    case kMod: {
        // A missing or zero divisor counts 0; the one quotient that overflows has remainder 0.
        if (values.size() != 2) return 0;
        const int a = TruncateToInt(values.front());
        const int b = TruncateToInt(values.back());
        if (b == 0 || b == -1) return 0;
        return a % b;
    }
    default: return 0;
    }
}

double CCalculater::EvalSum(const std::string& inner)
{
    double total = 0;
    std::size_t pos = 0;
    // Each pair resets the total, so the last pair counts.
    for (;;) {
        bool unclosed = false;
        const std::size_t firstEnd = CutGroup(inner, pos, ":", unclosed);
        if (unclosed) {
            Report(CalcMessage::UnpairedBrace);
            return 0;
        }
        const std::string first = inner.substr(pos, firstEnd - pos);
        // Without a ":" the second reference is empty, names no cell, and the sum is 0.
        std::string second;
        pos = inner.size();
        if (firstEnd < inner.size()) {
            const std::size_t start = firstEnd + 1;
            const std::size_t secondEnd = CutGroup(inner, start, ":", unclosed);
            if (unclosed) {
                Report(CalcMessage::UnpairedBrace);
                return 0;
            }
            second = inner.substr(start, secondEnd - start);
            pos = secondEnd;
        }
        if (m_pGrid) m_pGrid->DoSum(CString(first.c_str()), CString(second.c_str()), total);
        if (pos >= inner.size() || inner[pos] != ':') break;
        ++pos;
    }
    return total;
}
