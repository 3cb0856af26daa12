/*
 * Loads arbitrary bytes as a package and plays each animation of the skeleton in it. PackageError
 * is the one accepted refusal; another exception ends the run.
 */
#include "engine/assets/Package.h"

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    using namespace velmora;
    try {
        const auto data = Skeletons::Load(Package::Open({bytes, size}), "figure");
        Skeleton skeleton(data);
        for (const auto& skin : data->skins) {
            skeleton.SetSkin(skin);
        }
        AnimationState state(data);
        // The last skin set above stays on here. Shapes are read after Apply, so they come from
        // the animated pose.
        for (const auto& animation : data->animations) {
            state.SetAnimation(0, animation.name, true);
            state.Update(0.4f);
            state.Apply(skeleton);
            for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
                skeleton.ShapeOf(slot);
            }
        }
    } catch (const PackageError&) {
        return 0;
    }
    return 0;
}
