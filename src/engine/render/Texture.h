#pragma once

#include "engine/Maths.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

struct Bitmap;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool mipmaps = true;
    bool repeat = false;
    /// Goes to the graphics device in the frame that first shows it, however much else does. Without this, a crowd of
    /// large new textures appears over a few frames.
    bool urgent = false;
    /// The most window pixels that one of its pixels covers wherever it is drawn, or 0 when that is not known. With
    /// mipmaps, the finest levels that no such drawing would sample are never built into the device's copy.
    float largestScale = 0;
};

/// A premultiplied picture. Texture coordinates run from 0,0 at its lower left corner to 1,1.
///
/// Any thread may make or drop one. Its pixels go to the graphics device when it is first drawn, and are not kept.
class Texture {
public:
    /// One channel reads as the same value in all four.
    enum class Format { Rgba, OneChannel };

    /// Builds the mipmaps too, so give a large picture to a worker. Throws `std::invalid_argument` for an empty bitmap
    /// or one whose pixels do not match its size.
    static TexturePtr FromBitmap(Bitmap bitmap, TextureOptions options = {});

    /// Holds nothing in particular until it is written.
    Texture(Vec2i size, Format format, TextureOptions options);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    Vec2i Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Format GetFormat() const { return format; }
    bool IsOpaque() const { return opaque; }
    /// One that has been shown is urgent too, so that new pixels never make it blink.
    bool IsUrgent() const { return options.urgent || name != 0; }

    /// Replaces the whole picture with one of the same size.
    void SetPixels(Bitmap bitmap);
    /// Replaces a part of a texture that has no mipmaps. `bytes` are in its own format, rows from the bottom.
    void Write(Vec2i corner, Vec2i extent, std::vector<std::uint8_t> bytes);

    /// What `Bind` has yet to upload.
    std::size_t PendingBytes() const;
    /// For the renderer: brings the device's copy up to date, binds it, and gives its name there.
    unsigned Bind(int unit);

protected:
    virtual void OnAllocated(unsigned /*deviceName*/) {}
    void ForgetOpacity() { opaque = false; }

private:
    struct Patch {
        int level;
        Vec2i corner;
        Vec2i extent;
        std::vector<std::uint8_t> bytes;
    };

    void Store(Bitmap bitmap);
    void Allocate();

    Vec2i size;
    /// Mipmap levels left out at the fine end; the device's copy starts at `size` halved this many times.
    int skipped = 0;
    Format format;
    TextureOptions options;
    bool opaque = false;
    std::vector<Patch> pending;
    unsigned name = 0;
    int context = 0;
};

} // namespace velmora
