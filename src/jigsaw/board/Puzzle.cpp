/*
 * Runs the jigsaw board from a puzzle's data to a savable game. Setting up starts a job that
 * shapes the pieces, and a routine waits for it, draws the masks, fills the pieces from a pool,
 * puts back a saved board and then announces that the puzzle is ready. From then on a check of a
 * moved piece decides whether it snaps to the board, joins its loose neighbours or stays where it
 * is. Clusters are owned by the board's list and shared with their pieces. Clearing returns the
 * pieces to the pool, so the next puzzle creates only those it lacks.
 */
#include "jigsaw/board/Puzzle.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "jigsaw/board/MaskBlur.h"
#include "jigsaw/board/PuzzlePieceAnimation.h"
#include "jigsaw/board/PuzzlePieceInteraction.h"
#include "jigsaw/board/SavedBoard.h"
#include "jigsaw/generation/JigsawSettings.h"
#include "jigsaw/generation/PuzzleMeshDataJob.h"
#include "jigsaw/menus/GameplayMenuController.h"
#include "jigsaw/menus/TweenBase.h"
#include "platform/Log.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

namespace S = JigsawSettings::PuzzleSettings;

constexpr float RippleRadius = 9;
constexpr float RippleSpeed = 10;
constexpr float SnapPopScale = 1.08f;
// The curve peaks at 0.35 of this time, about 0.084 seconds in, and spends the rest settling.
constexpr float SnapPopTime = 0.24f;
/// How far from the board a saved piece may lie, in boards.
constexpr float FarthestLoad = 4;

// The side of a cell in the mesh, where the bare cell is 1 and the padding lies on both sides: a
// padding of 0.25 would give 1.5.
float PaddedCell()
{
    return 2 * S::PuzzlePiecePaddingSize + 1;
}

/// A little lift and settle, which the ring after a snap plays on each piece it passes.
AnimationCurve PopCurve()
{
    AnimationCurve curve;
    curve.keys = {{0, 0, 0, 4}, {0.35f, 1, 0, 0}, {1, 0, -1.5f, 0}};
    return curve;
}

} // namespace

// The largest centred part of the picture that has the board's shape, in shares of the picture. A
// 4 by 4 board on a 1600 by 800 picture has c = 1 and d = 2, which gives {0.25, 0, 0.5, 1}: the
// sides are cut. On 800 by 1600 the top and bottom go instead, with {0, 0.25, 1, 0.5}.
Rect GetTextureRect(int columns, int rows, Vec2i pictureSize)
{
    const float c = float(columns) / float(rows);
    const float d = float(pictureSize.x) / float(pictureSize.y);
    if (c < d) {
        return {(1 - c / d) / 2, 0, c / d, 1};
    }
    return {0, (1 - d / c) / 2, 1, d / c};
}

// Nearest cell rather than the one below, so 1.9 gives 2. A half goes to the even cell, as 2.5 to
// 2.
int RoundToCell(float cells)
{
    return int(std::nearbyint(cells));
}

// Three levels: the root carries the position and the input, its child turns and pops, and the
// innermost draws the picture. The pop scales the middle object, so the root keeps its own scale
// while its place is measured.
Ref<PuzzlePiece> BuildPuzzlePiece(SceneObject& parent)
{
    auto& root = parent.AddChild("PuzzlePiece");
    auto& rotation = root.AddChild("rotationParent").Stretch();
    auto& image = rotation.AddChild("target");
    const auto piece = root.Add<PuzzlePiece>();
    piece->rotationParent = rotation;
    piece->target = image.Add<PuzzlePieceImage>();
    piece->target->raycastTarget = true;
    image.Add<PuzzlePieceMeshEffect>();
    root.Add<EventTrigger>();
    root.Add<PuzzlePieceInteraction>();

    // Each kind of snap has a tween and an animation of its own, told apart by the type when the
    // ring passes.
    for (const auto type :
         {PuzzlePieceAnimationType::SnappedToBoardAnimation, PuzzlePieceAnimationType::SnappedToClusterAnimation}) {
        const auto pop = rotation.Add<ScaleTween>();
        pop->to = Vec2(SnapPopScale, SnapPopScale);
        pop->curve = PopCurve();
        pop->playbackTime = SnapPopTime;
        const auto animation = root.Add<PuzzlePieceAnimation>();
        animation->pieceAnimationType = type;
        animation->animations = {pop};
        if (type == PuzzlePieceAnimationType::SnappedToClusterAnimation) {
            break;
        }
    }
    return piece;
}

