#include "calc/calc_state.h"

#include <array>
#include <optional>
#include <utility>

namespace ardeno::detail {

void CalcState::BeginEvaluation(std::uint64_t version, bool messages)
{
    active = true;
    stageDepth = 0;
    aborting = false;
    log = nullptr;
    if (version != keptVersion || messages != keptWithMessages) Clear();
    keptVersion = version;
    keptWithMessages = messages;
}

void CalcState::EndEvaluation()
{
    active = false;
    stageDepth = 0;
    aborting = false;
    log = nullptr;
    if (passDepth == 0) {
        Clear();
        return;
    }
    // Entries stay in place (logs refer to them by index); their cells no longer find them.
    for (std::uint64_t key : contextKeys) cells.erase(key);
    contextKeys.clear();
}

void CalcState::Print(const Log& items)
{
    ++prints;
    // Each message is translated once per print.
    std::array<std::optional<CString>, kCalcMessageCount> texts;
    // An explicit stack: the logs nest as deep as the references did.
    std::vector<std::pair<const Log*, std::size_t>> stack{{&items, 0}};
    while (!stack.empty()) {
        auto& [current, pos] = stack.back();
        if (pos == current->size()) {
            stack.pop_back();
            continue;
        }
        const int item = (*current)[pos++];
        if (item < 0) {
            Entry& entry = entries[static_cast<std::size_t>(-item - 1)];
            if (entry.printedIn == prints) continue;
            entry.printedIn = prints;
            stack.emplace_back(&entry.log, 0);
            continue;
        }
        std::optional<CString>& text = texts[static_cast<std::size_t>(item)];
        if (!text) text = CalcMessageText(static_cast<CalcMessage>(item));
        WriteCalcMessage(*text);
    }
    FlushCalcMessages();
}

} // namespace ardeno::detail
