/*
 * Keeps a grid of flags over the frame, one for each 8-pixel square, telling where the pixels
 * behind a carried graphic were copied. It moves no pixels itself. Follow goes first in a frame,
 * since it sizes the grid and clears the squares where the back changed; Grown then chooses a box,
 * Holds answers for it, and Keep sets its squares after the copy.
 */
#include "engine/render/KeptBehind.h"

#include <algorithm>

namespace velmora {

namespace {

/// The side of the squares in which it notes what it holds, in window pixels.
constexpr int Square = 8;
/// How far a box that finds what it needs missing is grown: a finger seldom carries a graphic further in a few frames.
constexpr int Margin = 32;

int SquaresBelow(int pixels)
{
    return pixels / Square;
}

int SquaresUpTo(int pixels)
{
    return (pixels + Square - 1) / Square;
}

} // namespace

void KeptBehind::Follow(std::span<const Shown> shown, std::span<const ShownPart> parts, std::size_t place,
                        const PixelBox& frameLimits)
{
    // New limits shift what each square stands for, so all flags go and the comparison below is
    // skipped.
    if (frameLimits.x != limits.x || frameLimits.y != limits.y || frameLimits.width != limits.width ||
        frameLimits.height != limits.height) {
        limits = frameLimits;
        columns = SquaresUpTo(limits.width);
        kept.assign(std::size_t(columns) * SquaresUpTo(limits.height), false);
        following = false;
    }
    // Only the graphics before `place` are listed, so the carried one and those after it stay out
    // of the comparison.
    backNow.assign(shown.begin(), shown.begin() + std::ptrdiff_t(place));
    if (following) {
        damage.Reset(limits);
        damage.Compare(back, backParts, backNow, parts);
        for (const PixelBox& box : damage.Boxes()) {
            const Span touched = Touched(box);
            for (int y = touched.bottom; y < touched.top; ++y) {
                for (int x = touched.left; x < touched.right; ++x) {
                    At(x, y) = false;
                }
            }
        }
    }
    std::swap(back, backNow);
    backParts.assign(parts.begin(), parts.end());
    following = true;
}

// Rounds outwards: with limits from 0, a box from 10 to 30 touches columns 1 to 3, given as 1 and
// 4. Clamping leaves a box outside the frame empty.
KeptBehind::Span KeptBehind::Touched(const PixelBox& box) const
{
    const int rows = SquaresUpTo(limits.height);
    return {std::clamp(SquaresBelow(box.x - limits.x), 0, columns), std::clamp(SquaresBelow(box.y - limits.y), 0, rows),
            std::clamp(SquaresUpTo(box.x + box.width - limits.x), 0, columns),
            std::clamp(SquaresUpTo(box.y + box.height - limits.y), 0, rows)};
}

// Rounds inwards: the same box from 10 to 30 holds column 2 alone.
KeptBehind::Span KeptBehind::Held(const PixelBox& box) const
{
    // A square cut short by the edge of the frame is held whole by a box that reaches that edge.
    const int rows = SquaresUpTo(limits.height);
    const int right = box.x + box.width - limits.x;
    const int top = box.y + box.height - limits.y;
    return {std::clamp(SquaresUpTo(box.x - limits.x), 0, columns), std::clamp(SquaresUpTo(box.y - limits.y), 0, rows),
            right >= limits.width ? columns : std::clamp(SquaresBelow(right), 0, columns),
            top >= limits.height ? rows : std::clamp(SquaresBelow(top), 0, rows)};
}

PixelBox KeptBehind::Grown(const PixelBox& box) const
{
    const auto whole = [this](const PixelBox& from) {
        const Span touched = Touched(from);
        const int left = limits.x + touched.left * Square;
        const int bottom = limits.y + touched.bottom * Square;
        return PixelBox{left, bottom, std::min(limits.x + touched.right * Square, limits.x + limits.width) - left,
                        std::min(limits.y + touched.top * Square, limits.y + limits.height) - bottom};
    };
    const PixelBox squares = whole(box);
    if (Holds(squares)) {
        return squares;
    }
    // In a wide frame from 0, a box from 10 to 30 that is not held becomes -22 to 62, then 0 to
    // 64.
    return whole({box.x - Margin, box.y - Margin, box.width + 2 * Margin, box.height + 2 * Margin});
}

bool KeptBehind::Holds(const PixelBox& box) const
{
    const Span touched = Touched(box);
    for (int y = touched.bottom; y < touched.top; ++y) {
        for (int x = touched.left; x < touched.right; ++x) {
            if (!At(x, y)) {
                return false;
            }
        }
    }
    // A box that touches no square passes the loops unchecked, and counts as not held.
    return touched.left < touched.right && touched.bottom < touched.top;
}

// Squares partly in the box stay as they were, or Holds would vouch for pixels never copied.
void KeptBehind::Keep(const PixelBox& box)
{
    const Span held = Held(box);
    for (int y = held.bottom; y < held.top; ++y) {
        for (int x = held.left; x < held.right; ++x) {
            At(x, y) = true;
        }
    }
}

void KeptBehind::Forget()
{
    // Nothing is kept but while it follows a frame.
    if (!following) {
        return;
    }
    following = false;
    std::fill(kept.begin(), kept.end(), false);
    back.clear();
}

} // namespace velmora