void Puzzle::OnCreate()
{
    puzzleMeshMaterial = Material::Create("Unlit/Color");
    if (!puzzlePieceTemplate) {
        puzzlePieceTemplate = BuildPuzzlePiece;
    }
}

void Puzzle::OnDestroy()
{
    FinishJob();
}

Rect Puzzle::PuzzleBoardWorldRect() const
{
    return Object().WorldRect();
}

// The width of one cell in world units, or 0 before any puzzle data is set.
float Puzzle::PuzzlePieceWorldSize() const
{
    return puzzleData ? PuzzleBoardWorldRect().width / float(puzzleData->columns) : 0;
}

Vec2 Puzzle::HalfPuzzlePieceWorldSize() const
{
    const float half = PuzzlePieceWorldSize() / 2;
    return {half, half};
}

// Only starts the work: the pieces are in place when onPuzzleInitialized is called, some frames
// later. Data without polygons is refused here, since the later steps read a first piece and
// divide by the columns and rows.
void Puzzle::Initialize(const PuzzleDataPackage& package, std::optional<SavedGameData> saved, float puzzlePieceSize)
{
    if (isActive) {
        Clear();
    }
    // A setup that is still under way has not made the board active, so Clear was not called for
    // it. Its job and its routine are ended here before new data replaces what they read.
    FinishJob();
    textureToPuzzleRoutine.Stop();
    initStart = std::chrono::steady_clock::now();

    savedGameData = std::move(saved);
    puzzleTexture = package.puzzleTexture;
    puzzleData = package.puzzleData;
    if (!puzzleData || puzzleData->polygons.empty()) {
        Log::Error("A jigsaw without pieces cannot be set up");
        return;
    }
    puzzleTextureRect =
        puzzleTexture ? GetTextureRect(puzzleData->columns, puzzleData->rows, puzzleTexture->Size()) : WholeTexture;

    puzzlePieceRectSize = puzzlePieceSize;
    Object().SetSize({float(puzzleData->columns) * puzzlePieceSize, float(puzzleData->rows) * puzzlePieceSize});
    onPuzzleSizeUpdated();

    textureToPuzzleJob = std::make_shared<PuzzleMeshDataJob>();
    textureToPuzzleJob->maxPointsPerEdge = S::PointsPerEdge;
    textureToPuzzleJob->Init(*puzzleData, S::PuzzlePiecePaddingSize);
    jobHandle = PuzzleMeshDataJob::Schedule(textureToPuzzleJob);
    textureToPuzzleRoutine = StartRoutine(JobToPuzzleRoutine());
}

// The job has to be complete before it is disposed of, as a worker may still be using its data. A
// second call finds an empty handle and no job, and does nothing more.
void Puzzle::FinishJob()
{
    jobHandle.Complete();
    jobHandle = {};
    if (textureToPuzzleJob) {
        textureToPuzzleJob->Dispose();
        textureToPuzzleJob.reset();
    }
}

