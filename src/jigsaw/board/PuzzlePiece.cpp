/*
 * Draws a jigsaw piece, tests whether a point lies on it, and moves it, alone or with the cluster
 * it has joined. The renderer feeds the image its texture and materials, and a mesh effect carries
 * the mask rectangle and bevel strength to the material in the spare UV channels. Drags are
 * clamped and land at once, while joins and snaps by the player glide. State and events change
 * before a glide ends, so code that needs a settled place asks for the resting position. A piece
 * must be given its board before it is moved or snapped.
 */
#include "jigsaw/board/PuzzlePiece.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "jigsaw/board/PieceFeedback.h"
#include "jigsaw/board/Puzzle.h"
#include "platform/Log.h"

#include <fmt/core.h>

#include <cmath>
#include <memory>

namespace velmora {
namespace {

constexpr float JoinTime = 0.1f;
constexpr float SnapTime = 0.2f;
constexpr float FadeOutTime = 0.5f;

} // namespace

void PuzzlePieceMeshEffect::SetMaskRect(Rect rect)
{
    maskRect = rect;
    hasRect = true;
    SetMeshDirty();
}

void PuzzlePieceMeshEffect::SetColorIntensity(float value)
{
    colorMultiplier = {value, value, value, value};
    SetMeshDirty();
}

// Works only on a mesh whose first four vertices run min, min x with max y, max, max x with min y.
// Until a mask rectangle has been set, the mesh is left as it is.
void PuzzlePieceMeshEffect::ModifyMesh(Mesh& mesh)
{
    if (!hasRect || mesh.vertices.size() < 4) {
        return;
    }
    const Rect& r = maskRect;
    const Vec2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) {
        mesh.vertices[i].uv1 = {corners[i].x, corners[i].y, 0, 0};
        mesh.vertices[i].uv2 = {colorMultiplier.r, colorMultiplier.g, colorMultiplier.b, colorMultiplier.a};
    }
}

void PuzzlePieceImage::SetOutline(std::vector<Vec2> points, Ref<SceneObject> cellObject)
{
    outline = std::move(points);
    cell = std::move(cellObject);
}

