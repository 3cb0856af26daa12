#pragma once

#include "jigsaw/generation/PuzzleData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// In the tray, loose on the play area, or placed on its cell. Saved games hold these numbers.
enum class PuzzlePieceState { None, Overlay, Board };

struct PuzzlePieceSaveData {
    static constexpr int NoCluster = -1;

    /// Relative to the piece's parent on the board.
    Vec2 position{0, 0};
    /// The piece's own cell.
    Vec2i boardLocation{0, 0};
    PuzzlePieceState state = PuzzlePieceState::None;
    PuzzlePieceDirection direction = PuzzlePieceDirection::Up;
    int clusterId = NoCluster;

    bool operator==(const PuzzlePieceSaveData&) const = default;
};

/// A board as it is stored. The shapes are cut again from the puzzle's seed.
struct SavedGameData {
    std::string puzzleId;
    std::string settingsId;
    std::vector<PuzzlePieceSaveData> data;

    /// Leaves out the pieces in the tray.
    std::string ToJson() const;
    /// Nothing when the text is not a saved game. Pieces with no cell, a repeated cell or an unknown state are dropped,
    /// which leaves them in the tray. Positions are finite, but they, the cells and the cluster ids may be out of
    /// range.
    static std::optional<SavedGameData> FromJson(std::string_view text);

    bool operator==(const SavedGameData&) const = default;
};

} // namespace velmora