Routine Puzzle::JobToPuzzleRoutine()
{
    // The wait holds its own copy of the handle, so it does not depend on the member, which
    // FinishJob empties.
    co_await WaitUntil([job = jobHandle] { return job.IsDone(); });
    jobHandle.Complete();
    // Pieces are made first, since the masks' edge effect is read from them.
    const std::size_t pooled = allPuzzlePieces.size();
    // Only the shortage is created. With 24 pieces in the pool and 36 needed, 12 are made and
    // `pooled` stays 24; with 24 needed and 36 there, none are, and the other 12 stay inactive.
    while (allPuzzlePieces.size() < puzzleData->polygons.size()) {
        allPuzzlePieces.push_back(Instantiate(puzzlePieceTemplate, Object()));
    }
    GenerateMaskFromMesh();
    GeneratePuzzlePieces(pooled);
    if (shuffleOnInitialized) {
        // Equal keys keep their order.
        std::vector<std::pair<float, std::size_t>> keyed;
        // Each piece gets a random key and the pairs are sorted by it. From here on a piece's
        // index no longer tells its cell, so later code goes by Location.
        for (std::size_t i = 0; i < puzzlePieces.size(); ++i) {
            keyed.emplace_back(Random::Shared().Value(), i);
        }
        std::ranges::sort(keyed);
        const auto before = puzzlePieces;
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            puzzlePieces[i] = before[keyed[i].second];
        }
    }
    if (savedGameData) {
        ApplySavedGameData();
    }
    // Comes after the saved game, so that pieces already brought into play keep their saved
    // direction and just the untouched ones are turned.
    if (piecesRotationEnabled) {
        for (const auto& piece : puzzlePieces) {
            if (piece->State() == PuzzlePieceState::None) {
                piece->RotateTo(PuzzlePieceDirection(Random::Shared().Range(0, 4)), false,
                                PuzzlePieceEventOrigin::SaveFile);
            }
        }
    }
    // The job's results were needed until the pieces were filled, and nothing below reads them.
    FinishJob();
    // The old value is kept before the flag is set, so that listeners can tell a first setup from
    // a later one.
    const bool reinitialized = initialized;
    isActive = initialized = true;
    onPuzzleInitialized(reinitialized);
    if (debugInitTime) {
        Log::Info("Generated puzzle texture from data in {} ms",
                  (std::chrono::steady_clock::now() - initStart) / std::chrono::milliseconds(1));
    }
    if (const auto controller = GameplayMenuController::Instance()) {
        controller->ShufflePieces();
    }
}

