/*
 * Holds an image as 32-bit pixels with premultiplied alpha, together with the box it covers in the
 * drawing. Cairo works directly on the pixel array, through a surface that `SurfaceOf` lays over
 * it, and `Fill` mixes into the same array by hand. `PixelsToDrawing` ties pixels to the box, so
 * pictures of different scales can be drawn onto each other. The encoders turn the result into
 * WebP or PNG bytes.
 */
#include "bake/drawing/Picture.h"

#include <cairo.h>
#include <webp/encode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace velmora::bake {
namespace {

constexpr float LossyQuality = 92;
/// Slower settings gain a few per cent of size for several times the work.
constexpr int Effort = 2;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels, so the picture must outlive it and its array must not be resized
// meanwhile. Cairo asks for a mutable pointer even for a source that it just reads.
Surface SurfaceOf(const Picture& picture)
{
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                                picture.width * 4),
            cairo_surface_destroy};
}

// Uses the real pixel counts instead of the scale, since these were rounded: a box 10.4 wide with
// 10 pixels has 1.04 units to a pixel.
Affine PixelsToDrawing(const Picture& picture)
{
    return Affine::From(picture.box.Min(), 0, picture.box.Size() / Vec2(picture.width, picture.height));
}

// Divides the colour by its alpha again, rounding to the nearest: a channel of 64 under an alpha
// of 128 becomes (64 * 255 + 64) / 128 = 128. The limit of 255 keeps a channel larger than its
// alpha from spilling into the next one.
std::uint32_t Straightened(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    std::uint32_t straight = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        straight |= std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    }
    return straight;
}

} // namespace

Picture::Picture(const Rect& box, float scale) : box(box)
{
    // Written with a negation so that a size that is not a number is refused too.
    if (!(std::max(box.width, box.height) * scale <= MaxSide)) {
        throw std::runtime_error("something in it is more than 4096 pixels across");
    }
    if (!box.IsEmpty()) {
        // A thin box still gets one pixel: 0.3 across would otherwise round to none. The pixels
        // start out transparent.
        width = std::max(1, static_cast<int>(std::lround(box.width * scale)));
        height = std::max(1, static_cast<int>(std::lround(box.height * scale)));
        pixels.resize(static_cast<std::size_t>(width) * height);
    }
}

Picture Picture::Trimmed() const
{
    Vec2i min{width, height};
    Vec2i max{0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) != 0) {
                // Leaves a rim of one pixel around what is painted, as far as the picture has one.
                // A single pixel at (5, 7) keeps columns 4 to 6 and rows 6 to 8.
                min = {std::min(min.x, x - 1), std::min(min.y, y - 1)};
                max = {std::max(max.x, x + 2), y + 2};
            }
        }
    }
    const Rect kept = Rect::Between(min, max).Intersection(Rect::Between({0, 0}, Vec2(width, height)));
    // A painted pixel makes this at least 2, so 0 means that there was none.
    if (max.y == 0) {
        return {};
    }
    Picture trimmed(kept);
    // `kept` counts pixels, which gave the new picture its size. The box must be in units of the
    // drawing again.
    trimmed.box = PixelsToDrawing(*this).Bounds(kept);
    const Vec2i corner = kept.Min();
    for (int y = 0; y < trimmed.height; ++y) {
        std::copy_n(&pixels[static_cast<std::size_t>(corner.y + y) * width + corner.x], trimmed.width,
                    &trimmed.At(0, y));
    }
    return trimmed;
}

// Crops, enlarges or resamples, depending on the box and the scale. What the old picture does not
// cover stays transparent.
Picture Picture::Reframed(const Rect& newBox, float scale) const
{
    Picture reframed(newBox, scale);
    reframed.Draw(*this);
    return reframed;
}

