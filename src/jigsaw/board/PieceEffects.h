#pragma once

#include "engine/Maths.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/PointerEvent.h"

#include <glm/gtc/quaternion.hpp>

namespace velmora {

class ColorTween;
class PuzzlePiece;
class PuzzlePieceInteraction;
enum class PuzzlePieceEventOrigin;

/// A copy of a graphic's mesh drawn behind it, moved by `offset` and in one colour.
class ImageShadow : public MeshModifier {
public:
    Vec2 offset{1, -1};

    Color ShadowColor() const { return color; }
    void SetShadowColor(Color value);
    void ModifyMesh(Mesh& mesh) override;

private:
    Color color{0, 0, 0, 0};
};

/// A drop shadow under a loose piece, which fades in through its colour tween and goes once the piece is placed.
/// Until something plays the tween it stays clear.
class PuzzlePieceShadow : public Component {
public:
    float shadowOffset = 10;
    /// Where the tween ends.
    Color shadowColor{0, 0, 0, 1};
    float referenceMaxTiltAngle = 60;

    Ref<ImageShadow> ShadowComponent() const { return shadowComponent; }
    Ref<ColorTween> Tween() const { return colorTween; }

protected:
    void OnCreate() override;

private:
    void OnSnapped(PuzzlePiece& piece, PuzzlePieceEventOrigin origin);
    void OnReset(PuzzlePiece& piece);
    void SetColor(Color value);

    Ref<PuzzlePiece> puzzlePiece;
    Ref<ImageShadow> shadowComponent;
    Ref<ColorTween> colorTween;
    bool defaultState = true;
};

/// Works out how far a dragged piece would lean, from how fast it is pulled. Nothing leans it yet; once the piece is
/// placed its object is set straight.
class PuzzlePieceDragTilt : public Component {
public:
    /// Degrees.
    float maxTiltAngle = 20;
    /// The share of the longer screen side that, moved in one step, gives the whole tilt.
    float tiltSpeed = 0.005f;

    glm::quat TargetRotation() const { return targetRotation; }
    float MaxTiltSpeed() const { return maxTiltSpeed; }
    /// The lean for one step of a drag, `delta` in screen units.
    static glm::quat TiltFor(Vec2 delta, float maxTiltAngle, float maxTiltSpeed);

protected:
    void OnCreate() override;

private:
    void OnDrag(PointerEvent& event, PuzzlePiece& piece);
    void OnSnapped(PuzzlePiece& piece, PuzzlePieceEventOrigin origin);
    void OnReset(PuzzlePiece& piece);

    Ref<PuzzlePieceInteraction> interaction;
    Ref<PuzzlePiece> puzzlePiece;
    glm::quat targetRotation{1, 0, 0, 0};
    float maxTiltSpeed = 0;
    bool defaultState = true;
};

} // namespace velmora