void Puzzle::GenerateMaskFromMesh()
{
    const PuzzleData& data = *puzzleData;
    const Vec2i perTexture = S::MaxMaskTextureSize / S::PuzzlePiecePixelResolution;
    // Rounds up. If a mask held 8 cells a side, a board of 12 by 10 would need (12 + 7) / 8 = 2 by
    // (10 + 7) / 8 = 2 masks.
    maxTextures = {(data.columns + perTexture.x - 1) / perTexture.x, (data.rows + perTexture.y - 1) / perTexture.y};
    totalTextureSize = Vec2i(data.columns, data.rows) * S::PuzzlePiecePixelResolution;

    const PuzzleMeshDataJob& job = *textureToPuzzleJob;
    std::chrono::steady_clock::duration meshTime{};
    std::size_t vertices = 0;
    const Vec2 meshSize = textureToPuzzleJob->MeshSize();
    // A worker first touches the memory that the masks are read back into, while the outlines are drawn.
    const auto pixels = std::make_shared<std::vector<std::uint8_t>>();
    const Vec2i largest = glm::min(S::MaxMaskTextureSize, totalTextureSize);
    const Job pixelsReady =
        Jobs::Run([pixels, largest] { pixels->resize(std::size_t(largest.x) * std::size_t(largest.y)); });
    // Any board has a first piece at this point: Initialize refuses empty data, and the routine
    // has filled the pool.
    const PuzzlePiece& model = *allPuzzlePieces.front();
    // The edge effect keeps its size on the screen: more columns make smaller cells, so it covers more of each.
    const float e = model.highlightEffectSize * float(data.columns) * 0.25f / 100;
    // The strength falls as the cells shrink: the factor is 1 at 8 columns and 0.5 at 32.
    const float k = std::sqrt(8.0f / float(data.columns));
    const Vec4 strength = model.highlightEffectStrength / 100.0f * k;
    const float s = PaddedCell();

    for (int ty = 0; ty < maxTextures.y; ++ty) {
        for (int tx = 0; tx < maxTextures.x; ++tx) {
            // The window is in mesh units and the size below in pixels, both cut off at the
            // board's end. They cover the same cells, so a narrower last mask keeps the same
            // pixels to a cell.
            const Vec2 nearCorner = glm::min(s * Vec2(perTexture * Vec2i(tx, ty)), meshSize);
            const Vec2 farCorner = glm::min(s * Vec2(perTexture * Vec2i(tx + 1, ty + 1)), meshSize);
            const Vec2i fromPixel =
                glm::min(S::PuzzlePiecePixelResolution * perTexture * Vec2i(tx, ty), totalTextureSize);
            const Vec2i toPixel =
                glm::min(S::PuzzlePiecePixelResolution * perTexture * Vec2i(tx + 1, ty + 1), totalTextureSize);
            const Vec2i size = toPixel - fromPixel;
            const Rect window = Rect::Between(nearCorner, farCorner);
            // The pieces of other masks would fall outside this one.
            const Vec2i firstCell = perTexture * Vec2i(tx, ty);
            const auto meshStart = std::chrono::steady_clock::now();
            const Mesh mesh = job.GetMesh(firstCell, firstCell + perTexture);
            meshTime += std::chrono::steady_clock::now() - meshStart;
            vertices += mesh.vertices.size();
            auto mask = RenderTexture::Create(size, Texture::Format::OneChannel);
            // The pieces do not overlap, and the mask starts clear: without blending, the rasteriser need not read
            // what it writes over.
            mask->Draw(mesh, window, puzzleMeshMaterial.get(), nullptr, false);
            // Masks and both lists of materials grow together, row by row, so one index serves all
            // three when the pieces pick theirs.
            masks.push_back(mask);
            const auto material = Material::Create("JigsawPuzzle/Default");
            material->SetTexture("_MaskTex", mask);
            // One cell's share of the mask is s / window.width, so the effect is e / 8 on a mask
            // eight cells wide and e / 4 on one of four. It then looks equally wide on both.
            material->SetFloat("_EffectSize", e * s / window.width);
            material->SetVector("_EffectStrength", strength);
            puzzlePieceMaterials.push_back(material);
            const auto placed = Material::Create("JigsawPuzzle/Placed");
            placed->SetTexture("_MaskTex", mask);
            placedPieceMaterials.push_back(placed);
        }
    }
    // Every mask's outlines are drawn before any is read back, so that the rasteriser draws one while the next is
    // made, and while the blur is learnt and the picture goes to the device. The blur is the workers' then: the
    // rasteriser took longer over it on its few threads than they do.
    if (puzzleTexture) {
        puzzleTexture->Upload();
    }
    // Waited for even when there is no blur: the worker must have finished resizing before the
    // buffer is read into or emptied.
    pixelsReady.Complete();
    if (S::BlurMaskSize > 0) {
        const MaskBlur maskBlur = MaskBlur::Learn(*Material::Create("JigsawPuzzle/Blur"));
        for (const auto& mask : masks) {
            mask->ReadInto(*pixels);
            maskBlur.Apply(*pixels, mask->Size());
            mask->Replace(*pixels);
        }
    }
    // Freed now, whenever the worker lets go of its share.
    *pixels = std::vector<std::uint8_t>();
    Log::Info("Mesh created in {}ms. Verts: {}", meshTime / std::chrono::milliseconds(1), vertices);
}

