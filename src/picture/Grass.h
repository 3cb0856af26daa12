#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

class GoalsPost;
class Image;

/// One region of a picture level. It is open while its object is active, and complete once every post is taken.
class Grass : public Component {
public:
    static constexpr float OutlineFadeTime = 0.3f;
    static constexpr float OpenDelay = 1;
    static constexpr float OpenTime = 1;

    std::vector<Ref<GoalsPost>> lsGoalsPost;
    Ref<Image> outLine;
    bool completeGrass = false;
    int count = 0;

    /// Counts the taken posts again; a full region hides its outline and lets the level open the next.
    void CheckAllGoalsPost();
    /// Shows the region, its outline fading in.
    void Open();
};

} // namespace velmora
