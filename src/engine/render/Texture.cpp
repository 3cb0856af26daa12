#include "engine/render/Texture.h"

#include "engine/Screen.h"
#include "engine/jobs/Jobs.h"
#include "engine/render/Gpu.h"
#include "platform/Bitmap.h"
#include "platform/Log.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace velmora {

namespace {

/// Down to a sixteenth; nothing is shown smaller for long.
constexpr int MostLevels = 5;
/// Room for a sprite drawn up to twice its size, as one that is pressed, bounces or is stretched.
constexpr float GrowthRoom = 2;

int LevelCount(Vec2i size, const TextureOptions& options)
{
    const int possible = static_cast<int>(std::bit_width(static_cast<unsigned>(std::min(size.x, size.y))));
    return options.mipmaps ? std::min(MostLevels, possible) : 1;
}

/// The sampler picks the level nearest to its detail estimate, so a picture drawn at `scale` of its size never reads a
/// level finer than the one at which it would be under a square root of two times larger. Such levels can go; the
/// coarsest one always stays, so that what is drawn far smaller looks just the same.
int SkippedLevels(Vec2i size, const TextureOptions& options)
{
    if (!options.mipmaps || options.largestScale <= 0) {
        return 0;
    }
    int skipped = 0;
    for (float shown = options.largestScale * GrowthRoom * 2;
         shown < std::numbers::sqrt2_v<float> && skipped + 1 < LevelCount(size, options); shown *= 2) {
        ++skipped;
    }
    return skipped;
}

/// The side of the squares in which a texture notes where it is opaque.
constexpr int SolidBlock = 8;

Vec2i BlockCount(Vec2i size)
{
    return (size + SolidBlock - 1) / SolidBlock;
}

/// For each corner between blocks, how many blocks below and left of it are marked, so that a question about any part
/// of the texture costs four reads.
std::vector<std::uint32_t> CountMarked(const std::vector<bool>& marked, Vec2i blocks)
{
    const std::size_t stride = blocks.x + 1;
    std::vector<std::uint32_t> counts(stride * (blocks.y + 1), 0);
    for (int y = 0; y < blocks.y; ++y) {
        for (int x = 0; x < blocks.x; ++x) {
            counts[(y + 1) * stride + x + 1] = counts[y * stride + x + 1] + counts[(y + 1) * stride + x] -
                                               counts[y * stride + x] +
                                               std::uint32_t{marked[std::size_t(y) * blocks.x + x]};
        }
    }
    return counts;
}

/// The counts of blocks that let something through, and of those that show anything: drawn with its colour
/// premultiplied, a pixel of nothing but zeros adds nothing to what lies under it. Rows from the bottom, as the device
/// has them; one pass over the pixels for both.
std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> CountBlocks(const std::vector<std::uint8_t>& pixels,
                                                                              Vec2i size)
{
    const Vec2i blocks = BlockCount(size);
    std::vector<bool> seeThrough(std::size_t(blocks.x) * blocks.y, false);
    std::vector<bool> shown(seeThrough.size(), false);
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* row = pixels.data() + std::size_t{4} * size.x * y;
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t* pixel = row + std::size_t{4} * x;
            const std::size_t block = std::size_t(y / SolidBlock) * blocks.x + x / SolidBlock;
            if (pixel[3] != 255) {
                seeThrough[block] = true;
            }
            if ((pixel[0] | pixel[1] | pixel[2] | pixel[3]) != 0) {
                shown[block] = true;
            }
        }
    }
    return {CountMarked(seeThrough, blocks), CountMarked(shown, blocks)};
}

std::size_t ByteCount(Vec2i size, Texture::Format format)
{
    return std::size_t{format == Texture::Format::Rgba ? 4u : 1u} * size.x * size.y;
}

std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& pixels, Vec2i size)
{
    const Vec2i half = size / 2;
    const std::size_t stride = std::size_t{4} * size.x;
    std::vector<std::uint8_t> result(ByteCount(half, Texture::Format::Rgba));
    std::uint8_t* out = result.data();
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* in = pixels.data() + 2 * stride * y;
        for (int x = 0; x < half.x; ++x, in += 8) {
            for (int channel = 0; channel < 4; ++channel) {
                *out++ = (in[channel] + in[channel + 4] + in[stride + channel] + in[stride + channel + 4] + 2) / 4;
            }
        }
    }
    return result;
}

bool HasNoTransparency(const std::vector<std::uint8_t>& pixels)
{
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

} // namespace

