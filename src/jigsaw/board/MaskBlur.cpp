#include "jigsaw/board/MaskBlur.h"

#include "engine/jobs/Jobs.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "jigsaw/generation/JigsawSettings.h"

#include <algorithm>
#include <cstring>

namespace velmora {
namespace {

namespace S = JigsawSettings::PuzzleSettings;

// A blur that reached further than the pixels beside each one would depend on more than its neighbourhood of nine.
static_assert(S::BlurMaskSize * float(S::PuzzlePiecePixelResolution) / 2 < 1);

constexpr int Neighbourhoods = 512;
/// Each neighbourhood lies in a square of four pixels on a side, the fourth row and column clear, so that the middle
/// pixel of one reads nothing of the next.
constexpr int Spacing = 4;
constexpr Vec2i Squares{32, 16};
/// Rows that one worker blurs.
constexpr int RowsEach = 64;
/// The pixels of a row that are looked at together, to pass over those that the blur leaves alone.
constexpr std::size_t Run = 32;
/// A set pixel, as the outlines are drawn.
constexpr std::uint8_t Set = 255;

bool IsSet(std::uint8_t pixel)
{
    return pixel != 0;
}

/// The three pixels of a column, from the bottom, as bits 0, 3 and 6.
std::uint32_t Column(std::uint8_t below, std::uint8_t at, std::uint8_t above)
{
    return std::uint32_t(IsSet(below)) | std::uint32_t(IsSet(at)) << 3 | std::uint32_t(IsSet(above)) << 6;
}

/// Whether the pixels from `from` up to `to` of three rows are all set or all clear, so that the blur leaves the middle
/// row's alone.
bool IsPlain(const std::uint8_t* under, const std::uint8_t* here, const std::uint8_t* over, std::size_t from,
             std::size_t to)
{
    const std::uint8_t value = here[from];
    const std::size_t count = to - from;
    return (value == 0 || value == Set) && std::memcmp(under + from, here + from, count) == 0 &&
           std::memcmp(over + from, here + from, count) == 0 &&
           std::all_of(here + from, here + to, [value](std::uint8_t pixel) { return pixel == value; });
}

} // namespace

MaskBlur MaskBlur::Learn(Material& blur)
{
    const Vec2i size = Squares * Spacing;
    std::vector<std::uint8_t> pattern(std::size_t(size.x) * std::size_t(size.y), 0);
    for (int n = 0; n < Neighbourhoods; ++n) {
        const Vec2i corner = Vec2i(n % Squares.x, n / Squares.x) * Spacing;
        for (int bit = 0; bit < 9; ++bit) {
            if ((n >> bit & 1) != 0) {
                pattern[std::size_t((corner.y + bit / 3) * size.x + corner.x + bit % 3)] = Set;
            }
        }
    }
    const auto source = RenderTexture::Create(size, Texture::Format::OneChannel);
    source->Replace(pattern);
    // The same reach in pixels as on a mask, where the widths are shares of the cells that the mask holds.
    blur.SetFloat("_BlurX", S::BlurMaskSize * float(S::PuzzlePiecePixelResolution) / float(size.x));
    blur.SetFloat("_BlurY", S::BlurMaskSize * float(S::PuzzlePiecePixelResolution) / float(size.y));
    const auto target = RenderTexture::TemporaryLike(*source);
    target->Blit(*source, &blur);
    target->ReadInto(pattern);

    MaskBlur learnt;
    for (int n = 0; n < Neighbourhoods; ++n) {
        const Vec2i middle = Vec2i(n % Squares.x, n / Squares.x) * Spacing + Vec2i(1, 1);
        learnt.blurred[std::size_t(n)] = pattern[std::size_t(middle.y * size.x + middle.x)];
    }
    return learnt;
}

void MaskBlur::Apply(std::vector<std::uint8_t>& pixels, Vec2i size) const
{
    const auto width = std::size_t(size.x);
    const auto row = [&](int y) {
        return pixels.begin() + std::ptrdiff_t(std::size_t(std::clamp(y, 0, size.y - 1)) * width);
    };
    // As it should, the blur leaves a wholly set or wholly clear neighbourhood as it is; only then may those be passed.
    const bool keepsPlain = blurred.front() == 0 && blurred.back() == Set;
    // Each worker changes its own rows in place, so the rows beside them are kept first, as they were.
    const auto strips = std::size_t((size.y + RowsEach - 1) / RowsEach);
    std::vector<std::vector<std::uint8_t>> below(strips);
    std::vector<std::vector<std::uint8_t>> above(strips);
    Jobs::ForEach(int(strips), 1, [&](int strip) {
        const int first = strip * RowsEach;
        const int last = std::min(first + RowsEach, size.y);
        below[std::size_t(strip)].assign(row(first - 1), row(first - 1) + std::ptrdiff_t(width));
        above[std::size_t(strip)].assign(row(last), row(last) + std::ptrdiff_t(width));
    });
    Jobs::ForEach(int(strips), 1, [&](int strip) {
        const int first = strip * RowsEach;
        const int last = std::min(first + RowsEach, size.y);
        std::vector<std::uint8_t> under = below[std::size_t(strip)];
        std::vector<std::uint8_t> here(width);
        for (int y = first; y < last; ++y) {
            std::copy_n(row(y), width, here.begin());
            const std::uint8_t* over = y + 1 < last ? &*row(y + 1) : above[std::size_t(strip)].data();
            std::uint8_t* out = &*row(y);
            const auto column = [&](std::size_t x) { return Column(under[x], here[x], over[x]); };
            for (std::size_t from = 0; from < width; from += Run) {
                const std::size_t to = std::min(from + Run, width);
                if (keepsPlain &&
                    IsPlain(under.data(), here.data(), over, from == 0 ? 0 : from - 1, std::min(to + 1, width))) {
                    continue;
                }
                for (std::size_t x = from; x < to; ++x) {
                    const std::uint32_t left = column(x == 0 ? 0 : x - 1);
                    const std::uint32_t right = column(x + 1 == width ? x : x + 1);
                    out[x] = blurred[left | column(x) << 1 | right << 2];
                }
            }
            std::swap(under, here);
        }
    });
}

} // namespace velmora