void Puzzle::GeneratePuzzlePieces(std::size_t pooled)
{
    const PuzzleData& data = *puzzleData;
    const std::size_t count = data.polygons.size();
    // The pieces are in cell order here, row by row from the first, which is why an index gives
    // the column and row below.
    puzzlePieces.assign(allPuzzlePieces.begin(), allPuzzlePieces.begin() + std::ptrdiff_t(count));

    const Vec2 total = Vec2(totalTextureSize);
    const int perTexture = S::MaxMaskTextureSize.x / S::PuzzlePiecePixelResolution;
    for (std::size_t j = 0; j < count; ++j) {
        const int index = int(j);
        const int c = index % data.columns;
        const int r = index / data.columns;
        const int tx = c / perTexture;
        const int ty = r / perTexture;
        // Piece 118 of a board 12 wide and 10 high lies in column 10, row 9. With 8 cells to a
        // mask side, tx and ty are both 1, and with two masks across the index is 1 + 2 * 1 = 3.
        const int i = tx + maxTextures.x * ty;
        PuzzlePiece& piece = *puzzlePieces[j];
        // Pieces from the pool were switched off by Clear and may carry the state of the last
        // puzzle.
        piece.Object().SetActive(true);
        piece.SetState(PuzzlePieceState::None);
        piece.SetMaterials(puzzlePieceMaterials[i], placedPieceMaterials[i]);
        piece.ShowBevel(true);

        const Rect t = textureToPuzzleJob->GetTextureRect(index);
        // The piece's share of the board becomes its share of the picture's cut. With a cut that
        // starts at 0.25 and is 0.5 wide, a piece at 0.5 reads from 0.25 + 0.5 * 0.5 = 0.5.
        const Rect picture{puzzleTextureRect.x + t.x * puzzleTextureRect.width,
                           puzzleTextureRect.y + t.y * puzzleTextureRect.height, t.width * puzzleTextureRect.width,
                           t.height * puzzleTextureRect.height};
        const Rect m = textureToPuzzleJob->GetMaskRect(index);
        const Vec2 size = Vec2(masks[i]->Size()) / total;
        const Vec2 offset = Vec2(S::MaxMaskTextureSize) / total * Vec2(float(tx), float(ty));
        // The mask rectangle is a share of all masks laid side by side, and is turned into a share
        // of this one. On 12 columns with 8 to a mask, the second starts at 8/12 and is 4/12 wide,
        // so x = 10/12 becomes 0.5.
        const Rect inMask{(m.x - offset.x) / size.x, (m.y - offset.y) / size.y, m.width / size.x, m.height / size.y};
        piece.ConfigureTexture(puzzleTexture, picture, inMask);
        piece.UpdatePivotPoint(textureToPuzzleJob->GetPolygonAnchorMin(index),
                               textureToPuzzleJob->GetPolygonAnchorMax(index));
        piece.target->SetOutline(textureToPuzzleJob->GetOutline(index), piece.Object());
        piece.SetPolygonData(data.polygons[j]);
        piece.SetSize(puzzlePieceRectSize);
        piece.SetPuzzleObject(*this);
        if (startAssembled) {
            piece.Object().SetWorldPosition(piece.CellCentre());
        }
    }
    // The pieces of one mask texture share a material, and are drawn together when they stand together.
    for (std::size_t i = masks.size(); i-- > 0;) {
        // Both loops run backwards because each piece is put in front of those moved before it.
        // The final order is by mask, and by cell within a mask.
        for (std::size_t j = count; j-- > 0;) {
            PuzzlePiece& piece = *puzzlePieces[j];
            if (piece.target->GetMaterial() == puzzlePieceMaterials[i]) {
                piece.Object().SetSiblingIndex(firstPieceIndex);
            }
        }
    }
    // Pieces from the pool were announced when they were made. Announcing them again would let
    // listeners subscribe twice.
    for (std::size_t j = pooled; j < count; ++j) {
        onPuzzlePieceCreated(*puzzlePieces[j]);
    }
}