std::uint32_t Texture::NextRevision()
{
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureOptions options)
{
    auto texture = std::make_shared<Texture>(Vec2i(bitmap.width, bitmap.height), Format::Rgba, options);
    texture->Store(std::move(bitmap));
    return texture;
}

TexturePtr Texture::OnFirstUse(Vec2i size, std::function<std::optional<Bitmap>()> read, TextureOptions options)
{
    auto texture = std::make_shared<Texture>(size, Format::Rgba, options);
    texture->read = std::move(read);
    return texture;
}

Texture::Texture(Vec2i size, Format format, TextureOptions options) : size(size), format(format), options(options)
{
    if (size.x <= 0 || size.y <= 0) {
        throw std::invalid_argument("a texture needs at least one pixel");
    }
    skipped = SkippedLevels(size, options);
}

Texture::~Texture()
{
    if (name) {
        Gpu::DropTexture(name, context);
    }
}

bool Texture::IsOpaqueOver(const Rect& texels, float texelsPerPixel) const
{
    return HasNoneOver(seeThroughBlocks, texels, texelsPerPixel);
}

bool Texture::IsClearOver(const Rect& texels, float texelsPerPixel) const
{
    return HasNoneOver(shownBlocks, texels, texelsPerPixel);
}

bool Texture::HasNoneOver(const std::vector<std::uint32_t>& blockCounts, const Rect& texels, float texelsPerPixel) const
{
    if (blockCounts.empty() || texels.IsEmpty()) {
        return false;
    }
    // A sample of a coarser level mixes a square of this many of its pixels, and the filter reaches one more.
    const int level = std::max(skipped, int(std::ceil(std::log2(std::max(texelsPerPixel, 1.0f)))));
    const float reach = float(1 << level) * 2 + 1;
    const Vec2i blocks = BlockCount(size);
    // Past an edge that it clamps to, a sample reads the edge's own pixels, which the blocks looked at hold, even for
    // texels that lie wholly past it; one that repeats reads the far side.
    const auto block = [&](Vec2 texel) {
        return Vec2i(glm::clamp(glm::floor(texel / float(SolidBlock)), Vec2(0), Vec2(blocks - 1)));
    };
    const Vec2i first = block(texels.Min() - reach);
    const Vec2i last = block(texels.Max() + reach);
    const bool pastAnEdge = texels.Min().x - reach < 0 || texels.Min().y - reach < 0 ||
                            texels.Max().x + reach > float(size.x) || texels.Max().y + reach > float(size.y);
    if (pastAnEdge && options.repeat) {
        return false;
    }
    const auto at = [&](int x, int y) { return blockCounts[std::size_t(y) * (blocks.x + 1) + x]; };
    return at(last.x + 1, last.y + 1) + at(first.x, first.y) == at(first.x, last.y + 1) + at(last.x + 1, first.y);
}

void Texture::ForgetOpacity()
{
    opaque = false;
    seeThroughBlocks.clear();
    shownBlocks.clear();
}

void Texture::SetPixels(Bitmap bitmap)
{
    Store(std::move(bitmap));
    Screen::Invalidate();
}

Texture::Pixels Texture::Prepare(Bitmap bitmap, Vec2i size, const TextureOptions& options, int skipped)
{
    if (Vec2i(bitmap.width, bitmap.height) != size || bitmap.pixels.size() != ByteCount(size, Format::Rgba)) {
        throw std::invalid_argument("the bitmap does not match the texture");
    }
    FlipRows(bitmap);
    auto [seeThrough, shown] = CountBlocks(bitmap.pixels, size);
    Pixels pixels{.opaque = HasNoTransparency(bitmap.pixels),
                  .seeThroughBlocks = std::move(seeThrough),
                  .shownBlocks = std::move(shown)};
    auto& levels = pixels.patches;
    levels.push_back({0, {0, 0}, size, std::move(bitmap.pixels)});
    for (int level = 1; level < LevelCount(size, options); ++level) {
        const Patch& larger = levels.back();
        levels.push_back({level, {0, 0}, larger.extent / 2, Halved(larger.bytes, larger.extent)});
        if (level <= skipped) {
            levels.erase(levels.begin());
        }
    }
    for (auto& patch : levels) {
        patch.level -= skipped;
    }
    return pixels;
}

Texture::Pixels Texture::ReadAndPrepare(const std::function<std::optional<Bitmap>()>& read, Vec2i size,
                                        const TextureOptions& options, int skipped)
{
    auto bitmap = read();
    if (!bitmap || Vec2i(bitmap->width, bitmap->height) != size) {
        Log::Error("A picture of {}x{} could not be read when it was first wanted", size.x, size.y);
        bitmap = Bitmap{size.x, size.y, std::vector<std::uint8_t>(ByteCount(size, Format::Rgba))};
    }
    return Prepare(std::move(*bitmap), size, options, skipped);
}

