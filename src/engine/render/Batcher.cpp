/*
 * Turns drawables, added back to front, into few draw calls. Begin empties the buffers, Add copies
 * vertices into screen space and cuts the indices wherever the texture changes, and Submit loads
 * the result and draws what touches the given area. Vertices under a material go to one buffer and
 * the rest to a packed one, while all indices share a single list, in which each batch owns one
 * unbroken range.
 */
#include "engine/render/Batcher.h"

#include "engine/Screen.h"
#include "engine/render/Damage.h"
#include "engine/render/Shader.h"
#include "engine/ui/Graphic.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <utility>

namespace velmora {

namespace {

constexpr float LargeShareOfScreen = 1.0f / 16;

// An empty slot can take the other's texture; two different textures cannot share one.
bool CanShareSlot(const Texture* a, const Texture* b)
{
    return a == b || !a || !b;
}

Rect Union(const Rect& a, const Rect& b)
{
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// The vertices that its indices from `first` to before `end` use, from the first to past the last.
std::pair<std::uint32_t, std::uint32_t> UsedVertices(const GraphicMesh& mesh, std::size_t first, std::size_t end)
{
    // A whole mesh is taken with all its vertices, which spares a scan of its indices.
    if (first == 0 && end >= mesh.indices.size()) {
        return {0, static_cast<std::uint32_t>(mesh.vertices.size())};
    }
    const auto used = std::span(mesh.indices).subspan(first, end - first);
    if (used.empty()) {
        return {0, 0};
    }
    const auto [lowest, highest] = std::ranges::minmax(used);
    // Indices 4, 5, 6, 6, 7, 4 give {4, 8}.
    return {lowest, highest + 1};
}

/// Written in place, field by field: copying a whole vertex just after writing its colour in halves stalled on every
/// vertex. Only those in `used`, as the software rasteriser shades every vertex in the range that a call's indices
/// span, and a part of a picture's mesh is drawn in many calls.
template <class Item>
std::uint32_t AddVertices(std::vector<Item>& into, const Drawable& drawable,
                          std::pair<std::uint32_t, std::uint32_t> used)
{
    const auto base = static_cast<std::uint32_t>(into.size());
    into.resize(base + used.second - used.first);
    Item* to = into.data() + base;
    for (const Vertex& from : std::span(drawable.mesh->vertices).subspan(used.first, used.second - used.first)) {
        to->position = drawable.toScreen * from.position;
        to->uv = from.uv;
        to->color = Premultiplied(from.color * drawable.tint);
        // The packed kind gets its `choice` in AddStretch instead, as that depends on the
        // stretch's texture.
        if constexpr (std::is_same_v<Item, Vertex>) {
            to->uv1 = from.uv1;
            to->uv2 = from.uv2;
        }
        ++to;
    }
    return base;
}

} // namespace

/// What lies wholly inside two different clips looks the same under either.
bool Batcher::Batch::ClipsAlike(const Batch& next, const Rect& bounds) const
{
    // The joined batch keeps this clip, so a small square-cornered `next` may come under rounded
    // corners that miss its bounds, but a rounded one cannot join a square one.
    const bool sameCorners = clip.radius == next.clip.radius && (clip.radius == 0 || clip.rounded == next.clip.rounded);
    const bool missesCorners = next.clip.radius == 0 && !next.hasLarge && !clip.RoundsOff(bounds);
    return (sameCorners || missesCorners) &&
           (clip.rect == next.clip.rect || bounds.Intersection(clip.rect) == bounds.Intersection(next.clip.rect));
}

bool Batcher::Batch::TryJoin(const Batch& next, const Rect& bounds)
{
    if (material != next.material || blend != next.blend || !CanShareSlot(texture, next.texture) ||
        !CanShareSlot(glyphs, next.glyphs) || !ClipsAlike(next, bounds)) {
        return false;
    }
    // Tried on a copy, so that a refusal leaves this batch as it was.
    Batch joined = *this;
    joined.texture = texture ? texture : next.texture;
    joined.glyphs = glyphs ? glyphs : next.glyphs;
    joined.hasPlain |= next.hasPlain;
    joined.hasLarge |= next.hasLarge;
    // The indices of `next` directly follow this batch's own, so a longer count takes them in.
    joined.indexCount += next.indexCount;
    joined.seen = Union(seen, next.seen);
    // A small sprite followed by a large, see-through plain area can get this far, but together
    // they would be both mixed and large.
    if (joined.IsMixed() && (material || joined.hasLarge)) {
        return false;
    }
    *this = joined;
    return true;
}

const Shader& Batcher::Batch::GetShader() const
{
    if (material) {
        return material->GetShader();
    }
    if (IsMixed()) {
        return Shader::Mixed;
    }
    return hasPlain ? Shader::Plain : Shader::Textured;
}

void Batcher::Begin()
{
    mesh.vertices.clear();
    mesh.indices.clear();
    packed.clear();
    batches.clear();
    largeArea = Screen::Size().x * Screen::Size().y * LargeShareOfScreen;
}

void Batcher::Add(const Drawable& drawable)
{
    Add(drawable, 0, drawable.mesh->indices.size());
}

void Batcher::Add(const Drawable& drawable, std::size_t first, std::size_t end)
{
    const GraphicMesh& source = *drawable.mesh;
    end = std::min(end, source.indices.size());
    first = std::min(first, end);
    const auto used = UsedVertices(source, first, end);
    const Rebase rebase{drawable.material ? AddVertices(mesh.vertices, drawable, used)
                                          : AddVertices(packed, drawable, used),
                        used.first};
    const auto within = [&](std::size_t index) { return std::clamp(index, first, end); };
    Texture* texture = nullptr;
    std::size_t begin = 0;
    // Each pass closes the stretch before the one it reads, and the call after the loop closes the
    // last. With stretches from 12 and 30 in 48 indices, asking for 18 to 36 gives an empty part,
    // then 18 to 30 and 30 to 36.
    for (const auto& stretch : source.stretches) {
        AddStretch(drawable, texture, within(begin), within(stretch.firstIndex), rebase);
        texture = stretch.texture.get();
        begin = stretch.firstIndex;
    }
    AddStretch(drawable, texture, within(begin), within(source.indices.size()), rebase);
}

void Batcher::AddStretch(const Drawable& drawable, Texture* texture, std::size_t begin, std::size_t end,
                         const Rebase& rebase)
{
    if (begin >= end) {
        return;
    }
    Batch next{.material = drawable.material,
               .hasPlain = !texture,
               .clip = *drawable.clip,
               .firstIndex = mesh.indices.size(),
               .indexCount = end - begin};
    const bool isGlyphs = texture && texture->GetFormat() == Texture::Format::OneChannel;
    (isGlyphs ? next.glyphs : next.texture) = texture;
    const Rect seen = drawable.bounds.Intersection(next.clip.rect);
    // Corners that cut nothing off are dropped, so that the stretch can join square-cornered
    // batches.
    if (!next.clip.RoundsOff(seen)) {
        next.clip.radius = 0;
    }
    next.hasLarge = seen.width * seen.height > largeArea;
    next.seen = ToPixels(seen);
    // Only a large graphic that hides what is under it goes without blending, which also keeps it
    // out of blended batches.
    next.blend = !(next.hasLarge && drawable.isSolid);

    const auto pick = [](bool picked) { return static_cast<std::uint8_t>(picked ? 255 : 0); };
    // Exactly one of the first three is 255: glyphs give 0, 255, 0, 0.
    const std::array choice{pick(next.texture != nullptr), pick(isGlyphs), pick(next.hasPlain), std::uint8_t{0}};
    mesh.indices.resize(next.firstIndex + next.indexCount);
    std::uint32_t* to = mesh.indices.data() + next.firstIndex;
    for (std::size_t i = begin; i < end; ++i) {
        // With vertices from 4 on placed at 100, index 6 becomes 100 + (6 - 4) = 102.
        const std::uint32_t index = rebase.base + (drawable.mesh->indices[i] - rebase.firstVertex);
        *to++ = index;
        if (!drawable.material) {
            packed[index].choice = choice;
        }
    }
    // Joining any batch but the last would draw this beneath what was added in between.
    if (batches.empty() || !batches.back().TryJoin(next, drawable.bounds)) {
        batches.push_back(next);
    }
}

int Batcher::Submit(const Rect& within) const
{
    Gpu::Load(mesh, packed);
    int calls = 0;
    for (const auto& batch : batches) {
        if (!batch.seen.Overlaps(within)) {
            continue;
        }
        ++calls;
        Gpu::Scissor(ToPixels(batch.clip.rect).Intersection(within));
        // A batch of glyphs alone is not mixed, so without a material it gets the Textured shader,
        // and its glyphs fill the `texture` slot too.
        Gpu::Draw({.shader = &batch.GetShader(),
                   .material = batch.material,
                   .texture = batch.texture ? batch.texture : batch.glyphs,
                   .glyphs = batch.glyphs,
                   .window = Rect::Between({0, 0}, Screen::Size()),
                   .blend = batch.blend,
                   .rounded = ToPixels(batch.clip.rounded),
                   .radius = batch.clip.radius * Screen::PixelScale(),
                   .packed = batch.material == nullptr},
                  batch.firstIndex, batch.indexCount);
    }
    return calls;
}

} // namespace velmora
