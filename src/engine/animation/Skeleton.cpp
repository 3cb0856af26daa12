/*
 * Turns a skeleton's shared data and one user's pose, skin and colours into shapes to draw. Poses
 * are relative to rest; `PlaceBones` combines them down the tree into places and alphas, which
 * `ShapeOf` reads. Changes to poses therefore show only after the bones are placed again. Whatever
 * alters the look raises one flag, which stays up until `TakeChange`.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

/// Keeps the part of a convex shape in which `depth` is not negative.
template <class Depth>
void Cut(Skeleton::Shape& shape, Depth depth)
{
    // The corners are rewritten in place below, so the loop reads from a copy.
    const Skeleton::Shape whole = shape;
    shape.cornerCount = 0;
    const auto keep = [&](Vec2 corner) {
        if (shape.cornerCount < shape.corners.size()) {
            shape.corners[shape.cornerCount++] = corner;
        }
    };
    for (std::size_t i = 0; i < whole.cornerCount; ++i) {
        const Vec2 from = whole.corners[i];
        const Vec2 to = whole.corners[(i + 1) % whole.cornerCount];
        // Depth is measured where the corner lies in the pose, while the corners kept stay in rest
        // coordinates. An affine place keeps ratios along an edge, so the same share fits both.
        const float fromDepth = depth(shape.place * from);
        const float toDepth = depth(shape.place * to);
        if (fromDepth >= 0) {
            keep(from);
        }
        // The edge crosses the border. Depths of 3 and -1 put the new corner at 3 / 4 of the way.
        // A corner exactly on the border gives 0 here and is not added twice.
        if (fromDepth * toDepth < 0) {
            keep(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
}

void Crop(Skeleton::Shape& shape, Vec2 size)
{
    for (const int axis : {0, 1}) {
        Cut(shape, [&](Vec2 point) { return point[axis]; });
        Cut(shape, [&](Vec2 point) { return size[axis] - point[axis]; });
    }
}

bool IsSame(const Affine& a, const Affine& b)
{
    return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

} // namespace

Skeleton::Skeleton(SkeletonDataPtr shared)
    : data(std::move(shared)), poses(data->bones.size()), placed(data->bones.size()), slotColors(data->slots.size())
{
    // The poses must be set first, since `SetSkin` ends by placing the bones from them.
    SetBonesToSetupPose();
    SetSkin(Skin{});
}

void Skeleton::SetSkin(Skin value)
{
    skin = std::move(value);
    // Takes off the bones of every skin before putting on those of the new one, as skins may share
    // bones. A bone that no skin names stays worn.
    for (const Skin& other : data->skins) {
        for (const int bone : other.bones) {
            placed[bone].worn = false;
        }
    }
    for (const int bone : skin.bones) {
        placed.at(bone).worn = true;
    }
    PlaceBones();
}

void Skeleton::SetSlotColor(std::size_t slot, Color color)
{
    slotColors.at(slot) = color;
    changed = true;
}

void Skeleton::SetSlotsToSetupPose()
{
    std::ranges::fill(slotColors, Color::White());
    changed = true;
}

void Skeleton::SetBonesToSetupPose()
{
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // Move, turn and scale return to their neutral defaults; only alpha has a rest value of
        // its own.
        poses[i] = {.alpha = data->bones[i].alpha};
    }
}

void Skeleton::Apply(const SkeletonData::Animation& animation, float time)
{
    using enum SkeletonData::Property;
    for (const auto& channel : animation.channels) {
        // Values replace what is there rather than add to it, and properties without a channel
        // keep theirs.
        BonePose& pose = poses[channel.bone];
        const Vec2 value = channel.At(time);
        switch (channel.property) {
        case Move:
            pose.move = value;
            break;
        case Rotate:
            pose.turn = value.x;
            break;
        case Scale:
            pose.scale = value;
            break;
        case Alpha:
            pose.alpha = Clamp01(value.x);
            break;
        }
    }
}

void Skeleton::PlaceBones()
{
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const auto& bone = data->bones[i];
        const BonePose& pose = poses[i];
        // Reads the parent's new place, so parents must stand before their children in the data.
        const PlacedBone parent = bone.parent == SkeletonData::None ? PlacedBone{} : placed[bone.parent];
        const Affine toOwnAxes = Affine::From(bone.pivot, bone.axis, {1, 1}).Inverse();
        // Goes into the bone's own axes at its pivot, then back out through the posed ones, so
        // that scaling follows those axes. In the rest pose the two cancel out and the parent's
        // place remains.
        const Affine place =
            parent.place * Affine::From(bone.pivot + pose.move, bone.axis + pose.turn, pose.scale) * toOwnAxes;
        // An alpha of 0 passes down, so a bone that is not worn hides its children too.
        const float alpha = placed[i].worn ? parent.alpha * pose.alpha : 0;
        changed = changed || alpha != placed[i].alpha || !IsSame(place, placed[i].place);
        placed[i].place = place;
        placed[i].alpha = alpha;
    }
}

Skeleton::Shape Skeleton::ShapeOf(std::size_t slot) const
{
    const Rect& frame = data->slots.at(slot).frame;
    const PlacedBone& bone = placed[data->slots[slot].bone];
    Shape shape{bone.place, slotColors[slot].WithAlpha(slotColors[slot].a * bone.alpha)};
    if (shape.color.a > 0) {
        shape.corners = {frame.Min(), {frame.Max().x, frame.y}, frame.Max(), {frame.x, frame.Max().y}};
        shape.cornerCount = 4;
        if (data->cropped) {
            Crop(shape, data->size);
        }
    }
    return shape;
}

bool Skeleton::TakeChange()
{
    return std::exchange(changed, false);
}

} // namespace velmora
