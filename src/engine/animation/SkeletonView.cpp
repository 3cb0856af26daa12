/*
 * Plays a skeleton's animations and turns its current pose into textured triangles. `Update` moves
 * the animation state on, `LateUpdate` writes it into the skeleton and marks the mesh as outdated
 * if the pose changed, and `BuildMesh` draws from that pose. `Initialize` builds the three things
 * they share: the sprites, the skeleton and the state.
 */
#include "engine/animation/SkeletonView.h"

#include "engine/Time.h"
#include "engine/assets/Package.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace velmora {
namespace {

Affine Fit(Vec2 size, const Rect& into)
{
    // The smaller ratio fits both ways. A 200 by 100 picture in a 100 by 100 rectangle gets 0.5
    // and becomes 100 by 50; half of that is taken from the centre to find its lower left corner.
    const float scale = std::min(into.width / size.x, into.height / size.y);
    return Affine::From(into.Center() - size * scale / 2.0f, 0, {scale, scale});
}

void AddShape(GraphicMesh& mesh, const Skeleton::Shape& shape, const Rect& frame, const Sprite& sprite,
              const Affine& fit)
{
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Affine place = fit * shape.place;
    mesh.Use(sprite.texture);
    for (const Vec2 corner : shape.Corners()) {
        // Corners are in the frame's coordinates at rest, so their share of the frame is also
        // their share of the sprite's texture area. Only the position goes through `place`.
        const Vec2 fraction = (corner - frame.Min()) / frame.Size();
        mesh.vertices.push_back({place * corner, sprite.uv.Min() + fraction * sprite.uv.Size(), shape.color});
    }
    // A fan around the first corner: four corners give the triangles 0-1-2 and 0-2-3.
    for (std::uint32_t i = 2; i < shape.cornerCount; ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    }
}

} // namespace

void SkeletonView::SetData(SkeletonDataPtr value)
{
    data = std::move(value);
    Initialize(true);
    // Comes after the new data is in place, because `PreferredSize` reads it.
    onPreferredSizeChanged();
}

void SkeletonView::Initialize(bool overwrite)
{
    if (state && !overwrite) {
        return;
    }
    state.reset();
    skeleton.reset();
    sprites.clear();
    if (data) {
        for (const auto& slot : data->slots) {
            sprites.push_back(data->package->GetSprite(slot.sprite));
        }
        skeleton.emplace(data);
        // Filled last, so a present `state` means that the skeleton and one sprite for each slot
        // are there too. The other methods test only `state` for this reason. References from
        // `State` and `Pose` end with the next rebuild.
        state.emplace(data);
    }
    SetMeshDirty();
}

void SkeletonView::RequireData() const
{
    if (!state) {
        throw std::logic_error("The skeleton view has no skeleton");
    }
}

AnimationState& SkeletonView::State()
{
    RequireData();
    return *state;
}

Skeleton& SkeletonView::Pose()
{
    RequireData();
    return *skeleton;
}

Vec2 SkeletonView::PreferredSize(float /*width*/) const
{
    return data ? data->size : Vec2{0, 0};
}

void SkeletonView::Update()
{
    if (state) {
        state->Update(unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
}

void SkeletonView::LateUpdate()
{
    if (state) {
        state->Apply(*skeleton);
        if (skeleton->TakeChange()) {
            SetMeshDirty();
        }
    }
}

void SkeletonView::BuildMesh(GraphicMesh& mesh)
{
    if (!state) {
        return;
    }
    const Affine fit = Fit(data->size, Object().LocalRect());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (const auto shape = skeleton->ShapeOf(i); shape.cornerCount > 0) {
            AddShape(mesh, shape, data->slots[i].frame, sprites[i], fit);
        }
    }
}

} // namespace velmora
