#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/BoxLayers.h"
#include "engine/render/Damage.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

/// What lies behind a graphic that changes over much of the window, such as rain over a still scene, kept in a
/// picture of its own. A frame then draws it as one copy, plus what moves in front, rather than every layer beneath.
///
/// The graphic's parts from the first that changed lie in front, and so does all that comes after it; the rest is
/// the back, which is drawn again only where it changes itself.
class Backdrop {
public:
    /// Where the front begins, in a frame's graphics from the back.
    struct Front {
        std::size_t place;
        std::size_t firstIndex;
    };

    /// Whether what is drawn from a front on hides all that lies behind it, as the sky and the ground of a picture
    /// that zooms do: a picture kept behind them would show nowhere.
    using Hides = std::function<bool(const Front&)>;

    /// Chooses from the frame's largest change whether to keep one, and behind what; `shown` is the frame, back to
    /// front. Nothing, when the frame is to be drawn without.
    std::optional<Front> Follow(const Change& largest, std::span<const Shown> shown, std::span<const Drawable> fromBack,
                                const Hides& hidesItsBack);
    /// Brings it up to the frame, drawing its back where that changed since it was last brought up.
    void Update(std::span<const Drawable> fromBack, std::span<const Shown> shown, std::span<const ShownPart> parts,
                Batcher& batcher, Color bare);
    void Forget();
    /// Whether one is kept, or chosen to be from the next frame.
    bool IsKept() const { return behind.has_value(); }

private:
    struct Behind {
        const void* graphic;
        std::uint32_t firstPart;
    };

    /// Whether the largest change is large enough to be worth a picture of its own.
    static bool IsLarge(const Change& change);
    /// Whether enough is drawn beneath the graphic at `place`.
    static bool IsDeepBehind(std::span<const Shown> shown, std::size_t place);
    /// While there is none, chooses one behind a graphic that has changed much for a few frames running.
    void Consider(const Change& largest, std::span<const Shown> shown, std::span<const Drawable> fromBack,
                  const Hides& hidesItsBack);
    void ShowBack(std::span<const Shown> shown, std::span<const ShownPart> parts);
    /// Draws its back in `within`, each square from what lies frontmost there.
    void Draw(const Rect& within, Batcher& batcher, Color bare);

    std::optional<Behind> behind;
    std::optional<Front> front;
    /// Frames since its graphic last changed much.
    int quiet = 0;
    /// The graphic that changed much in the last frames, and in how many running, while there is none behind.
    const void* candidate = nullptr;
    int chosen = 0;
    /// What the picture shows, or nothing when it is to be drawn whole.
    std::optional<std::vector<Shown>> kept;
    std::vector<ShownPart> keptParts;
    std::vector<Shown> back;
    std::vector<ShownPart> backParts;
    Vec2i size{0, 0};
    Damage damage;
    BoxLayers layers;
};

} // namespace velmora
