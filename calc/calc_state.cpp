#include "calc/calc_state.h"

#include <array>
#include <optional>
#include <utility>

namespace ardeno::detail {

void CalcState::Print(const std::vector<int>& items) const
{
    // Each message is translated once per print.
    std::array<std::optional<CString>, kCalcMessageCount> texts;
    // An explicit stack: the logs nest as deep as the references did.
    std::vector<std::pair<const std::vector<int>*, std::size_t>> stack{{&items, 0}};
    while (!stack.empty()) {
        auto& [log, pos] = stack.back();
        if (pos == log->size()) {
            stack.pop_back();
            continue;
        }
        const int item = (*log)[pos++];
        if (item < 0) {
            stack.emplace_back(&entries[static_cast<std::size_t>(-item - 1)].items, 0);
            continue;
        }
        std::optional<CString>& text = texts[static_cast<std::size_t>(item)];
        if (!text) text = CalcMessageText(static_cast<CalcMessage>(item));
        WriteCalcMessage(*text);
    }
    FlushCalcMessages();
}

} // namespace ardeno::detail
