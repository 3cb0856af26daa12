#include "engine/render/Renderer.h"

#include "engine/Faults.h"
#include "engine/Screen.h"
#include "engine/assets/Sprites.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Batcher.h"
#include "engine/render/BoxLayers.h"
#include "engine/render/Damage.h"
#include "engine/render/KeptBehind.h"
#include "engine/render/Solid.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "platform/Device.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>
#include <optional>

namespace velmora {

namespace {

/// What shows where the scene draws nothing.
constexpr Color Bare = Color::Hex(0x24151b);
constexpr std::size_t UploadBytesPerFrame = std::size_t{24} << 20;
/// Each box is drawn as a whole frame is, from the frontmost cover of each of its squares, so drawing only what changed
/// costs more only where the boxes overlap by more than they leave out.
constexpr double MostOfTheCost = 1;
/// A solid part that holds this share of a changed box is worth drawing that box in pieces for.
constexpr float MostOfABox = 0.5f;
constexpr int SplitsOfABox = 1;

Rect ToRect(const PixelBox& box)
{
    return {float(box.x), float(box.y), float(box.width), float(box.height)};
}

/// What holds both; an empty one adds nothing.
Rect Around(const Rect& a, const Rect& b)
{
    if (a.IsEmpty() || b.IsEmpty()) {
        return a.IsEmpty() ? b : a;
    }
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Draws frames over the last, anew only where they differ, keeping its lists from one to the next so that a steady
/// one allocates nothing.
class ScenePainter {
public:
    enum class Scope {
        Changes,
        All,
        /// All, leaving the next frame to draw all again: for a caller that draws every frame whole, which then costs
        /// nothing for telling what changed.
        AllOnce,
    };

    /// How many calls it took, or nothing when the frame is the same as the last.
    std::optional<int> Paint(std::span<const DrawOrder::Entry> backToFront, std::size_t uploadBudget, Scope scope)
    {
        Gpu::Use();
        uploadsLeft = uploadBudget;
        overKeptBehind = false;
        FindVisible(backToFront);
        const bool fresh = FindChanges(scope) || scope != Scope::Changes;
        if (!fresh && damage.Boxes().empty()) {
            return std::nullopt;
        }
        // A picture taken, or a caller that draws every frame whole, sees the scene drawn as it is, and needs no
        // squares.
        if (scope == Scope::Changes) {
            layers.Lay(visible);
        }
        const auto front = scope == Scope::Changes
                               ? backdrop.Follow(damage.Largest(), kept->shown, visible,
                                                 [this](const Backdrop::Front& from) { return HidesItsBack(from); })
                               : std::optional<Backdrop::Front>{};
        // Over a backdrop, drawing only what changed costs what it covers, however much that is.
        const Vec2i window = Screen::WindowSize();
        const bool whole = fresh || (!front && ShareOfTheCost(kept->shown) > MostOfTheCost);
        if (scope == Scope::AllOnce) {
            backdrop.Forget();
        }
        const auto carried = scope == Scope::Changes && !front ? FirstCarried() : std::nullopt;
        FollowCarried(carried, fresh, scope);
        if (front) {
            backdrop.Update(visible, kept->shown, kept->parts, batcher, Bare);
        } else if (carried) {
            Gpu::KeepBackdrop(window);
        } else if (scope != Scope::All) {
            Gpu::KeepBackdrop(std::nullopt);
        }
        Gpu::TargetScreen(Screen::Viewport());
        if (whole) {
            damage.Reset(Snapped(Screen::Viewport()));
            // Each square from its frontmost cover, as a changed box is. A picture taken still lays every graphic over
            // the last, so that partial frames have a plain whole one to be held to.
            if (scope == Scope::Changes && !front) {
                return PaintBox(Rect::Between({0, 0}, Vec2(window)), SplitsOfABox);
            }
            Clear({0, 0, window.x, window.y}, front);
            Gather(Rect::Between({0, 0}, Vec2(window)), 0, front);
            return batcher.Submit(Rect::Between({0, 0}, Vec2(window)));
        }
        int calls = 0;
        if (front) {
            return PaintOverBackdrop(*front);
        }
        if (carried) {
            return PaintOverKeptBehind(*carried);
        }
        // Each box from what lies at its back there, so that what one box hides another still draws.
        for (const PixelBox& box : damage.Boxes()) {
            calls += PaintBox(ToRect(box), SplitsOfABox);
        }
        return calls;
    }

    std::span<const PixelBox> Changed() const
    {
        return overKeptBehind ? std::span<const PixelBox>(apart) : damage.Boxes();
    }
    void Forget()
    {
        kept.reset();
        backdrop.Forget();
        keptBehind.Forget();
    }
    void KeepApart(bool apart) { keepApart = apart; }
    void PrepareToCarry() { copiesWanted = true; }
    /// Copies a pixel of the screen to what is kept behind a carried graphic and back, which leaves both as they were.
    void ReadyTheCopies()
    {
        if (!copiesWanted || copiesReady == Gpu::Context() || !kept || backdrop.IsKept()) {
            return;
        }
        copiesReady = Gpu::Context();
        Gpu::Use();
        Gpu::KeepBackdrop(Screen::WindowSize());
        Gpu::TargetScreen(Screen::Viewport());
        const PixelBox pixel = Snapped(Screen::Viewport());
        Gpu::KeepOnBackdrop({pixel.x, pixel.y, 1, 1});
        Gpu::ShowBackdrop({pixel.x, pixel.y, 1, 1});
        keptBehind.Forget();
    }

private:
    /// Where the kept picture is, and what it shows.
    struct Kept {
        Vec2i windowSize;
        bool apart;
        std::vector<Shown> shown;
        std::vector<ShownPart> parts;
    };

    /// Whether the whole frame is to be drawn as nothing is kept of the last, else where it changed.
    bool FindChanges(Scope scope)
    {
        const Vec2i windowSize = Screen::WindowSize();
        // The backdrop and the screen must blend alike, and a window's own picture may not blend as ours does: even
        // on a window of eight bits a channel, the software rasteriser blends some draws into it along a road of its
        // own, and rain drawn there over the backdrop came out a level off in a few pixels of most frames. A picture
        // taken between frames is drawn as the last frame was.
        const bool apart = scope == Scope::All && kept
                               ? kept->apart
                               : keepApart || backdrop.IsKept() || !Device::Current().GetWindow().KeepsFrame();
        Gpu::DrawScreenApart(apart ? std::optional(windowSize) : std::nullopt);
        damage.Reset(Snapped(Screen::Viewport()));
        if (scope == Scope::AllOnce) {
            kept.reset();
            return true;
        }
        shown.clear();
        parts.clear();
        const bool fresh = !kept || kept->windowSize != windowSize || kept->apart != apart;
        std::size_t next = 0;
        for (const Drawable& drawable : visible) {
            shown.push_back(Describe(drawable, parts, inks, fresh ? nullptr : LastShown(drawable, next)));
        }
        if (!fresh && scope == Scope::Changes) {
            damage.Compare(kept->shown, kept->parts, shown, parts);
            std::swap(kept->shown, shown);
            std::swap(kept->parts, parts);
        } else {
            kept = Kept{windowSize, apart, std::move(shown), std::move(parts)};
            shown = {};
            parts = {};
        }
        return fresh;
    }

    /// What the last frame showed of the graphic, where the two frames show the same graphics in the same order but for
    /// one here or there.
    const Shown* LastShown(const Drawable& drawable, std::size_t& next) const
    {
        const auto& before = kept->shown;
        for (std::size_t i = next; i < std::min(next + 2, before.size()); ++i) {
            if (before[i].graphic == drawable.mesh) {
                next = i + 1;
                return &before[i];
            }
        }
        return nullptr;
    }

    /// Whether the graphic at the front, from its first part there on, hides everything behind it, or the graphics in
    /// front of it do: its edges, where it blends with what lies beside it, are left out.
    bool HidesItsBack(const Backdrop::Front& from) const
    {
        const Rect& seen = kept->shown[from.place].seen;
        const Rect inside = Rect::Between(glm::ceil(seen.Min()), glm::floor(seen.Max()));
        return inside.IsEmpty() || layers.Covers({from.place, from.firstIndex}, inside);
    }

    /// Where, back to front, the first graphic is that shows in `within`: what lies under a solid part holding all of
    /// it, such as the middle of a popup's panel under its glow, or a picture's sky, is painted over there.
    static std::size_t FirstUnhidden(std::span<const Shown> graphics, const Rect& within)
    {
        std::size_t cover = graphics.size();
        while (cover > 0 && graphics[cover - 1].solid.Intersection(within) != within) {
            --cover;
        }
        return cover == 0 ? 0 : cover - 1;
    }

    /// Each box from the backdrop's front, or from what hides it there. Every box that shows the backdrop has it copied
    /// in before any is drawn, as a copy waits for all that was drawn before it: the rasteriser's threads then wait
    /// once a frame rather than once a box. So the boxes must not overlap, or what two share would be drawn twice.
    int PaintOverBackdrop(const Backdrop::Front& front)
    {
        apart.clear();
        for (const PixelBox& box : damage.Boxes()) {
            AddApart(box, 0);
        }
        showsBehind.clear();
        planStarts.clear();
        layers.ForgetPlans();
        for (const PixelBox& box : apart) {
            const auto from = PlanFromFront(front, box);
            planStarts.push_back(layers.PlanToo(from, ToRect(box)));
            const auto pieces = layers.Planned().subspan(planStarts.back());
            showsBehind.push_back(from.drawable <= front.place &&
                                  std::ranges::any_of(pieces, [](const auto& piece) { return !piece.covered; }));
            if (showsBehind.back()) {
                Gpu::ShowBackdrop(box);
            }
        }
        planStarts.push_back(layers.Planned().size());
        int calls = 0;
        for (std::size_t i = 0; i < apart.size(); ++i) {
            const auto pieces = layers.Planned().subspan(planStarts[i], planStarts[i + 1] - planStarts[i]);
            if (!showsBehind[i]) {
                Gpu::Scissor(ToRect(apart[i]));
                Gpu::Clear(Bare);
            }
            for (const BoxLayers::Piece& piece : pieces) {
                layers.AddTo(batcher, piece);
                calls += batcher.Submit(piece.rect);
            }
        }
        return calls;
    }

    /// Where a box over the backdrop is drawn from: where what changes in front hides it, the backdrop need not show.
    BoxLayers::From PlanFromFront(const Backdrop::Front& front, const PixelBox& box) const
    {
        const std::size_t first = FirstUnhidden(kept->shown, ToRect(box));
        return first > front.place ? BoxLayers::From{first, 0} : BoxLayers::From{front.place, front.firstIndex};
    }

    /// Adds what of `box` the boxes in `apart` from `from` on do not hold yet.
    void AddApart(const PixelBox& box, std::size_t from)
    {
        const auto held = std::find_if(apart.begin() + std::ptrdiff_t(from), apart.end(),
                                       [&](const PixelBox& other) { return ToRect(other).Overlaps(ToRect(box)); });
        if (held == apart.end()) {
            apart.push_back(box);
            return;
        }
        const std::size_t next = std::size_t(held - apart.begin()) + 1;
        const PixelBox other = *held;
        const int low = std::max(box.y, other.y);
        const int high = std::min(box.y + box.height, other.y + other.height);
        const int left = std::max(box.x, other.x);
        const int right = std::min(box.x + box.width, other.x + other.width);
        for (const PixelBox piece : {PixelBox{box.x, box.y, box.width, low - box.y},
                                     PixelBox{box.x, high, box.width, box.y + box.height - high},
                                     PixelBox{box.x, low, left - box.x, high - low},
                                     PixelBox{right, low, box.x + box.width - right, high - low}}) {
            if (piece.width > 0 && piece.height > 0) {
                AddApart(piece, next);
            }
        }
    }

    /// Where the first graphic carried is, if one is and anything lies behind it.
    std::optional<std::size_t> FirstCarried() const
    {
        const auto found = std::ranges::find_if(visible, &Drawable::carried);
        return found == visible.begin() || found == visible.end() ? std::nullopt
                                                                  : std::optional(std::size_t(found - visible.begin()));
    }

    /// What is kept behind a carried graphic was drawn on the screen as it is now; it stays while the graphic is
    /// carried, through frames drawn whole and pictures taken between frames, as long as what lies behind is the same.
    /// Frames that are all drawn whole do not follow what changes behind.
    void FollowCarried(std::optional<std::size_t> carried, bool fresh, Scope scope)
    {
        if (scope == Scope::AllOnce || (fresh && scope == Scope::Changes)) {
            keptBehind.Forget();
        }
        if (carried) {
            keptBehind.Follow(kept->shown, kept->parts, *carried, Snapped(Screen::Viewport()));
        } else if (scope == Scope::Changes) {
            keptBehind.Forget();
            carriedBefore = {};
        }
    }

    /// Each box from the graphic carried on, over what lies behind it: copied from where that is kept, or, where it is
    /// not yet, drawn on the screen and kept from there. As over a backdrop, every copy comes before anything in front
    /// is drawn, so the boxes must not overlap.
    int PaintOverKeptBehind(std::size_t place)
    {
        overKeptBehind = true;
        // Only where the carried graphics are or were is what lies behind them needed; a box elsewhere, such as
        // where something behind them moves on its own, is drawn as it would be without.
        const Rect near = NearCarried(place);
        apart.clear();
        for (const PixelBox& box : damage.Boxes()) {
            AddApart(ToRect(box).Overlaps(near) ? keptBehind.Grown(box) : box, 0);
        }
        behind.clear();
        for (const PixelBox& box : apart) {
            behind.push_back(!ToRect(box).Overlaps(near) ? Behind::NotNeeded
                             : keptBehind.Holds(box)     ? Behind::Copied
                                                         : Behind::Drawn);
        }
        int calls = 0;
        if (std::ranges::find(behind, Behind::Drawn) != behind.end()) {
            backLayers.Lay(std::span<const Drawable>(visible).first(place));
            for (std::size_t i = 0; i < apart.size(); ++i) {
                if (behind[i] == Behind::Drawn) {
                    calls += PaintBack(ToRect(apart[i]), place);
                }
            }
        }
        for (std::size_t i = 0; i < apart.size(); ++i) {
            if (behind[i] == Behind::Drawn) {
                Gpu::KeepOnBackdrop(apart[i]);
                keptBehind.Keep(apart[i]);
            } else if (behind[i] == Behind::Copied) {
                Gpu::ShowBackdrop(apart[i]);
            }
        }
        for (std::size_t i = 0; i < apart.size(); ++i) {
            const Rect within = ToRect(apart[i]);
            if (behind[i] == Behind::NotNeeded) {
                calls += PaintBox(within, SplitsOfABox);
                continue;
            }
            for (const BoxLayers::Piece& piece :
                 layers.Plan({std::max(place, FirstUnhidden(kept->shown, within)), 0}, within)) {
                layers.AddTo(batcher, piece);
                calls += batcher.Submit(piece.rect);
            }
        }
        return calls;
    }

    /// Around where the graphics carried from `place` on are in this frame and were in the last.
    Rect NearCarried(std::size_t place)
    {
        Rect now;
        for (std::size_t i = place; i < visible.size(); ++i) {
            if (visible[i].carried) {
                now = Around(now, kept->shown[i].seen);
            }
        }
        return Around(std::exchange(carriedBefore, now), now);
    }

    /// What lies behind the graphic at `place` in `within`, as a box is drawn.
    int PaintBack(const Rect& within, std::size_t place)
    {
        Gpu::Scissor(within);
        Gpu::Clear(Bare);
        int calls = 0;
        const std::size_t first = FirstUnhidden(std::span<const Shown>(kept->shown).first(place), within);
        for (const BoxLayers::Piece& piece : backLayers.Plan({first, 0}, within)) {
            backLayers.AddTo(batcher, piece);
            calls += batcher.Submit(piece.rect);
        }
        return calls;
    }

    /// Where no backdrop is kept, a box that a solid part holds but for a rim, such as a picture's sky whose edge its
    /// filter blends with what lies beside it in an atlas, is drawn as the part held and the strips around it.
    int PaintBox(const Rect& within, int splitsLeft)
    {
        const std::size_t first = FirstUnhidden(kept->shown, within);
        if (splitsLeft > 0) {
            for (std::size_t i = kept->shown.size(); i-- > first + 1;) {
                const Rect& solid = kept->shown[i].solid;
                const Rect held = Rect::Between(glm::ceil(solid.Min()), glm::floor(solid.Max())).Intersection(within);
                if (held.IsEmpty() || held.width * held.height < MostOfABox * within.width * within.height) {
                    continue;
                }
                int calls = PaintBox(held, 0);
                for (const Rect& strip : {Rect::Between(within.Min(), {within.Max().x, held.y}),
                                          Rect::Between({within.x, held.Max().y}, within.Max()),
                                          Rect::Between({within.x, held.y}, {held.x, held.Max().y}),
                                          Rect::Between({held.Max().x, held.y}, {within.Max().x, held.Max().y})}) {
                    if (!strip.IsEmpty()) {
                        calls += PaintBox(strip, splitsLeft - 1);
                    }
                }
                return calls;
            }
        }
        const auto pieces = layers.Plan({first, 0}, within);
        Gpu::Scissor(within);
        if (!AllCovered(pieces)) {
            Gpu::Clear(Bare);
        }
        int calls = 0;
        for (const BoxLayers::Piece& piece : pieces) {
            layers.AddTo(batcher, piece);
            calls += batcher.Submit(piece.rect);
        }
        return calls;
    }

    /// Whether each piece starts from an opaque cover, so that whatever lay under a box is painted over anyway.
    static bool AllCovered(std::span<const BoxLayers::Piece> pieces)
    {
        return std::ranges::all_of(pieces, [](const BoxLayers::Piece& piece) { return piece.covered; });
    }

    /// Under a backdrop, it comes in place of what it keeps; elsewhere a box starts bare.
    static void Clear(const PixelBox& box, const std::optional<Backdrop::Front>& front)
    {
        if (front) {
            Gpu::ShowBackdrop(box);
        } else {
            Gpu::Clear(Bare);
        }
    }

    /// Batches, back to front from `first`, what shows in `within`; the backdrop holds what lies behind its front.
    void Gather(const Rect& within, std::size_t first, const std::optional<Backdrop::Front>& front)
    {
        batcher.Begin();
        for (std::size_t i = std::max(first, front ? front->place : 0); i < visible.size(); ++i) {
            const Drawable& drawable = visible[i];
            if (!ToPixels(drawable.bounds.Intersection(drawable.clip->rect)).Overlaps(within)) {
                continue;
            }
            if (front && i == front->place) {
                batcher.Add(drawable, front->firstIndex, drawable.mesh->indices.size());
            } else {
                batcher.Add(drawable);
            }
        }
    }

    /// What drawing only the damage would cost, as a share of drawing it all, counting a pixel for each graphic that
    /// covers it: the damage can lie where little is drawn, around what hides a change.
    double ShareOfTheCost(std::span<const Shown> graphics) const
    {
        const Rect window = Rect::Between({0, 0}, Vec2(Screen::WindowSize()));
        const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0.0 : double(rect.width) * rect.height; };
        double all = area(window);
        double damaged = double(damage.Area());
        for (const Shown& shown : graphics) {
            all += area(shown.seen.Intersection(window));
            for (const PixelBox& box : damage.Boxes()) {
                damaged += area(shown.seen.Intersection(ToRect(box)));
            }
        }
        return damaged / all;
    }

    /// From the front, so that nothing is built or uploaded behind a graphic that hides the whole screen, and then put
    /// back to front.
    void FindVisible(std::span<const DrawOrder::Entry> backToFront)
    {
        worldToScreen = Affine::From(Camera::WorldToScreen({0, 0}), 0, Vec2(1 / Camera::WorldUnitsPerPixel()));
        pixelScale = Screen::PixelScale();
        visible.clear();
        for (auto entry = backToFront.rbegin(); entry != backToFront.rend(); ++entry) {
            if (Graphic* graphic = entry->object->parts.graphic) {
                Faults::Guard("drawing", [&] { Consider(*graphic, *entry); });
                if (!visible.empty() && HidesTheScreen(visible.back())) {
                    break;
                }
            }
        }
        std::ranges::reverse(visible);
    }

    void Consider(Graphic& graphic, const DrawOrder::Entry& entry)
    {
        const Color tint = graphic.Tint() * Color::White().WithAlpha(entry.alpha);
        const Affine toScreen = worldToScreen * entry.object->LocalToWorld();
        if (tint.a < FaintestAlpha || entry.clip.rect.IsEmpty() || toScreen.Determinant() == 0) {
            return;
        }
        graphic.PrepareToDraw(std::max(Length(toScreen.xAxis), Length(toScreen.yAxis)) * pixelScale);
        const GraphicMesh& mesh = graphic.GetMesh();
        const Rect bounds = toScreen.Bounds(graphic.MeshBounds());
        if (mesh.indices.empty() || !bounds.Overlaps(entry.clip.rect) || !UploadTextures(mesh)) {
            return;
        }
        auto& drawable = visible.emplace_back(&mesh, graphic.GetMaterial().get(), &entry.clip, toScreen, bounds, tint);
        drawable.isSolid = IsSolid(drawable);
        drawable.carried = graphic.carried;
    }

    /// False when one has to wait for a later frame.
    bool UploadTextures(const GraphicMesh& mesh)
    {
        for (const auto& stretch : mesh.stretches) {
            Texture* texture = stretch.texture.get();
            // Pictures shown for the first time are read side by side while the frame is built and drawn, and each is
            // waited for only when it is drawn.
            if (texture && texture->IsUnread()) {
                texture->StartReading();
                continue;
            }
            if (!texture || texture->IsUrgent()) {
                continue;
            }
            if (uploadsLeft == 0) {
                Screen::Invalidate();
                return false;
            }
            uploadsLeft -= std::min(uploadsLeft, texture->PendingBytes());
            texture->Bind(0);
        }
        return true;
    }

    Batcher batcher;
    BoxLayers layers;
    std::vector<Drawable> visible;
    std::vector<Shown> shown;
    std::vector<ShownPart> parts;
    InkMap inks;
    /// The damage over a backdrop, in boxes that do not overlap, and whether each shows the backdrop.
    std::vector<PixelBox> apart;
    std::vector<bool> showsBehind;
    /// Where each box's pieces begin among those planned, and past the last box, where they end.
    std::vector<std::size_t> planStarts;
    std::optional<Kept> kept;
    Damage damage;
    Backdrop backdrop;
    KeptBehind keptBehind;
    /// What lies behind a carried graphic, laid when some of it is to be drawn.
    BoxLayers backLayers;
    /// Whether the last frame was drawn over what is kept behind a carried graphic, in the boxes of `apart`.
    bool overKeptBehind = false;
    /// How each box over what is kept behind a carried graphic comes by what lies behind it.
    enum class Behind : std::uint8_t { Copied, Drawn, NotNeeded };
    std::vector<Behind> behind;
    /// Where the carried graphics were in the last frame drawn over what is kept behind them.
    Rect carriedBefore;
    /// Whether a screen is to carry graphics, and on which context the copies for it were made ready.
    bool copiesWanted = false;
    int copiesReady = -1;
    bool keepApart = false;
    Affine worldToScreen;
    float pixelScale = 1;
    std::size_t uploadsLeft = 0;
};

ScenePainter painter;
/// For a picture taken between frames.
DrawOrder takenOrder;
int drawCalls = 0;

} // namespace

bool Renderer::DrawScene(std::span<const DrawOrder::Entry> backToFront, bool whole)
{
    const auto calls = painter.Paint(backToFront, UploadBytesPerFrame,
                                     whole ? ScenePainter::Scope::AllOnce : ScenePainter::Scope::Changes);
    if (!calls) {
        return false;
    }
    drawCalls = *calls;
    Gpu::ShowScreen(Device::Current().GetWindow().KeepsFrame() ? painter.Changed() : std::span<const PixelBox>{});
    return true;
}

std::span<const PixelBox> Renderer::Changed()
{
    return painter.Changed();
}

void Renderer::DrawWholeNext()
{
    painter.Forget();
}

void Renderer::PrepareToCarry()
{
    painter.PrepareToCarry();
}

void Renderer::WhileStill()
{
    if (Gpu::IsInUse()) {
        painter.ReadyTheCopies();
    }
}

void Renderer::KeepFrameApart(bool apart)
{
    painter.KeepApart(apart);
}

int Renderer::DrawCalls()
{
    return drawCalls;
}

void Renderer::Finish()
{
    if (Gpu::IsInUse()) {
        Gpu::Finish();
    }
}

Bitmap Renderer::ReadScreen()
{
    drawCalls = *painter.Paint(takenOrder.Collect(), std::numeric_limits<std::size_t>::max(), ScenePainter::Scope::All);
    // So that the window, over which the next frame shows only what changed, holds this one.
    Gpu::ShowScreen();
    return Gpu::Read(Screen::WindowSize());
}

Bitmap Renderer::ReadDrawn()
{
    return Gpu::Read(Screen::WindowSize());
}

void Renderer::Release()
{
    // The next engine's first frame is drawn whole, over a window that holds nothing of this one's.
    painter.Forget();
    Sprites::Unload();
    GlyphAtlas::Unload();
    Gpu::Release();
}

} // namespace velmora
