#pragma once

#include "engine/animation/Tween.h"
#include "engine/events/Event.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RawImage.h"
#include "jigsaw/generation/PuzzleData.h"
#include "jigsaw/services/SavedGameData.h"

#include <memory>
#include <vector>

namespace velmora {

class Puzzle;
class PuzzlePiece;

/// Whether a change came from setting up or loading a board, or from play.
enum class PuzzlePieceEventOrigin { SaveFile, Player };

/// Writes where its piece lies in its mask texture into the image's second texture coordinates, and a colour factor
/// into the third.
class PuzzlePieceMeshEffect : public MeshModifier {
public:
    /// Scales the piece's bevel: placed pieces lose it, so that a finished picture shows no joints.
    Color colorMultiplier{0, 0, 0, 0};

    const Rect& MaskRect() const { return maskRect; }
    void SetMaskRect(Rect rect);
    void SetColorIntensity(float value);
    void ModifyMesh(Mesh& mesh) override;

private:
    Rect maskRect;
    bool hasRect = false;
};

/// The picture of a piece. Only its outline catches pointers, so that a tab does not hide the piece beside it.
class PuzzlePieceImage : public RawImage {
public:
    /// The outline, where the piece's cell runs from 0,0 to 1,1, and the object that is the cell.
    void SetOutline(std::vector<Vec2> points, Ref<SceneObject> cellObject);
    bool Covers(Vec2 localPoint) const override;

private:
    std::vector<Vec2> outline;
    Ref<SceneObject> cell;
};

/// Draws a piece: a rectangle of the picture, cut out by its part of a mask texture.
class PuzzlePieceRenderer : public Component {
public:
    /// Per cent by which the image is larger than the outline.
    float padding = 1;
    Ref<PuzzlePieceImage> target;

    PuzzlePieceMeshEffect& TargetMeshEffect() const { return *meshEffect; }
    SceneObject& TargetRectTransform() const { return target->Object(); }

    void SetMaterial(MaterialPtr material);
    /// The material of a loose piece, and the same without the bevel for when the piece is placed.
    void SetMaterials(MaterialPtr loose, MaterialPtr placed);
    /// Placed pieces lose their bevel, so that a finished picture shows no joints. Their material then reads nothing
    /// for it, which matters on a board of placed pieces that is drawn anew under a dragged one.
    void ShowBevel(bool shown);
    void ConfigureTexture(TexturePtr puzzleTexture, Rect textureRect, Rect maskRect);
    /// The outline's bounds, where the cell runs from 0,0 to 1,1.
    void UpdatePivotPoint(Vec2 anchorMin, Vec2 anchorMax);
    void SetSize(float size);

protected:
    void OnCreate() override;
    Rect Enlarged(Rect rect) const;

private:
    Ref<PuzzlePieceMeshEffect> meshEffect;
    MaterialPtr looseMaterial;
    MaterialPtr placedMaterial;
    bool bevelShown = true;
};

/// Pieces joined off the board. They keep their places relative to each other.
class PuzzlePieceCluster {
public:
    explicit PuzzlePieceCluster(Puzzle& puzzle) : puzzle(&puzzle) {}

    /// The highest row, the highest column, the lowest row, the lowest column; the first to get there keeps it.
    Ref<PuzzlePiece> Top, Right, Bottom, Left;
    /// In the order in which they joined.
    std::vector<Ref<PuzzlePiece>> puzzlePieces;

    Puzzle& GetPuzzle() const { return *puzzle; }
    void AddPuzzlePiece(PuzzlePiece& piece);
    /// The world bounds of the members' cells.
    Vec2 Min() const;
    Vec2 Max() const;

private:
    Puzzle* puzzle;
};

using ClusterPtr = std::shared_ptr<PuzzlePieceCluster>;

/// One piece on the screen: its cell, where it is, whether it is turned, and the cluster it belongs to.
class PuzzlePiece : public PuzzlePieceRenderer {
public:
    Ref<SceneObject> rotationParent;
    Vec4 highlightEffectStrength{30, 30, 30, 30};
    float highlightEffectSize = 2.5f;
    /// A dragged piece or cluster stays inside this world rectangle.
    Rect positionRestrictionWorldRect{-1e6f, -1e6f, 2e6f, 2e6f};

    Event<PuzzlePiece&, PuzzlePieceEventOrigin> onSnappedToPuzzleBoard;
    Event<PuzzlePiece&, PuzzlePieceEventOrigin> onSnappedToPuzzleCluster;
    Event<PuzzlePiece&, PuzzlePieceEventOrigin> onRotated;
    Event<PuzzlePiece&> onPuzzlePieceReset;

    const ClusterPtr& Cluster() const { return cluster; }
    const Polygon& GetPolygon() const { return polygon; }
    Vec2i Location() const { return polygon.location; }
    PuzzlePieceState State() const { return state; }
    void SetState(PuzzlePieceState value) { state = value; }
    PuzzlePieceDirection Direction() const { return direction; }
    Puzzle& GetPuzzle() const { return *puzzle; }
    bool HasPuzzle() const { return puzzle != nullptr; }

    void SetPuzzleObject(Puzzle& board);
    void SetPolygonData(const Polygon& value);
    void SetRestrictionWorldRect(Rect rect) { positionRestrictionWorldRect = rect; }

    /// World positions. Without `ignoreRestriction` the piece, or its cluster, stays inside its rectangle.
    void MoveTo(Vec2 newPos, bool ignoreRestriction);
    void Move(Vec2 offset, bool ignoreRestriction);
    /// The middle of its own cell, in the world.
    Vec2 CellCentre() const;
    /// Where the piece comes to rest once the join or snap that is moving it ends, in the world.
    Vec2 RestingPosition() const;

    /// With `callback`, the player hears and feels it.
    void SnapToBoard(PuzzlePieceEventOrigin eventOrigin, bool callback);
    /// The piece, and all of its cluster, go to their cells.
    void TrySnapClusterToBoard();
    /// Lines the piece, and its cluster, up with `target`, and merges their clusters.
    void ConnectTo(PuzzlePiece& target);
    void JoinCluster(ClusterPtr joined, PuzzlePieceEventOrigin eventOrigin);
    /// Its cluster's members, or itself alone.
    std::vector<Ref<PuzzlePiece>> GetClusterPieces();
    void ClearClusterReference() { cluster.reset(); }

    void RotateTo(PuzzlePieceDirection value, bool forceRotation, PuzzlePieceEventOrigin eventOrigin);
    /// For reuse by the next puzzle.
    void ResetToDefault();
    /// The tray calls this as a piece comes and goes; pieces cast no shadow.
    void ActiveShadow(bool /*active*/) {}
    /// The picture fades away in half a second.
    void FadeOut();

private:
    void Feedback(bool withClick) const;
    /// Moves to a point of the board's own space, so that the board may zoom or scroll meanwhile.
    Tween GlideTo(Vec2 boardPoint, float seconds);
    /// Ends a join's glide at its end, so that a drag moves the piece from where it belongs.
    void FinishGlide() const;

    Puzzle* puzzle = nullptr;
    ClusterPtr cluster;
    Polygon polygon;
    PuzzlePieceState state = PuzzlePieceState::None;
    PuzzlePieceDirection direction = PuzzlePieceDirection::Up;
    Tween glide;
    Vec2 glideTarget{0, 0};
};

} // namespace velmora
