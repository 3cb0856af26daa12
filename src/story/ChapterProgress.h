#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// What a chapter's stored progress says of one step.
enum class StepStatus { Paid = 1, Complete = 2 };

struct ProgressItem {
    int id = 0;
    StepStatus status = StepStatus::Paid;

    bool operator==(const ProgressItem&) const = default;
};

// A chapter's progress is kept as text, one item a step: its id, "_", a status digit and ",", as in "0_2,3_1,". The
// items stand in the order in which their steps were first paid for or completed.

/// The items in stored order. One without that form, with another status, or naming a step that came before is left
/// out, so a damaged record still opens its chapter with what can be trusted.
std::vector<ProgressItem> ReadProgress(std::string_view text);
/// How many steps are complete. Only items followed by a "," count.
int CountComplete(std::string_view text);
/// With the step marked as paid, unless it is already.
std::string WithPaid(std::string_view text, int id);
/// With the step's paid item rewritten in place, or a complete item added at the end.
std::string WithCompleted(std::string_view text, int id);

} // namespace velmora
