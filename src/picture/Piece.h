#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace velmora {

class HScrollController;
class Image;

/// A piece of a picture level: it waits in the strip, follows the pointer once lifted, and snaps onto a free goal
/// post of its kind, or glides back to its place.
class Piece : public Component, public PointerDownHandler {
public:
    /// A lifted piece rides this far above the pointer, in reference pixels, so that the finger does not hide it.
    static constexpr float RideAbovePointer = 300;
    /// The share of the way to the pointer that it covers in a second, roughly.
    static constexpr float FollowRate = 10;
    static constexpr float GrowTime = 0.2f;
    static constexpr float ShrinkTime = 0.3f;
    static constexpr float StripScale = 0.85f;

    Ref<HScrollController> controller;
    Ref<Image> pieceImg;
    /// The image's size in the strip.
    Vec2 startSize{0, 0};
    /// The goal post that it was made for.
    int id = 0;
    /// Its place among the strip's pieces.
    int firstIndex = 0;
    /// Where it rests in the strip, in the strip content's space.
    Vec2 firstPos{0, 0};
    bool canBeDragged = false;
    bool isDragging = false;
    bool isDone = false;

    void Init(HScrollController& strip);
    void InitState(Vec2 position, int index);
    void ActivePieceDrag(bool isActive);
    void ReturnPieceToScroll();
    /// Stops following the pointer, without returning.
    void StopDragging() { isDragging = false; }

    void OnPointerDown(PointerEvent& event) override;

protected:
    void Update() override;
};

} // namespace velmora