// The outline is in fractions of the cell, so the point goes through world space into the cell and
// is shifted by half: the cell's centre becomes (0.5, 0.5). With fewer than three points or no
// cell, the image's own test decides.
bool PuzzlePieceImage::Covers(Vec2 localPoint) const
{
    if (outline.size() < 3 || !cell) {
        return RawImage::Covers(localPoint);
    }
    const Vec2 inCell = cell->ToLocal(Object().ToWorld(localPoint)) / cell->Size() + Vec2(0.5f, 0.5f);
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[j];
        // Each edge crossed to the right of the point flips the answer, so an odd count means
        // inside. The first test also rules out level edges, which would divide by zero.
        if ((a.y > inCell.y) != (b.y > inCell.y) && inCell.x < (b.x - a.x) * (inCell.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

void PuzzlePieceRenderer::OnCreate()
{
    if (!target) {
        target = Object().GetOrAdd<PuzzlePieceImage>();
    }
    meshEffect = target->Object().GetOrAdd<PuzzlePieceMeshEffect>();
}

void PuzzlePieceRenderer::SetMaterial(MaterialPtr material)
{
    SetMaterials(material, material);
}

// Both are kept, so that ShowBevel can switch between them later without the caller.
void PuzzlePieceRenderer::SetMaterials(MaterialPtr loose, MaterialPtr placed)
{
    looseMaterial = std::move(loose);
    placedMaterial = std::move(placed);
    target->SetMaterial(bevelShown ? looseMaterial : placedMaterial);
}

void PuzzlePieceRenderer::ShowBevel(bool shown)
{
    bevelShown = shown;
    meshEffect->SetColorIntensity(shown ? 1 : 0);
    target->SetMaterial(shown ? looseMaterial : placedMaterial);
}

// Grows the rectangle about its centre by `padding` percent. With a padding of 50, x 0 and width
// 100 become x -25 and width 150.
Rect PuzzlePieceRenderer::Enlarged(Rect rect) const
{
    const float f = 1 + padding * 0.01f;
    return {rect.x + rect.width / 2 - rect.width * f / 2, rect.y + rect.height / 2 - rect.height * f / 2,
            rect.width * f, rect.height * f};
}

void PuzzlePieceRenderer::ConfigureTexture(TexturePtr puzzleTexture, Rect textureRect, Rect maskRect)
{
    target->SetTexture(std::move(puzzleTexture));
    target->SetUvRect(textureRect);
    // Enlarged by the same factor as the image's box in UpdatePivotPoint, so mask and quad stay
    // matched.
    meshEffect->SetMaskRect(Enlarged(maskRect));
}

void PuzzlePieceRenderer::UpdatePivotPoint(Vec2 anchorMin, Vec2 anchorMax)
{
    const Rect box = Enlarged(Rect::Between(anchorMin, anchorMax));
    target->Object().SetAnchors(box.Min(), box.Max()).SetAnchoredPosition({0, 0}).SetSizeDelta({0, 0});
}

void PuzzlePieceRenderer::SetSize(float size)
{
    Object().SetSize({size, size});
}

// Keeps the outermost pieces by cell, not by position; on a tie the earlier piece stays. After
// cells (2, 3) and (4, 3), Top is still the first and Right is the second.
void PuzzlePieceCluster::AddPuzzlePiece(PuzzlePiece& piece)
{
    puzzlePieces.emplace_back(&piece);
    const Vec2i at = piece.Location();
    if (!Top || Top->Location().y < at.y) {
        Top = &piece;
    }
    if (!Bottom || at.y < Bottom->Location().y) {
        Bottom = &piece;
    }
    if (!Right || Right->Location().x < at.x) {
        Right = &piece;
    }
    if (!Left || at.x < Left->Location().x) {
        Left = &piece;
    }
}

// Needs at least one member. It reads current positions, so a member in mid-glide would give a
// wrong box; Move finishes the glides first.
Vec2 PuzzlePieceCluster::Min() const
{
    const Vec2 half = puzzle->HalfPuzzlePieceWorldSize();
    return Vec2{Left->Object().WorldPosition().x, Bottom->Object().WorldPosition().y} - half;
}

Vec2 PuzzlePieceCluster::Max() const
{
    const Vec2 half = puzzle->HalfPuzzlePieceWorldSize();
    return Vec2{Right->Object().WorldPosition().x, Top->Object().WorldPosition().y} + half;
}

void PuzzlePiece::SetPuzzleObject(Puzzle& board)
{
    puzzle = &board;
}

void PuzzlePiece::SetPolygonData(const Polygon& value)
{
    polygon = value;
    Object().SetName(fmt::format("PuzzlePiece: {}:{}", polygon.location.x, polygon.location.y));
}

// In world space. With the board's min at (-300, -200) and pieces of 100, cell (2, 1) gives (-50,
// -50).
Vec2 PuzzlePiece::CellCentre() const
{
    const Rect board = puzzle->PuzzleBoardWorldRect();
    return board.Min() + puzzle->HalfPuzzlePieceWorldSize() + Vec2(polygon.location) * puzzle->PuzzlePieceWorldSize();
}

// Where a glide will end, or the present place if none is playing.
Vec2 PuzzlePiece::RestingPosition() const
{
    return glide.IsPlaying() ? puzzle->Object().ToWorld(glideTarget) : Object().WorldPosition();
}

// Replaces whatever tween is running on the piece. The target is kept in board space, and the
// start is read only when the tween begins.
Tween PuzzlePiece::GlideTo(Vec2 boardPoint, float seconds)
{
    KillTweens(Object());
    glideTarget = boardPoint;
    const auto from = std::make_shared<Vec2>();
    // The end is found afresh at each step: a zoom or a scroll moves the board, and with it where the piece belongs.
    glide = TweenProgress(
        Object(), seconds,
        [this, from](float t) {
            const Vec2 to = Object().Parent()->ToLocal(puzzle->Object().ToWorld(glideTarget));
            Object().SetLocalPosition(t == 1 ? to : Lerp(*from, to, t));
        },
        [this, from] { *from = Object().LocalPosition(); });
    return glide.Eased(Ease::Linear);
}

void PuzzlePiece::FinishGlide() const
{
    glide.Complete();
}

void PuzzlePiece::MoveTo(Vec2 newPos, bool ignoreRestriction)
{
    Move(newPos - RestingPosition(), ignoreRestriction);
}

// A drag passes false: the offset is clamped and applied at once. A join passes true: there is no
// clamping, and cluster members glide.
void PuzzlePiece::Move(Vec2 offset, bool ignoreRestriction)
{
    if (!ignoreRestriction) {
        for (const auto& member : GetClusterPieces()) {
            member->FinishGlide();
        }
        const Vec2 half = puzzle->HalfPuzzlePieceWorldSize();
        const Vec2 min = cluster ? cluster->Min() : Object().WorldPosition() - half;
        const Vec2 max = cluster ? cluster->Max() : Object().WorldPosition() + half;
        const Rect& limit = positionRestrictionWorldRect;
        for (int axis = 0; axis < 2; ++axis) {
            const float low = limit.Min()[axis];
            const float high = limit.Max()[axis];
            if (low > offset[axis] + min[axis]) {
                // With a low limit of 0, a min of 40 and an offset of -60, the edge would land at
                // -20, so the offset becomes -40.
                offset[axis] = low - min[axis];
            } else if (offset[axis] + max[axis] > high) {
                offset[axis] = high - max[axis];
            }
        }
    }
    if (!cluster) {
        // The unclamped path has not finished the glide yet, and MoveTo measures its offset from
        // the glide's end.
        FinishGlide();
        Object().SetWorldPosition(Object().WorldPosition() + offset);
        if (ignoreRestriction) {
            PieceFeedback::Click();
            PieceFeedback::Star(Object().WorldPosition());
            PieceFeedback::Haptic();
        }
        return;
    }
    for (const auto& member : cluster->puzzlePieces) {
        // Measured from where each member is heading, so that joins made in one frame add up.
        const Vec2 to = member->RestingPosition() + offset;
        if (!ignoreRestriction) {
            member->Object().SetWorldPosition(to);
            continue;
        }
        member->GlideTo(puzzle->Object().ToLocal(to), JoinTime).OnComplete(this, [this] {
            PieceFeedback::Star(Object().WorldPosition());
            PieceFeedback::Haptic();
        });
    }
}

// For the player the piece glides, yet the state and event come at once, so listeners may see it
// still on its way. `callback` matters only on that path.
void PuzzlePiece::SnapToBoard(PuzzlePieceEventOrigin eventOrigin, bool callback)
{
    state = PuzzlePieceState::Board;
    ShowBevel(false);
    if (eventOrigin == PuzzlePieceEventOrigin::Player) {
        GlideTo(puzzle->Object().ToLocal(CellCentre()), SnapTime).OnComplete(this, [this, callback] {
            // Left until the glide ends, so the piece doesn't drop behind the loose ones while it
            // is still moving.
            Object().SetSiblingIndex(puzzle->firstPieceIndex);
            PieceFeedback::Star(Object().WorldPosition());
            if (callback) {
                Feedback(true);
            }
        });
    } else {
        KillTweens(Object());
        Object().SetWorldPosition(CellCentre());
        Object().SetSiblingIndex(puzzle->firstPieceIndex);
    }
    onSnappedToPuzzleBoard(*this, eventOrigin);
}

void PuzzlePiece::Feedback(bool withClick) const
{
    if (withClick) {
        PieceFeedback::Click();
    }
    PieceFeedback::CheckInternet();
    PieceFeedback::Haptic();
}

void PuzzlePiece::TrySnapClusterToBoard()
{
    if (!cluster) {
        SnapToBoard(PuzzlePieceEventOrigin::Player, true);
        return;
    }
    const ClusterPtr held = cluster;
    bool first = true;
    for (const auto& member : held->puzzlePieces) {
        // Only the first member gets true, so a whole cluster clicks once.
        member->SnapToBoard(PuzzlePieceEventOrigin::Player, std::exchange(first, false));
    }
    puzzle->ClearCluster(*held);
}

void PuzzlePiece::ConnectTo(PuzzlePiece& other)
{
    Log::Error("Dung vi tri voi piece khac");
    const ClusterPtr own = cluster;
    const ClusterPtr theirs = other.cluster;
    const Vec2 place =
        other.RestingPosition() + puzzle->PuzzlePieceWorldSize() * Vec2(polygon.location - other.polygon.location);
    // Done before any cluster changes, so only this piece's own group moves and the other's stays
    // put. If the other rests at (500, 300) in cell (2, 2), a piece of cell (3, 2) and size 100
    // goes to (600, 300).
    MoveTo(place, true);
    if (own && theirs) {
        // Copied, because the cluster is cleared before its members join the other one.
        const auto members = own->puzzlePieces;
        puzzle->ClearCluster(*own);
        for (const auto& member : members) {
            member->JoinCluster(theirs, PuzzlePieceEventOrigin::Player);
        }
    } else if (theirs) {
        JoinCluster(theirs, PuzzlePieceEventOrigin::Player);
    } else if (own) {
        other.JoinCluster(own, PuzzlePieceEventOrigin::Player);
    } else {
        const ClusterPtr made = puzzle->CreateCluster();
        JoinCluster(made, PuzzlePieceEventOrigin::Player);
        other.JoinCluster(made, PuzzlePieceEventOrigin::Player);
    }
}

// Doesn't take the piece out of an earlier cluster; ConnectTo clears that first.
void PuzzlePiece::JoinCluster(ClusterPtr joined, PuzzlePieceEventOrigin eventOrigin)
{
    cluster = std::move(joined);
    cluster->AddPuzzlePiece(*this);
    onSnappedToPuzzleCluster(*this, eventOrigin);
}

// Returns a copy; a piece without a cluster counts as a group of one.
std::vector<Ref<PuzzlePiece>> PuzzlePiece::GetClusterPieces()
{
    if (cluster) {
        return cluster->puzzlePieces;
    }
    return {Ref<PuzzlePiece>(this)};
}

void PuzzlePiece::RotateTo(PuzzlePieceDirection value, bool forceRotation, PuzzlePieceEventOrigin eventOrigin)
{
    if (!forceRotation && !(puzzle && puzzle->piecesRotationEnabled)) {
        return;
    }
    direction = value;
    onRotated(*this, eventOrigin);
    if (rotationParent) {
        // Directions 0 to 3 turn by 0, 90, 180 and 270 degrees; any other value is treated as 3.
        const int quarter = int(value) >= 0 && int(value) <= 3 ? int(value) : 3;
        rotationParent->SetRotation(90.0f * float(quarter));
    }
}

void PuzzlePiece::FadeOut()
{
    TweenAlpha(*target, 0, FadeOutTime);
}

void PuzzlePiece::ResetToDefault()
{
    // Forced, so the piece turns upright even where the board has rotation switched off.
    RotateTo(PuzzlePieceDirection::Up, true, PuzzlePieceEventOrigin::SaveFile);
    state = PuzzlePieceState::None;
    ShowBevel(true);
    onPuzzlePieceReset(*this);
}

} // namespace velmora