// Puts back what the plan made of the saved game. Clusters are created first so that entries can
// refer to them by index. Pieces on the board snap to their cells and ignore the saved position,
// while loose ones take it.
void Puzzle::ApplySavedGameData()
{
    const SavedBoardPlan plan =
        PlanSavedBoard(*savedGameData, {puzzleData->columns, puzzleData->rows}, Object().Size() * FarthestLoad);
    if (plan.skipped > 0) {
        Log::Error("Fake save file located, please clear it {}", savedGameData->puzzleId);
    }
    std::vector<ClusterPtr> loaded;
    for (int i = 0; i < plan.clusterCount; ++i) {
        loaded.push_back(CreateCluster());
    }
    for (const SavedBoardPlan::Entry& entry : plan.entries) {
        // Searched by location, since the pieces may have been shuffled by now.
        const auto found = std::ranges::find_if(
            puzzlePieces, [&](const Ref<PuzzlePiece>& piece) { return piece->Location() == entry.location; });
        if (found == puzzlePieces.end()) {
            continue;
        }
        PuzzlePiece& piece = **found;
        piece.RotateTo(entry.direction, false, PuzzlePieceEventOrigin::SaveFile);
        if (entry.state == PuzzlePieceState::Overlay) {
            piece.SetState(PuzzlePieceState::Overlay);
            piece.Object().SetLocalPosition(entry.position);
            if (entry.cluster >= 0) {
                piece.JoinCluster(loaded[entry.cluster], PuzzlePieceEventOrigin::SaveFile);
            }
        } else if (entry.state == PuzzlePieceState::Board) {
            piece.SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
        }
    }
    // Members keep their places beside the first, and every loose piece comes back within reach.
    for (const auto& piece : puzzlePieces) {
        if (piece->State() != PuzzlePieceState::Overlay) {
            continue;
        }
        if (const auto& cluster = piece->Cluster(); cluster && cluster->puzzlePieces.front() != piece) {
            const PuzzlePiece& first = *cluster->puzzlePieces.front();
            // With the first piece on cell (2, 3), a member on (4, 3) and pieces 100 wide, the
            // member goes 200 to the right of the first. Small errors in the saved positions thus
            // cannot open gaps in a cluster.
            piece->Object().SetLocalPosition(first.Object().LocalPosition() +
                                             puzzlePieceRectSize * Vec2(piece->Location() - first.Location()));
        }
    }
    // A separate pass, so that the members of a cluster are all in place before any is moved.
    for (const auto& piece : puzzlePieces) {
        if (piece->State() == PuzzlePieceState::Overlay) {
            piece->Move({0, 0}, false);
        }
    }
}

// Empties the board but keeps its pieces for the next puzzle. The job is finished first, and
// listeners are told last, when the board is already inactive.
void Puzzle::Clear()
{
    FinishJob();
    masks.clear();
    puzzlePieceMaterials.clear();
    placedPieceMaterials.clear();
    puzzleTexture.reset();
    for (const auto& piece : puzzlePieces) {
        if (!piece) {
            continue;
        }
        piece->ResetToDefault();
        // So that the masks and the picture are let go.
        piece->SetMaterial(nullptr);
        piece->target->SetTexture(nullptr);
        piece->target->GetMesh();
        piece->Object().SetParent(Object(), SceneObject::Keep::LocalValues);
        piece->Object().SetScale(1);
        piece->Object().SetActive(false);
    }
    // ClearCluster takes the cluster out of this list, so the loop takes the front one until none
    // is left instead of walking the list.
    while (!clusters.empty()) {
        ClearCluster(*clusters.front());
    }
    StopAllRoutines();
    isActive = false;
    onPuzzleClearedValues();
}

// Called for a piece that may have found its place. The board is tried first, then loose
// neighbours, and each way out reports the change. A turned piece neither snaps nor joins.
void Puzzle::CheckPuzzlePiece(PuzzlePiece& piece)
{
    const Rect board = PuzzleBoardWorldRect();
    const float cell = PuzzlePieceWorldSize();
    const Vec2 corner = piece.Object().WorldRect().Min();
    // The cell under the piece's lower left corner: with the board at 100 and cells of 50, a
    // corner at 223 is 2.46 cells in and counts as cell 2.
    const Vec2i at{RoundToCell((corner.x - board.x) / cell), RoundToCell((corner.y - board.y) / cell)};
    if (piece.Direction() != PuzzlePieceDirection::Up) {
        onBoardChanged();
        return;
    }
    // Without free snapping, a cluster may be placed only if one of its members lies on the
    // board's edge or beside a placed piece.
    bool maySnap = freeSnapEnabled;
    for (const auto& member : piece.GetClusterPieces()) {
        maySnap = maySnap || PieceOnEdge(*member) || !GetNeighborsOnBoard(*member).empty();
    }
    if (at == piece.Location() && maySnap) {
        piece.TrySnapClusterToBoard();
        Surroundings around;
        CheckSurrounding(piece, around);
        for (const auto& [member, candidates] : around) {
            for (const auto& candidate : candidates) {
                // A candidate can be listed under several members, or may have been placed a
                // moment ago with its cluster.
                if (candidate->State() != PuzzlePieceState::Board) {
                    candidate->TrySnapClusterToBoard();
                }
            }
        }
        StartRipple(piece, PlacedPieces(), PuzzlePieceAnimationType::SnappedToBoardAnimation);
        onBoardChanged();
        return;
    }
    Surroundings around;
    if (!CheckSurrounding(piece, around)) {
        onBoardChanged();
        return;
    }
    bool joined = false;
    for (const auto& [member, candidates] : around) {
        for (const auto& candidate : candidates) {
            // A placed piece stays on its cell: joined to loose ones, it would be dragged away with them.
            if (candidate->State() == PuzzlePieceState::Board ||
                (piece.Cluster() && candidate->Cluster() == piece.Cluster())) {
                // Joining one candidate can bring others of its cluster along, so those already in
                // the piece's cluster are passed over.
                continue;
            }
            piece.ConnectTo(*candidate);
            joined = true;
        }
    }
    if (joined) {
        StartRipple(piece, piece.GetClusterPieces(), PuzzlePieceAnimationType::SnappedToClusterAnimation);
    }
    onBoardChanged();
}

