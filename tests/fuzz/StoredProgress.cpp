#include "picture/DataLevelSave.h"
#include "story/ChapterProgress.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

using namespace velmora;

std::string Written(const std::vector<ProgressItem>& items)
{
    std::string text;
    for (const auto& item : items) {
        text += std::to_string(item.id) + (item.status == StepStatus::Paid ? "_1," : "_2,");
    }
    return text;
}

/// The chapter's progress after a step was paid for and then completed, checked against what the record held.
void CheckStep(const std::string& text, const std::vector<ProgressItem>& held, int id)
{
    const auto before = std::ranges::find(held, id, &ProgressItem::id);
    const auto paid = ReadProgress(WithPaid(text, id));
    const auto done = ReadProgress(WithCompleted(WithPaid(text, id), id));
    auto expected = held;
    if (before == held.end()) {
        expected.push_back({id, StepStatus::Complete});
    } else {
        expected[std::size_t(before - held.begin())].status = StepStatus::Complete;
    }
    if (std::ranges::count(paid, id, &ProgressItem::id) != 1 || done != expected) {
        __builtin_trap();
    }
}

} // namespace

/// The progress texts of chapters and picture levels, as the progress database holds them.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    const std::string text(bytes, size);
    const auto items = ReadProgress(text);
    std::set<int> ids;
    for (const auto& item : items) {
        if (item.id < 0 || !ids.insert(item.id).second) {
            __builtin_trap();
        }
    }
    (void)CountComplete(text);
    // A record as the game writes it takes every step, old or new, without losing another.
    if (Written(items) == text) {
        for (const int id : {0, 7, static_cast<int>(size)}) {
            CheckStep(text, items, id);
        }
        for (const auto& item : items) {
            CheckStep(text, items, item.id);
        }
    }

    const auto placed = ReadPlacements(text);
    if (std::ranges::any_of(placed, [](int id) { return id < 0; }) ||
        std::set<int>(placed.begin(), placed.end()).size() != placed.size()) {
        __builtin_trap();
    }
    if (text.empty() || text.ends_with(',')) {
        const int post = static_cast<int>(size % 64);
        if (std::ranges::count(ReadPlacements(text + std::to_string(post) + ","), post) != 1) {
            __builtin_trap();
        }
    }
    return 0;
}
