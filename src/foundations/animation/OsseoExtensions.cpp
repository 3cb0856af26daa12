/*
 * Plays animations and changes skins on a skeleton view. The overload with a priority records its
 * request in a map keyed by view, and consults that map before it starts anything; the overloads
 * that take skins neither read nor write it.
 */
#include "foundations/animation/OsseoExtensions.h"

#include "engine/animation/SkeletonView.h"

namespace velmora::OsseoExtensions {
namespace {

constexpr int Track = 1;

struct Request {
    AnimInfo info;
    /// A request ends with its entry. One that is cut short would otherwise block lower priorities for good.
    Ref<TrackEntry> entry;
};

std::map<const SkeletonView*, Request> animDic;

void SetColor(SkeletonView& anim, Color color)
{
    const auto& slots = anim.Pose().Data().slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name.starts_with("Stickman/") || slots[i].name.starts_with("swordsman/stickman")) {
            anim.Pose().SetSlotColor(i, color);
        }
    }
}

} // namespace

void Initialize(SkeletonView& anim, bool isOverride)
{
    anim.Initialize(isOverride);
}

AnimInfo SetAnimation(SkeletonView& anim, const std::string& nameAnim, bool loop, Action<> onComplete, int priority)
{
    std::erase_if(animDic, [](const auto& held) { return !held.second.entry; });
    if (const auto held = animDic.find(&anim); held != animDic.end()) {
        const AnimInfo& playing = held->second.info;
        // Equal priority is enough to take over: against a playing 5, another animation at 5
        // starts and one at 4 is dropped. The onComplete of a dropped request is never called.
        if (playing.animName == nameAnim || priority < playing.priority) {
            return playing;
        }
    }
    const auto entry = anim.State().SetAnimation(Track, nameAnim, loop);
    entry->completed.Add(&anim, [view = &anim, onComplete = std::move(onComplete)] {
        // Erased before the callback runs, so that onComplete can ask for the same animation again
        // without being dropped as a repeat.
        animDic.erase(view);
        onComplete();
    });
    return (animDic[&anim] = {{nameAnim, loop, priority, entry->Duration()}, entry}).info;
}

void SetAnimation(SkeletonView& anim, const SkinMix& skinMix)
{
    Skeleton& skeleton = anim.Pose();
    // The first name also serves to construct the mix; at() throws on an empty list before the
    // skeleton is touched.
    Skin mix{skinMix.at(0)};
    for (const auto& name : skinMix) {
        mix.AddSkin(skeleton.Data().GetSkin(name));
    }
    skeleton.SetSkin(std::move(mix));
    skeleton.SetSlotsToSetupPose();
}

void SetAnimation(SkeletonView& anim, const SkinMix& skinMix, Color color)
{
    SetAnimation(anim, skinMix);
    // Comes last, since the skin change ends by resetting the slots to their setup pose.
    SetColor(anim, color);
}

void SetAnimation(SkeletonView& anim, const std::string& nameAnim, const SkinMix& skinMix, bool loop,
                  Action<> onComplete)
{
    SetAnimation(anim, skinMix);
    anim.State().SetAnimation(Track, nameAnim, loop)->completed.Add(std::move(onComplete));
}

void SetAnimation(SkeletonView& anim, const std::string& nameAnim, const SkinMix& skinMix, Color color, bool loop,
                  Action<> onComplete)
{
    SetAnimation(anim, nameAnim, skinMix, loop, std::move(onComplete));
    SetColor(anim, color);
}

} // namespace velmora::OsseoExtensions
