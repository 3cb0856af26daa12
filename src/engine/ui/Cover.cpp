#include "engine/ui/Cover.h"

#include "engine/Screen.h"
#include "engine/render/Solid.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace velmora::Cover {
namespace {

/// Built as the renderer builds it, but only for a graphic that may be solid, so that a faint one costs no mesh.
bool HidesTheScreen(Graphic& graphic, const DrawOrder::Entry& entry, const Affine& worldToScreen)
{
    const Color tint = graphic.Tint() * Color::White().WithAlpha(entry.alpha);
    if (tint.a < 1 || graphic.GetMaterial()) {
        return false;
    }
    const Affine toScreen = worldToScreen * entry.object->LocalToWorld();
    graphic.PrepareToDraw(std::max(Length(toScreen.xAxis), Length(toScreen.yAxis)) * Screen::PixelScale());
    Drawable drawable{&graphic.GetMesh(), nullptr, &entry.clip, toScreen, toScreen.Bounds(graphic.MeshBounds()), tint};
    drawable.isSolid = IsSolid(drawable);
    return velmora::HidesTheScreen(drawable);
}

} // namespace

bool ChangeShows(unsigned mark, std::span<const DrawOrder::Entry> backToFront)
{
    const Affine worldToScreen = Affine::From(Camera::WorldToScreen({0, 0}), 0, Vec2(1 / Camera::WorldUnitsPerPixel()));
    // From the front, so that what lies under a graphic that fills the screen is never looked at.
    for (auto entry = backToFront.rbegin(); entry != backToFront.rend(); ++entry) {
        if (entry->alpha >= FaintestAlpha && entry->object->ChangedUnder(mark)) {
            return true;
        }
        Graphic* graphic = entry->object->parts.graphic;
        if (graphic && HidesTheScreen(*graphic, *entry, worldToScreen)) {
            return false;
        }
    }
    return false;
}

} // namespace velmora::Cover
