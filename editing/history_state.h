// The undo list of a grid: records in order, the index of the last record in effect (-1 when
// none), the pending group start, and the text a cell had before the last in-place edit.
#pragma once

#include <ardeno/history.h>

#include <memory>
#include <vector>

namespace ardeno::detail {

struct HistoryState {
    std::vector<std::unique_ptr<CHistory>> records;
    int position = -1;
    bool pendingGroupStart = false;
    CHistory* lastAdded = nullptr;
    CString lastChangeData;
    // Undo or redo is replaying records: whatever the replayed operations would record is
    // not recorded, so the list never changes under the replay.
    bool replaying = false;
    // Counts every record ever added, so a command can tell whether it recorded anything.
    unsigned long long addedCount = 0;
};

// The records of one command as one group. The group starts with the command's first record
// and ends on its last; a command that recorded nothing leaves no pending start behind and
// puts no end on an older record (which would join that record to the group before it).
class CommandGroup {
public:
    explicit CommandGroup(HistoryState& h) : h_(h), before_(h.addedCount) { h_.pendingGroupStart = true; }
    CommandGroup(const CommandGroup&) = delete;
    CommandGroup& operator=(const CommandGroup&) = delete;
    ~CommandGroup() { End(); }

    void End()
    {
        if (ended_) return;
        ended_ = true;
        if (h_.addedCount != before_ && !h_.records.empty())
            h_.records.back()->m_bGroupEnd = TRUE;
        else
            h_.pendingGroupStart = false;
    }

private:
    HistoryState& h_;
    unsigned long long before_;
    bool ended_ = false;
};

} // namespace ardeno::detail
