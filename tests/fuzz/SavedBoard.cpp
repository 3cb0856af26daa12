/*
 * Plans a board from arbitrary saved JSON and traps if an entry breaks a rule that the board
 * relies on.
 */
#include "jigsaw/board/SavedBoard.h"

#include <cmath>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    using namespace velmora;
    const auto game = SavedGameData::FromJson({bytes, size});
    if (!game) {
        return 0;
    }
    constexpr Vec2i Grid{4, 5};
    constexpr Vec2 Farthest{2400, 3000};
    // On this grid x runs from 0 to 3 and y from 0 to 4, so a valid plan has at most 20 entries.
    const SavedBoardPlan plan = PlanSavedBoard(*game, Grid, Farthest);
    std::set<std::pair<int, int>> cells;
    for (const auto& entry : plan.entries) {
        const bool onGrid =
            entry.location.x >= 0 && entry.location.y >= 0 && entry.location.x < Grid.x && entry.location.y < Grid.y;
        const bool placed = std::isfinite(entry.position.x) && std::isfinite(entry.position.y) &&
                            std::abs(entry.position.x) <= Farthest.x && std::abs(entry.position.y) <= Farthest.y;
        const bool known = int(entry.state) >= 0 && int(entry.state) <= 2;
        // The insert fails when two entries claim the same cell, so it doubles as the check for
        // duplicates.
        if (!onGrid || !placed || !known || entry.cluster >= plan.clusterCount ||
            !cells.insert({entry.location.x, entry.location.y}).second) {
            __builtin_trap();
        }
    }
    return 0;
}
