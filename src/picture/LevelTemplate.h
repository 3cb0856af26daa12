#pragma once

#include "content/levels/LevelData.h"
#include "engine/assets/Sprite.h"
#include "engine/events/Action.h"
#include "picture/LevelDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Package;
struct SkeletonData;

/// A loaded level: its checked document and the package that its pictures come from. It is never changed; the
/// level in the scene is built anew from it each time it is played, and carries the catalogue record over.
class LevelTemplate : public std::enable_shared_from_this<LevelTemplate> {
public:
    /// For the content cache: null for a package that is no level. Throws `PackageError` for a damaged one.
    static std::shared_ptr<LevelTemplate> FromPackage(std::shared_ptr<const Package> package);

    const LevelDocument& Document() const { return document; }
    const Package& GetPackage() const { return *package; }
    const std::shared_ptr<const Package>& PackagePtr() const { return package; }
    Sprite GetSprite(const std::string& name) const;
    /// Null for a level without one.
    std::shared_ptr<const SkeletonData> Skeleton() const { return skeleton; }

    /// The catalogue record of the level being played; set by `PlayLevel`.
    LevelData bundle;

    /// Makes this the level to play and changes scene: records it as the current level, starts fetching its
    /// finished picture, and fades to `sceneName`.
    void PlayLevel(const LevelData& levelData, const std::string& sceneName);

    /// Loads the level's package from the content cache, fetching it when it is not there, and plays it; `beforePlay`
    /// runs once it is loaded. A package that cannot be had, or is no level, runs `onFailure` and changes nothing.
    static void LoadAndPlay(const LevelData& level, Action<> beforePlay, Action<> onFailure);

private:
    LevelDocument document;
    std::shared_ptr<const Package> package;
    std::shared_ptr<const SkeletonData> skeleton;
};

} // namespace velmora
