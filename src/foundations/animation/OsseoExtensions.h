#pragma once

#include "engine/Maths.h"
#include "engine/events/Action.h"

#include <string>
#include <vector>

namespace velmora {
class SkeletonView;
}

/// Conveniences over a skeleton view. Animations play on track 1. An unknown animation or skin throws, and so does an
/// empty list of skins.
namespace velmora::OsseoExtensions {

struct AnimInfo {
    std::string animName;
    bool loop = false;
    int priority = 0;
    float duration = 0;
};

using SkinMix = std::vector<std::string>;

void Initialize(SkeletonView& anim, bool isOverride);

/// Until an animation asked for in this way first completes, a request for the same one, or one of lower priority, is
/// dropped. Gives the request that holds. `onComplete` runs after every round.
AnimInfo SetAnimation(SkeletonView& anim, const std::string& nameAnim, bool loop, Action<> onComplete, int priority);

/// These put on all the skins of `skinMix` at once, and pay no heed to priorities. `color` tints the figure's slots.
void SetAnimation(SkeletonView& anim, const SkinMix& skinMix);
void SetAnimation(SkeletonView& anim, const SkinMix& skinMix, Color color);
void SetAnimation(SkeletonView& anim, const std::string& nameAnim, const SkinMix& skinMix, bool loop,
                  Action<> onComplete);
void SetAnimation(SkeletonView& anim, const std::string& nameAnim, const SkinMix& skinMix, Color color, bool loop,
                  Action<> onComplete);

} // namespace velmora::OsseoExtensions
