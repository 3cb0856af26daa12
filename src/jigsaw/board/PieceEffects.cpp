/*
 * Gives a loose piece its drop shadow and works out its lean while it is dragged. Both piece
 * components subscribe to the piece's events on creation, switch themselves off when it snaps to
 * the board or a cluster, and return to their starting state when it is reset. The shadow's colour
 * travels from the tween through the piece component to the mesh modifier, which bakes it into the
 * vertices.
 */
#include "jigsaw/board/PieceEffects.h"

#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"
#include "jigsaw/board/PuzzlePiece.h"
#include "jigsaw/board/PuzzlePieceInteraction.h"
#include "jigsaw/menus/TweenBase.h"

#include <algorithm>
#include <cstddef>

namespace velmora {

void ImageShadow::SetShadowColor(Color value)
{
    color = value;
    SetMeshDirty();
}

// Doubles the mesh, shadow first. A quad of 4 vertices and 6 indices becomes 8 and 12: the first
// six indices point at the shadow's vertices 0 to 3, the last six have 4 added and point at the
// graphic's own.
void ImageShadow::ModifyMesh(Mesh& mesh)
{
    // A clear shadow adds nothing, so the mesh keeps its single set of vertices.
    if (color.a <= 0) {
        return;
    }
    // The copy goes first, so that the graphic itself is drawn over it.
    const std::size_t count = mesh.vertices.size();
    std::vector<Vertex> vertices;
    vertices.reserve(count * 2);
    for (const auto& vertex : mesh.vertices) {
        auto shadow = vertex;
        shadow.position += offset;
        shadow.color = Color{color.r, color.g, color.b, color.a * vertex.color.a};
        vertices.push_back(shadow);
    }
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    std::vector<std::uint32_t> indices = mesh.indices;
    for (const auto index : mesh.indices) {
        indices.push_back(index + std::uint32_t(count));
    }
    mesh.vertices = std::move(vertices);
    mesh.indices = std::move(indices);
}

void PuzzlePieceShadow::OnCreate()
{
    puzzlePiece = Object().Get<PuzzlePiece>();
    if (!puzzlePiece) {
        SetEnabled(false);
    }
    // Read after the check above, so that a reset does not switch on a component that has no
    // piece.
    defaultState = IsEnabled();
    if (!IsEnabled()) {
        return;
    }
    shadowComponent = puzzlePiece->TargetRectTransform().GetOrAdd<ImageShadow>();
    shadowComponent->SetShadowColor({0, 0, 0, 0});
    colorTween = Object().Add<ColorTween>();
    colorTween->from = {0, 0, 0, 0};
    colorTween->to = shadowColor;
    colorTween->onColorUpdate.Add(this, &PuzzlePieceShadow::SetColor);
    puzzlePiece->onSnappedToPuzzleBoard.Add(this, &PuzzlePieceShadow::OnSnapped);
    puzzlePiece->onSnappedToPuzzleCluster.Add(this, &PuzzlePieceShadow::OnSnapped);
    puzzlePiece->onPuzzlePieceReset.Add(this, &PuzzlePieceShadow::OnReset);
}

void PuzzlePieceShadow::SetColor(Color value)
{
    if (shadowComponent) {
        shadowComponent->SetShadowColor(value);
    }
}

void PuzzlePieceShadow::OnSnapped(PuzzlePiece& /*piece*/, PuzzlePieceEventOrigin /*origin*/)
{
    SetColor({0, 0, 0, 0});
    SetEnabled(false);
}

// The tween is set to run forward again, so that the next play fades the shadow in.
void PuzzlePieceShadow::OnReset(PuzzlePiece& /*piece*/)
{
    SetEnabled(defaultState);
    if (colorTween) {
        colorTween->playbackDirection = PlaybackDirection::FORWARD;
    }
    SetColor({0, 0, 0, 0});
}

// A vertical pull turns the piece about x and a horizontal one about y, each capped by itself.
// With an angle of 20 and a speed of 10, a delta of (5, -20) gives -20 and -10 degrees.
glm::quat PuzzlePieceDragTilt::TiltFor(Vec2 delta, float maxTiltAngle, float maxTiltSpeed)
{
    if (maxTiltSpeed <= 0) {
        return {1, 0, 0, 0};
    }
    const float x = maxTiltAngle * std::clamp(delta.y / maxTiltSpeed, -1.0f, 1.0f);
    const float y = maxTiltAngle * std::clamp(-delta.x / maxTiltSpeed, -1.0f, 1.0f);
    return glm::quat(glm::radians(glm::vec3{x, y, 0}));
}

void PuzzlePieceDragTilt::OnCreate()
{
    interaction = Object().Get<PuzzlePieceInteraction>();
    puzzlePiece = Object().Get<PuzzlePiece>();
    if (!interaction || !puzzlePiece) {
        SetEnabled(false);
    }
    defaultState = IsEnabled();
    if (!IsEnabled()) {
        return;
    }
    const Vec2 screen = Screen::Size();
    maxTiltSpeed = tiltSpeed * std::max(screen.x, screen.y);
    interaction->onPieceDrag.Add(this, &PuzzlePieceDragTilt::OnDrag);
    puzzlePiece->onSnappedToPuzzleBoard.Add(this, &PuzzlePieceDragTilt::OnSnapped);
    puzzlePiece->onSnappedToPuzzleCluster.Add(this, &PuzzlePieceDragTilt::OnSnapped);
    puzzlePiece->onPuzzlePieceReset.Add(this, &PuzzlePieceDragTilt::OnReset);
}

void PuzzlePieceDragTilt::OnDrag(PointerEvent& event, PuzzlePiece& /*piece*/)
{
    // The subscription outlives a snap, so the enabled state is what holds the lean at zero for a
    // placed piece.
    if (IsEnabled()) {
        targetRotation = TiltFor(event.delta, maxTiltAngle, maxTiltSpeed);
    }
}

void PuzzlePieceDragTilt::OnSnapped(PuzzlePiece& /*piece*/, PuzzlePieceEventOrigin /*origin*/)
{
    Object().SetRotation(0);
    targetRotation = {1, 0, 0, 0};
    SetEnabled(false);
}

void PuzzlePieceDragTilt::OnReset(PuzzlePiece& /*piece*/)
{
    SetEnabled(defaultState);
}

} // namespace velmora