// Collects the pieces that lie right beside the target or its cluster and also belong there,
// grouped by the member they touch. Placed pieces are included; the caller decides what to do with
// them.
bool Puzzle::CheckSurrounding(PuzzlePiece& target, Surroundings& results) const
{
    results.clear();
    const float cell = PuzzlePieceWorldSize();
    const auto group = target.GetClusterPieces();
    for (const auto& member : group) {
        for (const auto& candidate : puzzlePieces) {
            if (candidate->Direction() != PuzzlePieceDirection::Up || candidate->State() == PuzzlePieceState::None ||
                std::ranges::find(group, candidate) != group.end()) {
                continue;
            }
            const Vec2 d = member->Object().WorldPosition() - candidate->Object().WorldPosition();
            const float distance = Length(d);
            if (distance < S::PieceSnapPieceMinDistance * cell || distance > S::PieceSnapPieceMaxDistance * cell) {
                continue;
            }
            // The longer part of the offset gives the direction, and the shorter one may be just a
            // small share of it. An offset of (50, 5) runs along x with a deviation of 0.1.
            const bool alongX = std::abs(d.x) >= std::abs(d.y);
            const float major = alongX ? d.x : d.y;
            const float minor = alongX ? d.y : d.x;
            if (std::abs(minor / major) > S::PieceSnapMaxDirectionDeviation) {
                continue;
            }
            const Vec2i step = alongX ? Vec2i(major > 0 ? 1 : -1, 0) : Vec2i(0, major > 0 ? 1 : -1);
            // Being close is not enough: the cells must differ by the same step. If the member
            // lies to the right of the candidate, its cell has to be the next one to the right.
            if (member->Location() - candidate->Location() != step) {
                continue;
            }
            auto entry = std::ranges::find(results, member, &Surroundings::value_type::first);
            if (entry == results.end()) {
                results.push_back({member, {}});
                // Adding to the vector may move its contents, so the iterator is taken anew.
                entry = results.end() - 1;
            }
            entry->second.push_back(candidate);
        }
    }
    return !results.empty();
}

std::vector<Ref<PuzzlePiece>> Puzzle::GetNeighborsOnBoard(const PuzzlePiece& piece) const
{
    std::vector<Ref<PuzzlePiece>> found;
    for (const auto& other : puzzlePieces) {
        const Vec2i d = glm::abs(other->Location() - piece.Location());
        // The sum is 1 for the four cells that share a side, 2 for a diagonal one and 0 for the
        // piece itself.
        if (other->State() == PuzzlePieceState::Board && d.x + d.y == 1) {
            found.push_back(other);
        }
    }
    return found;
}

bool Puzzle::PieceOnEdge(const PuzzlePiece& piece) const
{
    const Vec2i at = piece.Location();
    return at.x == 0 || at.y == 0 || at.x == puzzleData->columns - 1 || at.y == puzzleData->rows - 1;
}

ClusterPtr Puzzle::CreateCluster()
{
    return clusters.emplace_back(std::make_shared<PuzzlePieceCluster>(*this));
}

