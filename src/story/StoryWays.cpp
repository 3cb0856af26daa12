/*
 * Tracks which steps of a chapter are open, without touching any scene object. The constructor
 * sorts the steps into three lists of unfinished entries, and Complete removes an entry and then
 * reveals others by the rules of its way. The full step list stays unchanged for lookups and
 * counts, while finished ids collect separately.
 */
#include "story/StoryWays.h"

#include <algorithm>
#include <utility>

namespace velmora {

StoryWays::StoryWays(std::vector<WayStep> chapterSteps, bool firstChapter)
    : steps(std::move(chapterSteps)), firstChapter(firstChapter)
{
    for (const auto& step : steps) {
        if (step.way < 1 || step.way > 3) {
            continue;
        }
        const bool shown = step.way == 1 && (!firstChapter || step.id == 0);
        Way(step.way).push_back({step.id, step.specialId, shown});
    }
}

std::vector<StoryWays::Entry>& StoryWays::Way(int way)
{
    return way == 1 ? way1 : way == 2 ? way2 : way3;
}

StoryWays::Entry* StoryWays::Find(int id)
{
    return const_cast<Entry*>(std::as_const(*this).Find(id));
}

// Searches unfinished entries only, so a finished step gives null. That is how Complete refuses a
// repeat and why IsShown turns false afterwards.
const StoryWays::Entry* StoryWays::Find(int id) const
{
    for (const auto* way : {&way1, &way2, &way3}) {
        const auto found = std::ranges::find(*way, id, &Entry::id);
        if (found != way->end()) {
            return &*found;
        }
    }
    return nullptr;
}

bool StoryWays::Complete(int id)
{
    const auto step = std::ranges::find(steps, id, &WayStep::id);
    if (step == steps.end() || !Find(id)) {
        return false;
    }
    completed.push_back(id);
    const WayStep completed = *step;
    // Erased before the tests below, which ask whether a way has anything left.
    std::erase_if(Way(completed.way), [id](const Entry& entry) { return entry.id == id; });
    if (completed.way == 1) {
        if (completed.specialId != 0) {
            const auto partner = std::ranges::find(way2, completed.specialId, &Entry::specialId);
            if (partner != way2.end()) {
                partner->shown = true;
            }
        } else if (!way1.empty()) {
            // With plain steps A, B and C in way 1 and X, Y and Z in way 2, finishing A opens X
            // and B opens Y. C, the last, opens all that remain. The isActive mark keeps B from
            // choosing X again.
            const auto next =
                std::ranges::find_if(way2, [](const Entry& entry) { return entry.specialId == 0 && !entry.isActive; });
            if (next != way2.end()) {
                next->isActive = true;
                next->shown = true;
            }
        } else {
            for (auto& entry : way2) {
                entry.shown = true;
            }
        }
        // The first chapter opens the rest of way 1 once its first step is done.
        if (firstChapter && id == 0) {
            for (auto& entry : way1) {
                entry.shown = true;
            }
        }
    }
    // Checked after every completion, as either way may be the last to empty.
    if (way1.empty() && way2.empty()) {
        for (auto& entry : way3) {
            entry.shown = true;
        }
    }
    return true;
}

bool StoryWays::IsShown(int id) const
{
    const auto* entry = Find(id);
    return entry && entry->shown;
}

bool StoryWays::IsDone(int id) const
{
    return std::ranges::find(completed, id) != completed.end();
}

std::vector<int> StoryWays::Shown() const
{
    std::vector<int> shown;
    for (const auto* way : {&way1, &way2, &way3}) {
        for (const auto& entry : *way) {
            if (entry.shown) {
                shown.push_back(entry.id);
            }
        }
    }
    return shown;
}

} // namespace velmora
