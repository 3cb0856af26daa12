#include "engine/render/Backdrop.h"

#include "engine/Screen.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace velmora {

namespace {

/// A graphic that changes over this share of the window is worth drawing over a picture of what lies behind it.
constexpr double LargeShare = 0.25;
/// So many frames running, so that a popup that appears in one frame does not cost a picture that it never uses.
constexpr int FramesToChoose = 3;
/// It is let go once its graphic has changed little for so many frames drawn.
constexpr int QuietFrames = 60;
/// Copying the backdrop in and showing the picture kept apart cost about a layer each, so the back must be deeper than
/// this, in layers of the graphic's own size, to be worth keeping.
constexpr double LayersWorthKeeping = 2;
/// Past this share of the window, the back is drawn whole.
constexpr double MostOfTheWindow = 0.6;

std::optional<std::size_t> PlaceOf(const void* graphic, std::span<const Shown> shown)
{
    const auto found = std::ranges::find(shown, graphic, &Shown::graphic);
    return found == shown.end() ? std::nullopt : std::optional(std::size_t(found - shown.begin()));
}

} // namespace

bool Backdrop::IsLarge(const Change& change)
{
    const Vec2i window = Screen::WindowSize();
    return double(change.area) > LargeShare * window.x * window.y;
}

std::optional<Backdrop::Front> Backdrop::Follow(const Change& largest, std::span<const Shown> shown,
                                                std::span<const Drawable> fromBack, const Hides& hidesItsBack)
{
    if (!behind) {
        Consider(largest, shown, fromBack, hidesItsBack);
        // Used from the next frame, which draws on a picture that blends as the backdrop does.
        return std::nullopt;
    }
    if (IsLarge(largest) && largest.graphic == behind->graphic) {
        quiet = 0;
        if (largest.firstPart < behind->firstPart) {
            behind->firstPart = largest.firstPart;
            kept.reset();
        }
    }
    const auto place = PlaceOf(behind->graphic, shown);
    if (++quiet > QuietFrames || !place || behind->firstPart > shown[*place].partCount) {
        Forget();
        return std::nullopt;
    }
    front = Front{*place, behind->firstPart * IndicesInAPart(*fromBack[*place].mesh)};
    if (hidesItsBack(*front)) {
        Forget();
        return std::nullopt;
    }
    return front;
}

void Backdrop::Consider(const Change& largest, std::span<const Shown> shown, std::span<const Drawable> fromBack,
                        const Hides& hidesItsBack)
{
    const bool large = IsLarge(largest);
    chosen = large && largest.graphic == candidate ? chosen + 1 : int{large};
    candidate = large ? largest.graphic : nullptr;
    const auto place = PlaceOf(largest.graphic, shown);
    if (chosen >= FramesToChoose && place && IsDeepBehind(shown, *place) &&
        !hidesItsBack({*place, largest.firstPart * IndicesInAPart(*fromBack[*place].mesh)})) {
        behind = Behind{largest.graphic, largest.firstPart};
        quiet = 0;
    }
}

bool Backdrop::IsDeepBehind(std::span<const Shown> shown, std::size_t place)
{
    const Rect& seen = shown[place].seen;
    double behind = 0;
    for (const Shown& under : shown.first(place)) {
        const Rect overlap = under.seen.Intersection(seen);
        behind += overlap.IsEmpty() ? 0 : double(overlap.width) * overlap.height;
    }
    return behind > LayersWorthKeeping * double(seen.width) * seen.height;
}

void Backdrop::ShowBack(std::span<const Shown> shown, std::span<const ShownPart> parts)
{
    back.assign(shown.begin(), shown.begin() + std::ptrdiff_t(front->place));
    if (behind->firstPart > 0) {
        back.push_back(Slice(shown[front->place], parts, 0, behind->firstPart));
    }
    backParts.assign(parts.begin(), parts.end());
}

void Backdrop::Update(std::span<const Drawable> fromBack, std::span<const Shown> shown,
                      std::span<const ShownPart> parts, Batcher& batcher, Color bare)
{
    const Vec2i window = Screen::WindowSize();
    Gpu::KeepBackdrop(window);
    if (size != window) {
        kept.reset();
        size = window;
    }
    ShowBack(shown, parts);
    damage.Reset(Snapped(Screen::Viewport()));
    bool whole = !kept;
    if (kept) {
        damage.Compare(*kept, keptParts, back, backParts);
        whole = double(damage.Area()) > MostOfTheWindow * window.x * window.y;
        std::swap(*kept, back);
    } else {
        kept = std::move(back);
        back = {};
    }
    std::swap(keptParts, backParts);
    if (!whole && damage.Boxes().empty()) {
        return;
    }
    // What lies behind the front: all graphics before its own, and its parts before the first that changed.
    const bool frontHasBack = front->firstIndex > 0;
    layers.Lay(fromBack.first(front->place + std::size_t{frontHasBack}),
               frontHasBack ? std::optional(front->firstIndex) : std::nullopt);
    Gpu::TargetBackdrop(Screen::Viewport());
    if (whole) {
        Draw(Rect::Between({0, 0}, Vec2(window)), batcher, bare);
        return;
    }
    for (const PixelBox& box : damage.Boxes()) {
        Draw(Rect(float(box.x), float(box.y), float(box.width), float(box.height)), batcher, bare);
    }
}

void Backdrop::Draw(const Rect& within, Batcher& batcher, Color bare)
{
    Gpu::Scissor(within);
    Gpu::Clear(bare);
    for (const BoxLayers::Piece& piece : layers.Plan({0, 0}, within)) {
        layers.AddTo(batcher, piece);
        batcher.Submit(piece.rect);
    }
}

void Backdrop::Forget()
{
    behind.reset();
    front.reset();
    kept.reset();
    quiet = 0;
    chosen = 0;
    candidate = nullptr;
}

} // namespace velmora
