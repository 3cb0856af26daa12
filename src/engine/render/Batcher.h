#pragma once

#include "engine/render/Clip.h"
#include "engine/render/Gpu.h"

namespace velmora {

struct GraphicMesh;

/// A graphic as it is to be drawn in this frame.
struct Drawable {
    const GraphicMesh* mesh;
    const Material* material;
    const Clip* clip;
    Affine toScreen;
    /// On the screen, before clipping.
    Rect bounds;
    Color tint;
    /// It hides all that lies under its bounds.
    bool isSolid;
    /// What lies behind it is kept while it moves: see `Graphic::carried`.
    bool carried = false;
};

/// Gathers a frame's triangles, back to front, into few draw calls.
///
/// Small sprites, text and plain colour share a call through a shader that reads two textures. Without a GPU that
/// shader costs too much for a large area, so a large graphic shares a call only with its own kind.
class Batcher {
public:
    void Begin();
    void Add(const Drawable& drawable);
    /// Only its indices from `first` to before `end`.
    void Add(const Drawable& drawable, std::size_t first, std::size_t end);
    /// Draws on the present target, keeping to `within`, in window pixels, and tells how many calls that took.
    int Submit(const Rect& within) const;

private:
    struct Batch {
        const Material* material = nullptr;
        Texture* texture = nullptr;
        Texture* glyphs = nullptr;
        bool hasPlain = false;
        bool hasLarge = false;
        bool blend = true;
        Clip clip;
        /// In window pixels, clipped.
        Rect seen;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;

        bool IsMixed() const { return int{texture != nullptr} + int{glyphs != nullptr} + int{hasPlain} > 1; }
        bool ClipsAlike(const Batch& next, const Rect& bounds) const;
        bool TryJoin(const Batch& next, const Rect& bounds);
        const Shader& GetShader() const;
    };

    /// Where a graphic's vertices went: its `firstVertex` is at `base` of the frame's.
    struct Rebase {
        std::uint32_t base;
        std::uint32_t firstVertex;
    };

    void AddStretch(const Drawable& drawable, Texture* texture, std::size_t begin, std::size_t end,
                    const Rebase& rebase);

    /// The vertices of what has a material, and every batch's indices.
    Mesh mesh;
    /// The vertices of the rest.
    std::vector<Gpu::PackedVertex> packed;
    std::vector<Batch> batches;
    float largeArea = 0;
};

} // namespace velmora
