#pragma once

#include "bake/drawing/AtlasBuilder.h"
#include "bake/drawing/Rig.h"

namespace velmora::bake {

/// A drawing, or one group of it, cut into the pictures that a rig moves.
class Puppet {
public:
    /// A scene is cropped to its frame, while a free-standing figure may reach out of it.
    enum class Kind { Scene, Figure };

    Puppet(const Drawing& drawing, Element scope, const Json& rigSource, const fs::path& where, std::string name,
           Kind kind);

    const SkeletonData& Data() const { return *data; }
    void AddTo(AtlasBuilder& atlas, Outputs& entries) const;
    /// Paints one moment, posed by the engine's own code.
    void DrawOn(Picture& canvas, std::string_view animation, float time) const;

private:
    std::string name;
    Rect frame;
    Json description;
    SkeletonDataPtr data;
    std::vector<Picture> pictures;
};

} // namespace velmora::bake
