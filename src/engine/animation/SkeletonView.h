#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

#include <optional>

namespace velmora {

/// Plays and draws a skeleton. The picture's frame is fitted into the object's rectangle, centred and undistorted.
class SkeletonView : public Graphic {
public:
    /// Whether it goes on while game time stands still.
    bool unscaled = false;

    /// Starts at rest, with empty tracks. Null shows nothing.
    void SetData(SkeletonDataPtr value);
    const SkeletonDataPtr& Data() const { return data; }
    /// Drops the tracks, the skin and the slots' colours when `overwrite` is set; otherwise keeps what there is.
    void Initialize(bool overwrite);

    /// These two throw `std::logic_error` while there is no data.
    AnimationState& State();
    Skeleton& Pose();

    Vec2 PreferredSize(float width = AnyWidth) const override;

protected:
    void Update() override;
    void LateUpdate() override;
    void BuildMesh(GraphicMesh& mesh) override;

private:
    void RequireData() const;

    SkeletonDataPtr data;
    std::vector<Sprite> sprites;
    std::optional<Skeleton> skeleton;
    std::optional<AnimationState> state;
};

} // namespace velmora
