#include "engine/render/BoxLayers.h"

#include "engine/render/Damage.h"
#include "engine/render/Solid.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <utility>

namespace velmora {

namespace {

constexpr std::size_t IndicesInAQuad = 6;
/// Past this many, a graphic such as a long text is drawn whole, as looking into each of its quads would cost more
/// than it saves.
constexpr std::size_t MostQuadsLookedInto = 64;

/// How many quads of it are looked into one by one; none for a graphic drawn whole.
std::size_t QuadsOf(const Drawable& drawable)
{
    const std::size_t indices = drawable.mesh->indices.size();
    const bool inQuads = indices % IndicesInAQuad == 0 && indices / IndicesInAQuad <= MostQuadsLookedInto;
    return drawable.material || !inQuads ? 0 : indices / IndicesInAQuad;
}

bool ShowsIn(const Drawable& drawable, const Rect& box)
{
    return ToPixels(drawable.bounds.Intersection(drawable.clip->rect)).Overlaps(box);
}

/// The graphic, from `first` on, and its quad, that is the frontmost to paint over all of `box`.
std::optional<std::pair<std::size_t, std::size_t>> FrontmostCover(std::span<const Drawable> visible, std::size_t first,
                                                                  const Rect& box)
{
    for (std::size_t i = visible.size(); i-- > first;) {
        if (!ShowsIn(visible[i], box)) {
            continue;
        }
        for (std::size_t quad = QuadsOf(visible[i]); quad-- > 0;) {
            if (QuadPaints(visible[i], quad * IndicesInAQuad, box) == Paints::Everything) {
                return std::pair(i, quad);
            }
        }
    }
    return std::nullopt;
}

} // namespace

void BoxLayers::Find(std::span<const Drawable> visible, std::size_t first, const Rect& box)
{
    runs.clear();
    const auto back = FrontmostCover(visible, first, box).value_or(std::pair(first, std::size_t{0}));
    for (std::size_t i = back.first; i < visible.size(); ++i) {
        if (ShowsIn(visible[i], box)) {
            AddRuns(i, visible[i], i == back.first ? back.second : 0, box);
        }
    }
}

void BoxLayers::AddRuns(std::size_t drawable, const Drawable& of, std::size_t firstQuad, const Rect& box)
{
    const std::size_t quads = QuadsOf(of);
    if (quads == 0) {
        runs.push_back({drawable, 0, of.mesh->indices.size()});
        return;
    }
    bool open = false;
    for (std::size_t quad = firstQuad; quad < quads; ++quad) {
        if (QuadPaints(of, quad * IndicesInAQuad, box) == Paints::Nothing) {
            open = false;
            continue;
        }
        if (!open) {
            runs.push_back({drawable, quad * IndicesInAQuad, quad * IndicesInAQuad});
            open = true;
        }
        runs.back().end += IndicesInAQuad;
    }
}

void BoxLayers::AddTo(Batcher& batcher, std::span<const Drawable> visible) const
{
    batcher.Begin();
    for (const Run& run : runs) {
        batcher.Add(visible[run.drawable], run.begin, run.end);
    }
}

} // namespace velmora
