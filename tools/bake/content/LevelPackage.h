#pragma once

#include "bake/drawing/Drawing.h"

namespace velmora::bake {

class AtlasBuilder;

inline constexpr Vec2 LevelSize{1080, 1300};

inline constexpr char WinAnimation[] = "animation";

/// A picture level whose structure and pieces have been checked.
class LevelPackage {
public:
    explicit LevelPackage(const Drawing& drawing);

    std::size_t PieceCount() const { return pieces.size(); }
    /// `description` starts the entry "level.json". A null rig gives a level without a win animation.
    std::string Build(Json description, const Json& rig) const;

private:
    struct Piece {
        std::string name;
        int region;
        Element group;
        /// Without its shadows, glows and steam.
        Picture body;
    };

    void AddRegion(Element group);
    void CheckPlace(const Piece& piece) const;
    void CheckNoneIsHidden() const;
    Json DescribeRegion(int region, AtlasBuilder& atlas) const;

    const Drawing& drawing;
    std::vector<Piece> pieces;
    int regionCount = 0;
};

} // namespace velmora::bake
