/*
 * Reads a chapter's plan into steps and refuses one that breaks its rules or that some order of
 * play could not finish. The constructor first fills the steps and checks their number, then
 * checks each step by itself, and last looks at how the steps open one another. The later checks
 * index the steps without asking whether there are any, so this order matters.
 */
#include "bake/content/ChapterPlan.h"

#include "engine/assets/JsonShapes.h"

#include <algorithm>

namespace velmora::bake {
namespace {

using Step = ChapterPlan::Step;

/// Chapters and steps have two digits in the names of mini levels.
constexpr int MaxNumber = 99;
constexpr std::size_t TutorialDialogues = 3;

void CheckAnimation(const ChapterPlan& plan, int step, const std::string& name)
{
    // The number may come from a step's `others`, where a missing one reads as -1, so its range is
    // checked before it is used as an index.
    if (step < 0 || step >= std::ssize(plan.steps) || !plan.steps[step].rig["animations"].Has(name)) {
        throw Refusal(plan.file, "step {}: the animation \"{}\" is missing", step, name);
    }
}

void CheckStep(const ChapterPlan& plan, int id)
{
    const Step& step = plan.steps[id];
    // A missing price was read as -1 and is refused, while a price of 0 is allowed.
    if (step.way < 1 || step.way > 3 || step.price < 0) {
        throw Refusal(plan.file, "step {}: needs a way from 1 to 3 and a price", id);
    }
    if (!Rect::Between({1, 1}, SceneSize).Contains(step.button)) {
        throw Refusal(plan.file, "step {}: its button is not in the scene", id);
    }
    for (const char* name : {"begin", "action", "end"}) {
        CheckAnimation(plan, id, name);
    }
    for (const Json& other : step.others) {
        CheckAnimation(plan, other["step"].AsInt(-1), other["animation"].AsString());
    }
}

/// The worst order plays a step with a special id last on way 1, so that the rest of way 2 is never opened at once.
void CheckEveryOrderFinishes(const ChapterPlan& plan)
{
    const auto count = [&](int way, int specialId) {
        return std::ranges::count_if(plan.steps,
                                     [&](const Step& step) { return step.way == way && step.specialId == specialId; });
    };
    const auto firstWay = std::ranges::count(plan.steps, 1, &Step::way);
    if (firstWay == 0 || (plan.number == 1 && plan.steps.front().way != 1)) {
        throw Refusal(plan.file, "no step is open at the start");
    }
    // Chapter 1 always starts with step 0, so that one is last only when it is alone.
    const bool startsSpecial = plan.number == 1 && firstWay > 1 && plan.steps.front().specialId != 0;
    // The difference is the number of steps with a special id on way 1. If chapter 1 starts with
    // one of them and has others on that way, a second is needed for one to come last.
    const bool canEndSpecial = firstWay - count(1, 0) > (startsSpecial ? 1 : 0);
    std::ptrdiff_t plainSeen = 0;
    for (std::size_t id = 0; id < plan.steps.size(); ++id) {
        const Step& step = plan.steps[id];
        const int special = step.specialId;
        // The pairing is one to one: a special id on way 1 occurs once there and once on way 2.
        if (step.way == 1 && special != 0 && (count(1, special) != 1 || count(2, special) != 1)) {
            throw Refusal(plan.file, "step {}: its specialId must join it to exactly one step of way 2", id);
        }
        // With three steps on way 1, one of them special, two are plain, so a third plain step on
        // way 2 is refused. A special step on way 2 needs its partner on way 1. If no special step
        // can come last, neither rule applies.
        if (step.way == 2 && canEndSpecial && (special == 0 ? ++plainSeen > count(1, 0) : count(1, special) == 0)) {
            throw Refusal(plan.file, "step {}: some order of play never opens it", id);
        }
    }
}

} // namespace

// The folder "chapter-3" gives the number 3; a name of another form gives 0, which the range check
// below refuses.
ChapterPlan::ChapterPlan(const fs::path& folder)
    : file(folder / "chapter.json"), number(NumberAfter("chapter-", folder.filename().string()).value_or(0)),
      source(ReadJsonObject(file))
{
    for (const Json& step : source["steps"].Items()) {
        steps.push_back({step["way"].AsInt(), step["price"].AsInt(-1), step["mini"].AsBool(), step["specialId"].AsInt(),
                         ReadVec2(step["button"]), step["rig"], step["others"].Items()});
    }
    if (number < 1 || number > MaxNumber || steps.size() < 2 || std::ssize(steps) > MaxNumber) {
        throw Refusal(file, "a chapter has a number from 1 to {0}, and from 2 to {0} steps", MaxNumber);
    }
    if (number == 1 && source["dialogues"].Items().size() != TutorialDialogues) {
        throw Refusal(file, "dialogues: the first chapter has {}", TutorialDialogues);
    }
    // Starts only when all the steps are read, because the `others` of one step may name a later
    // one.
    for (int id = 0; id < std::ssize(steps); ++id) {
        CheckStep(*this, id);
    }
    CheckEveryOrderFinishes(*this);
}

} // namespace velmora::bake
