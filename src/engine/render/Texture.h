#pragma once

#include "engine/Maths.h"
#include "platform/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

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
    /// The same, but `read` gives the picture only when it is first wanted, so that one on a screen that is seldom
    /// opened takes no memory for its pixels until then. `size` must be the picture's; one that cannot be read, or
    /// has another size, shows as clear.
    static TexturePtr OnFirstUse(Vec2i size, std::function<std::optional<Bitmap>()> read, TextureOptions options = {});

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
    /// Whether all that drawing the part `texels` of it (in its own pixels, from the lower left) can sample is opaque,
    /// where one window pixel covers `texelsPerPixel` of its pixels; false until its pixels are in.
    bool IsOpaqueOver(const Rect& texels, float texelsPerPixel) const;
    /// The same for being wholly clear, so that drawing that part leaves what lies under it as it was.
    bool IsClearOver(const Rect& texels, float texelsPerPixel) const;
    /// One that has been shown is urgent too, so that new pixels never make it blink.
    bool IsUrgent() const { return options.urgent || name != 0; }
    /// Changes whenever the picture is replaced or written, and no two textures share one, so that the renderer can
    /// tell what shows it anew even where a new texture takes the place of one that is gone.
    std::uint32_t Revision() const { return revision; }

    /// Replaces the whole picture with one of the same size.
    void SetPixels(Bitmap bitmap);
    /// Replaces a part of a texture that has no mipmaps. `bytes` are in its own format, rows from the bottom.
    void Write(Vec2i corner, Vec2i extent, std::vector<std::uint8_t> bytes);

    /// Until it is first drawn, leaves out the mipmap levels that drawing no larger than `largestScale` never samples,
    /// as `TextureOptions::largestScale` does, for a texture made before the window's size was known.
    void LeaveOutLevelsUnseenAt(float largestScale);

    /// What `Bind` has yet to upload.
    std::size_t PendingBytes() const;
    /// Whether one made `OnFirstUse` has yet to take in its picture.
    bool IsUnread() const { return read || reading; }
    /// Sets a worker to read the picture, with its mipmaps, unless that has begun.
    void StartReading();
    /// Takes in the picture, reading it here unless a worker already is, or has.
    void ReadPixels();
    /// For the renderer: brings the device's copy up to date, binds it, and gives its name there.
    unsigned Bind(int unit);
    /// Brings the device's copy up to date now, for one that will be drawn soon, while the caller waits anyway.
    void Upload();

protected:
    static std::uint32_t NextRevision();
    virtual void OnAllocated(unsigned /*deviceName*/) {}
    void ForgetOpacity();
    void MarkChanged() { revision = NextRevision(); }

private:
    struct Patch {
        int level;
        Vec2i corner;
        Vec2i extent;
        std::vector<std::uint8_t> bytes;
    };
    struct Pixels {
        std::vector<Patch> patches;
        bool opaque = false;
        std::vector<std::uint32_t> seeThroughBlocks;
        std::vector<std::uint32_t> shownBlocks;
    };
    struct Reading;

    /// The levels to upload, flipped for the device.
    static Pixels Prepare(Bitmap bitmap, Vec2i size, const TextureOptions& options, int skipped);
    /// What `read` gives, or a clear picture in its place.
    static Pixels ReadAndPrepare(const std::function<std::optional<Bitmap>()>& read, Vec2i size,
                                 const TextureOptions& options, int skipped);
    void Take(Pixels pixels);
    /// Whether no block that drawing `texels` can sample is counted in `blockCounts`.
    bool HasNoneOver(const std::vector<std::uint32_t>& blockCounts, const Rect& texels, float texelsPerPixel) const;
    void Store(Bitmap bitmap);
    void Allocate();

    Vec2i size;
    /// Mipmap levels left out at the fine end; the device's copy starts at `size` halved this many times.
    int skipped = 0;
    Format format;
    TextureOptions options;
    bool opaque = false;
    /// How many squares of `SolidBlock` pixels below and left of each corner between them let something through.
    std::vector<std::uint32_t> seeThroughBlocks;
    /// The same for squares that hold a pixel that is not wholly clear.
    std::vector<std::uint32_t> shownBlocks;
    std::vector<Patch> pending;
    std::function<std::optional<Bitmap>()> read;
    std::shared_ptr<Reading> reading;
    unsigned name = 0;
    int context = 0;
    std::uint32_t revision = NextRevision();
};

} // namespace velmora