void Texture::Take(Pixels pixels)
{
    opaque = pixels.opaque;
    seeThroughBlocks = std::move(pixels.seeThroughBlocks);
    shownBlocks = std::move(pixels.shownBlocks);
    pending = std::move(pixels.patches);
}

void Texture::Store(Bitmap bitmap)
{
    if (format != Format::Rgba) {
        throw std::invalid_argument("the bitmap does not match the texture");
    }
    read = nullptr;
    reading = nullptr;
    Take(Prepare(std::move(bitmap), size, options, skipped));
    MarkChanged();
}

/// Whoever claims it first reads the picture: a worker, or the thread that wants it and would otherwise wait for the
/// worker's turn to come.
struct Texture::Reading {
    std::function<std::optional<Bitmap>()> read;
    std::atomic<bool> claimed = false;
    std::optional<Pixels> pixels;
    Job job;
};

void Texture::StartReading()
{
    if (!read) {
        return;
    }
    reading = std::make_shared<Reading>();
    reading->read = std::exchange(read, nullptr);
    reading->job = Jobs::Run([reading = reading, size = size, options = options, skipped = skipped] {
        if (!reading->claimed.exchange(true)) {
            reading->pixels = ReadAndPrepare(reading->read, size, options, skipped);
        }
    });
}

void Texture::ReadPixels()
{
    if (read) {
        Take(ReadAndPrepare(std::exchange(read, nullptr), size, options, skipped));
        return;
    }
    if (!reading) {
        return;
    }
    const auto started = std::exchange(reading, nullptr);
    if (!started->claimed.exchange(true)) {
        Take(ReadAndPrepare(started->read, size, options, skipped));
        return;
    }
    started->job.Complete();
    // The worker's reading failed only if it threw, which the pool has logged.
    Take(started->pixels ? std::move(*started->pixels)
                         : Prepare({size.x, size.y, std::vector<std::uint8_t>(ByteCount(size, Format::Rgba))}, size,
                                   options, skipped));
}

void Texture::LeaveOutLevelsUnseenAt(float largestScale)
{
    if (name != 0 || reading || options.largestScale > 0 || largestScale <= 0) {
        return;
    }
    options.largestScale = largestScale;
    const int more = SkippedLevels(size, options) - skipped;
    if (more <= 0 || (!IsUnread() && std::ssize(pending) != LevelCount(size, options) - skipped)) {
        // Only a picture whose levels are all still waiting, and nothing else, can lose some.
        options.largestScale = 0;
        return;
    }
    skipped += more;
    if (!IsUnread()) {
        pending.erase(pending.begin(), pending.begin() + more);
        for (auto& patch : pending) {
            patch.level -= more;
        }
    }
}

void Texture::Write(Vec2i corner, Vec2i extent, std::vector<std::uint8_t> bytes)
{
    if (bytes.size() != ByteCount(extent, format)) {
        throw std::invalid_argument("the bytes do not match the part of the texture");
    }
    ReadPixels();
    ForgetOpacity();
    pending.push_back({0, corner, extent, std::move(bytes)});
    MarkChanged();
    Screen::Invalidate();
}

std::size_t Texture::PendingBytes() const
{
    std::size_t total = 0;
    for (const auto& patch : pending) {
        total += patch.bytes.size();
    }
    return total;
}

unsigned Texture::Bind(int unit)
{
    ReadPixels();
    glActiveTexture(GL_TEXTURE0 + unit);
    if (context != Gpu::Context()) {
        Allocate();
    }
    glBindTexture(GL_TEXTURE_2D, name);
    for (const auto& patch : pending) {
        glTexSubImage2D(GL_TEXTURE_2D, patch.level, patch.corner.x, patch.corner.y, patch.extent.x, patch.extent.y,
                        format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, patch.bytes.data());
    }
    pending.clear();
    return name;
}

void Texture::Upload()
{
    Gpu::Use();
    Bind(0);
}

void Texture::Allocate()
{
    const int levels = LevelCount(size, options) - skipped;
    const Vec2i stored(size.x >> skipped, size.y >> skipped);
    context = Gpu::Context();
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, format == Format::Rgba ? GL_RGBA8 : GL_R8, stored.x, stored.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (format == Format::OneChannel) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    OnAllocated(name);
}

} // namespace velmora
