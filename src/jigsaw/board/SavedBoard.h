#pragma once

#include "jigsaw/services/SavedGameData.h"

#include <vector>

namespace velmora {

/// What a saved board puts where, worked out before any piece moves. A damaged file still gives a board on which
/// every piece can be played: records for cells outside the grid, or for a cell twice, are left out, positions are
/// finite and within `farthest` of the board's middle, and clusters are numbered from 0 without gaps.
struct SavedBoardPlan {
    struct Entry {
        Vec2i location{0, 0};
        PuzzlePieceState state = PuzzlePieceState::None;
        PuzzlePieceDirection direction = PuzzlePieceDirection::Up;
        Vec2 position{0, 0};
        /// -1 for none.
        int cluster = -1;
    };

    /// By cluster, loose pieces first, and in the file's order within each.
    std::vector<Entry> entries;
    int clusterCount = 0;
    int skipped = 0;
};

SavedBoardPlan PlanSavedBoard(const SavedGameData& saved, Vec2i grid, Vec2 farthest);

} // namespace velmora
