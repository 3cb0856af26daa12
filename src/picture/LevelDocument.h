#pragma once

#include "engine/Maths.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Package;

/// One goal post of a level as its package describes it. Places are in the picture's reference pixels, y up, from its
/// lower left corner.
struct GoalsPostData {
    /// Also the drawing order of finished pieces: higher ids lie on top.
    int id = 0;
    std::string name;
    /// What silhouette and sticker share; the post is its middle.
    Rect frame;
    std::string silhouette;
    std::string sticker;
    std::string picture;
    /// Shadows and glows make the finished picture larger than the piece.
    Rect pictureFrame;
};

/// One region, which opens when the one before it is full.
struct GrassData {
    std::string outline;
    Rect frame;
    std::vector<GoalsPostData> posts;
};

/// What a level package holds, checked: every count and place is sane, every sprite is in the package and every post
/// id is used once.
struct LevelDocument {
    static constexpr int MaxRegions = 64;
    static constexpr int MaxPosts = 400;
    static constexpr float MaxSide = 4096;
    static constexpr std::size_t MaxTitle = 200;

    int realLevel = 0;
    bool isEventLevel = false;
    std::string title;
    Vec2 size;
    std::string backdrop;
    /// Empty for a level without a win animation.
    std::string skeleton;
    std::vector<GrassData> regions;

    int PostCount() const;

    /// Throws `PackageError`, naming what is wrong, for a package whose "level.json" is not a playable level. A
    /// package without that entry is of another kind, and gives nothing.
    static std::optional<LevelDocument> Read(const Package& package);
};

} // namespace velmora
