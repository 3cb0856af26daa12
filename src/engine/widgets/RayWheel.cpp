#include "engine/widgets/RayWheel.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace velmora {
namespace {

/// The sprite's geometry, in the units of its drawing, 512 across: twelve rays from the middle, the first pointing
/// right, each 72 wide at 254 out, fading out before 250.
constexpr int RayCount = 12;
constexpr float HalfSide = 256;
constexpr float RayEnd = 250;
const float RayHalfAngle = std::atan2(36.0f, 254.0f);
const float HalfSector = Pi / RayCount;

/// A sample of a level of the mipmap mixes a square of this many of the sprite's pixels, and its filter one more.
float SamplingReach(float texelsPerPixel)
{
    const int level = int(std::ceil(std::log2(std::max(texelsPerPixel, 1.0f))));
    return float(1 << level) * 2 + 1;
}

/// Adds the rays, each grown by `margin`: a twelve-sided middle where the grown rays would meet, and beyond it, one
/// four-sided part of each ray, so that no pixel is drawn twice. False when the rays, so grown, fill the sprite.
bool AddRays(GraphicMesh& mesh, const Vertex& lowerLeft, const Vertex& upperRight, float margin)
{
    // The grown ray's sides meet this far behind the middle.
    const float behind = margin / std::sin(RayHalfAngle);
    // Past this distance from the middle, neighbouring grown rays no longer meet.
    const float apart = behind * std::tan(RayHalfAngle) / (std::tan(HalfSector) - std::tan(RayHalfAngle));
    const float end = std::min(RayEnd + margin, HalfSide);
    if (apart >= end) {
        return false;
    }
    const Vec2 middle = (lowerLeft.position + upperRight.position) / 2.0f;
    const Vec2 unit = (upperRight.position - lowerLeft.position) / (2 * HalfSide);
    const Vec2 uvMiddle = (lowerLeft.uv + upperRight.uv) / 2.0f;
    const Vec2 uvUnit = (upperRight.uv - lowerLeft.uv) / (2 * HalfSide);
    const auto at = [&](float angle, Vec2 along) {
        const Vec2 turned(along.x * std::cos(angle) - along.y * std::sin(angle),
                          along.x * std::sin(angle) + along.y * std::cos(angle));
        return Vertex{middle + turned * unit, uvMiddle + turned * uvUnit, lowerLeft.color};
    };
    const float corner = apart / std::cos(HalfSector);
    const Vertex centre = at(0, {0, 0});
    for (int ray = 0; ray < RayCount; ++ray) {
        const float angle = 2 * HalfSector * float(ray);
        mesh.AddTriangle(centre, at(angle - HalfSector, {corner, 0}), at(angle + HalfSector, {corner, 0}));
        const float inner = (apart + behind) * std::tan(RayHalfAngle);
        const float outer = (end + behind) * std::tan(RayHalfAngle);
        const Vertex a = at(angle, {apart, -inner});
        const Vertex b = at(angle, {end, -outer});
        const Vertex c = at(angle, {end, outer});
        const Vertex d = at(angle, {apart, inner});
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(c, d, a);
    }
    return true;
}

} // namespace

void RayWheel::PrepareToDraw(float pixelsPerUnit)
{
    const Sprite& sprite = GetSprite();
    if (!sprite || pixelsPerUnit <= 0 || Object().Size().x <= 0) {
        return;
    }
    const float texels = sprite.uv.width * float(sprite.texture->Width());
    const float pixels = Object().Size().x * pixelsPerUnit;
    // In the drawing's units, as the rays are.
    const float wanted = SamplingReach(texels / pixels) * (2 * HalfSide) / texels;
    if (wanted != reach) {
        reach = wanted;
        SetMeshDirty();
    }
}

void RayWheel::BuildMesh(GraphicMesh& mesh)
{
    Image::BuildMesh(mesh);
    // Until the size it is drawn at is known, or where it is one plain quad no longer, it is drawn as the sprite is.
    if (reach <= 0 || GetMode() != Mode::Simple || mesh.vertices.size() != 4 || FillAmount() < 1) {
        return;
    }
    const Vertex lowerLeft = mesh.vertices[0];
    const Vertex upperRight = mesh.vertices[2];
    const auto stretches = mesh.stretches;
    mesh.vertices.clear();
    mesh.indices.clear();
    if (!AddRays(mesh, lowerLeft, upperRight, reach)) {
        mesh.AddQuad(Rect::Between(lowerLeft.position, upperRight.position), Rect::Between(lowerLeft.uv, upperRight.uv),
                     lowerLeft.color);
    }
    mesh.stretches = stretches;
}

} // namespace velmora