void Picture::Draw(const Picture& other, const Affine& place, float opacity)
{
    // A placement that squeezes the picture to nothing has no inverse, and Cairo would refuse its
    // matrix.
    if (other.IsEmpty() || std::abs(place.Determinant()) < 1e-6f) {
        return;
    }
    // Read from right to left: pixels of the other picture, its drawing, the placement, this
    // drawing, and the pixels of this one.
    const Affine map = PixelsToDrawing(*this).Inverse() * place * PixelsToDrawing(other);
    const cairo_matrix_t matrix{map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y};
    const Surface source = SurfaceOf(other);
    Paint([&](cairo_t* context) {
        cairo_set_matrix(context, &matrix);
        cairo_set_source_surface(context, source.get(), 0, 0);
        // Repeats the edge pixels outwards, so that resampling does not blend the border with
        // nothing. The source then has no end, which is why the clip below is needed.
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        cairo_rectangle(context, 0, 0, other.width, other.height);
        cairo_clip(context);
        cairo_paint_with_alpha(context, opacity);
    });
}

void Picture::Fill(Color color, const std::function<float(std::size_t)>& coverage)
{
    // In the order of the bytes from the lowest up: blue, green, red, alpha. The colour is not
    // multiplied here, because mixing all four by the same amount does that: opaque red at an
    // amount of 0.5 on an empty pixel gives 128 for both red and alpha.
    const float channels[] = {color.b * 255, color.g * 255, color.r * 255, 255};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The callback may return any number, such as a signed distance to an edge. It is cut to
        // the range from 0 to 1.
        const float amount = Clamp01(coverage(i)) * color.a;
        if (amount > 0) {
            std::uint32_t mixed = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const auto below = static_cast<float>(pixels[i] >> 8 * channel & 255);
                mixed |= static_cast<std::uint32_t>(std::lround(Lerp(below, channels[channel], amount))) << 8 * channel;
            }
            pixels[i] = mixed;
        }
    }
}

void Picture::Paint(const std::function<void(cairo_t*)>& paint)
{
    const Surface surface = SurfaceOf(*this);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    paint(context.get());
    // Cairo may hold drawing back, so it must finish before the pixels are read directly.
    cairo_surface_flush(surface.get());
}

std::string EncodeWebp(const Picture& picture, Quality quality)
{
    // WebP wants colours that are not multiplied by alpha. The encoder reads from this copy, so it
    // must live until the encoding is done.
    std::vector<std::uint32_t> straight(picture.pixels.size());
    std::ranges::transform(picture.pixels, straight.begin(), Straightened);
    WebPConfig config;
    WebPPicture input;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&input)) {
        throw std::runtime_error("the WebP library is of another version");
    }
    config.lossless = quality == Quality::Exact;
    // For lossless encoding this number sets the effort, not the loss.
    config.quality = config.lossless ? 20 : LossyQuality;
    config.method = Effort;
    config.alpha_filtering = 0;
    std::string bytes;
    input.use_argb = 1;
    input.width = input.argb_stride = picture.width;
    input.height = picture.height;
    input.argb = straight.data();
    input.custom_ptr = &bytes;
    input.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
        static_cast<std::string*>(self->custom_ptr)->append(data, data + size);
        return 1;
    };
    const bool worked = WebPEncode(&config, &input);
    // Must come before the throw, so that a failure frees the library's memory too. It leaves
    // `straight` alone, which the library did not allocate.
    WebPPictureFree(&input);
    if (!worked) {
        throw std::runtime_error("a picture cannot be encoded as WebP");
    }
    return bytes;
}

std::string EncodePng(const Picture& picture)
{
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    // Cairo undoes the premultiplied alpha itself when it writes PNG, so the pixels go in as they
    // are.
    if (cairo_surface_write_to_png_stream(SurfaceOf(picture).get(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("a picture cannot be encoded as PNG");
    }
    return bytes;
}

// Moves the origin to the lower left corner of the frame and lets y grow upwards. In a frame of
// 100 by 80 at the origin, (30, 20) becomes (30, 60).
Vec2 ToEngine(Vec2 point, const Rect& frame)
{
    return {point.x - frame.x, frame.Max().y - point.y};
}

Rect ToEngine(const Rect& box, const Rect& frame)
{
    // The lower edge has the largest y in the drawing and the smallest after the flip, so it gives
    // the new corner. In that same frame, a box at (10, 10) of 30 by 40 moves to (10, 30).
    const Vec2 corner = ToEngine(Vec2{box.x, box.Max().y}, frame);
    return {corner.x, corner.y, box.width, box.height};
}

} // namespace velmora::bake
