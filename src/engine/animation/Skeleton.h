#pragma once

#include "engine/animation/SkeletonData.h"

#include <array>
#include <span>

namespace velmora {

/// One user's pose of a skeleton, with its skin and the colours of its slots.
class Skeleton {
public:
    /// What shows of a slot.
    struct Shape {
        /// From the slot's place at rest to its place in this pose.
        Affine place;
        Color color;
        /// A convex part of the slot's frame, as it lies at rest. Cropping can add a corner for each side.
        std::array<Vec2, 8> corners;
        std::size_t cornerCount = 0;

        std::span<const Vec2> Corners() const { return {corners.data(), cornerCount}; }
    };

    explicit Skeleton(SkeletonDataPtr data);

    const SkeletonData& Data() const { return *data; }

    const Skin& GetSkin() const { return skin; }
    void SetSkin(Skin value);
    void SetSkin(std::string_view name) { SetSkin(data->GetSkin(name)); }

    Color SlotColor(std::size_t slot) const { return slotColors.at(slot); }
    void SetSlotColor(std::size_t slot, Color color);
    void SetSlotsToSetupPose();

    /// A pose is made by going to rest, applying animations (later ones win) and placing the bones.
    void SetBonesToSetupPose();
    void Apply(const SkeletonData::Animation& animation, float time);
    void PlaceBones();

    /// Without corners when the slot is hidden.
    Shape ShapeOf(std::size_t slot) const;
    /// Whether it looks different since the last call.
    bool TakeChange();

private:
    struct BonePose {
        Vec2 move{0, 0};
        float turn = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
    };
    struct PlacedBone {
        Affine place;
        float alpha = 1;
        bool worn = true;
    };

    SkeletonDataPtr data;
    Skin skin;
    std::vector<BonePose> poses;
    std::vector<PlacedBone> placed;
    std::vector<Color> slotColors;
    bool changed = true;
};

} // namespace velmora
