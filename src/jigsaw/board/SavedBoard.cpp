/*
 * Turns a save's records into a list from which a board can be set up, in one pass over the
 * records sorted by cluster. Records that fail a check are counted and dropped; loose ones that
 * pass get a bounded position and, if they had a cluster, a new number for it.
 */
#include "jigsaw/board/SavedBoard.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace velmora {

SavedBoardPlan PlanSavedBoard(const SavedGameData& saved, Vec2i grid, Vec2 farthest)
{
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t i = 0; i < saved.data.size(); ++i) {
        order.emplace_back(std::max(saved.data[i].clusterId, -1), i);
    }
    // Pairs compare by cluster and then by index, which keeps the file's order within a cluster.
    // Negative ids have all become -1 and so come first.
    std::ranges::sort(order);

    SavedBoardPlan plan;
    std::set<std::pair<int, int>> seen;
    // Clusters are numbered by their place in a list, but a damaged file may skip numbers: each number that is there
    // still makes one cluster.
    std::map<int, int> clusters;
    for (const auto& [clusterId, index] : order) {
        const PuzzlePieceSaveData& record = saved.data[index];
        const Vec2i at = record.boardLocation;
        const bool onGrid = at.x >= 0 && at.y >= 0 && at.x < grid.x && at.y < grid.y;
        const int state = int(record.state);
        const int direction = int(record.direction);
        if (!onGrid || !seen.insert({at.x, at.y}).second || state < 0 || state > 2 || direction < 0 || direction > 3) {
            ++plan.skipped;
            continue;
        }
        SavedBoardPlan::Entry entry{.location = at, .state = record.state, .direction = record.direction};
        if (record.state == PuzzlePieceState::Overlay) {
            const bool finite = std::isfinite(record.position.x) && std::isfinite(record.position.y);
            entry.position = finite ? glm::clamp(record.position, -farthest, farthest) : Vec2{0, 0};
            if (clusterId >= 0) {
                // Numbers are given out at first sight: saved ids 2, 5, 5 become 0, 1, 1.
                const auto [found, made] = clusters.try_emplace(clusterId, plan.clusterCount);
                plan.clusterCount += made ? 1 : 0;
                entry.cluster = found->second;
            }
        }
        plan.entries.push_back(entry);
    }
    return plan;
}

} // namespace velmora
