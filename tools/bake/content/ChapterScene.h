#pragma once

#include "bake/content/ChapterPlan.h"
#include "bake/drawing/Puppet.h"

namespace velmora::bake {

/// A chapter's scene.svg, cut into still scenery and one skeleton for each step.
class ChapterScene {
public:
    explicit ChapterScene(const ChapterPlan& plan);

    std::string Title() const { return drawing.Title(); }
    /// Gives the layers, back to front.
    Json AddTo(AtlasBuilder& atlas, Outputs& entries) const;
    /// The whole scene, with each step at one moment of the animation that is named for it.
    Picture Pose(const std::vector<std::string>& animations, float time) const;

private:
    struct Layer {
        std::optional<int> step;
        Picture scenery;
    };

    void AddScenery(const Drawing::Parts& parts);

    Drawing drawing;
    std::vector<Layer> layers;
    std::map<int, Puppet> puppets;
};

} // namespace velmora::bake