// Does nothing for a cluster that is not in the list. Listeners hear of the removal first, while
// the cluster still has its pieces.
void Puzzle::ClearCluster(PuzzlePieceCluster& cluster)
{
    const auto held = std::ranges::find(clusters, &cluster, &ClusterPtr::get);
    if (held == clusters.end()) {
        return;
    }
    // This share keeps the cluster alive to the end, though the pieces and the list let go of
    // theirs on the way.
    const ClusterPtr keep = *held;
    onClusterRemoved(cluster);
    for (const auto& piece : cluster.puzzlePieces) {
        // A piece that has since moved to another cluster keeps its new one.
        if (piece && piece->Cluster().get() == &cluster) {
            piece->ClearClusterReference();
        }
    }
    std::erase(clusters, keep);
}

// The place in the list, which serves as the cluster's number in a saved game, or -1 for a piece
// without a cluster.
int Puzzle::ClusterIndex(const PuzzlePieceCluster* cluster) const
{
    const auto found = std::ranges::find(clusters, cluster, &ClusterPtr::get);
    return found == clusters.end() ? -1 : int(found - clusters.begin());
}

std::vector<Ref<PuzzlePiece>> Puzzle::PlacedPieces() const
{
    std::vector<Ref<PuzzlePiece>> placed;
    std::ranges::copy_if(puzzlePieces, std::back_inserter(placed),
                         [](const Ref<PuzzlePiece>& piece) { return piece->State() == PuzzlePieceState::Board; });
    return placed;
}

void Puzzle::StartRipple(const PuzzlePiece& from, std::vector<Ref<PuzzlePiece>> pieces, PuzzlePieceAnimationType type)
{
    StartRoutine(CirclePiecesAnimationRoutine(from.Object().LocalPosition(), std::move(pieces), type, RippleRadius,
                                              RippleSpeed));
}

// Plays the animation of the given type on pieces as a growing ring reaches them; one three cells
// away starts after about 0.3 seconds at a speed of 10. The list is taken by value because the
// routine runs on after its caller has returned, and because reached pieces are struck off it.
Routine Puzzle::CirclePiecesAnimationRoutine(Vec2 atLocation, std::vector<Ref<PuzzlePiece>> toCheck,
                                             PuzzlePieceAnimationType type, float maxRadius, float speedMultiplier)
{
    maxRadius *= puzzlePieceRectSize;
    speedMultiplier *= puzzlePieceRectSize;
    for (float radius = 0; radius < maxRadius;) {
        std::erase_if(toCheck, [&](const Ref<PuzzlePiece>& piece) {
            // A piece that the ring has not reached stays in the list, and one that no longer
            // exists is dropped. At radius 0 nothing is reached, so even the piece in the middle
            // waits for the next frame.
            if (!piece || Distance(piece->Object().LocalPosition(), atLocation) >= radius) {
                return !piece;
            }
            // A piece can carry several animations of the same class, so its components are gone
            // through and matched by type.
            for (const auto& component : piece->Object().Components()) {
                if (auto* animation = dynamic_cast<PuzzlePieceAnimation*>(component.get());
                    animation && animation->pieceAnimationType == type) {
                    animation->PlayAnimations();
                }
            }
            return true;
        });
        radius += Time::Delta() * speedMultiplier;
        co_await NextFrame();
    }
}

// Gives nothing until the puzzle is fully set up, so a half-built board is not saved. Pieces not
// yet brought into play are left out.
std::optional<SavedGameData> Puzzle::ToSavedGame() const
{
    if (!isActive || !puzzleData) {
        return std::nullopt;
    }
    SavedGameData game{.puzzleId = puzzleData->puzzleId, .settingsId = puzzleData->settingsId};
    for (const auto& piece : puzzlePieces) {
        if (piece->State() == PuzzlePieceState::None) {
            continue;
        }
        // Taken through world space into the board's own, so the position does not depend on which
        // parent the piece hangs under.
        game.data.push_back({.position = Object().ToLocal(piece->Object().WorldPosition()),
                             .boardLocation = piece->Location(),
                             .state = piece->State(),
                             .direction = piece->Direction(),
                             .clusterId = ClusterIndex(piece->Cluster().get())});
    }
    return game;
}

} // namespace velmora
