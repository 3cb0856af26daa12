#pragma once

#include "engine/events/Event.h"
#include "engine/jobs/Jobs.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Templates.h"
#include "jigsaw/board/PuzzlePiece.h"
#include "jigsaw/services/SavedGameData.h"

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class PuzzleMeshDataJob;

enum class PuzzlePieceAnimationType { SnappedToBoardAnimation, SnappedToClusterAnimation };

/// The jigsaw in play: it lays the pieces out from a cut, and decides what a dropped piece does. It snaps into its
/// cell, joins the loose pieces beside it, or stays where it is.
///
/// Pieces are its children while they are loose or placed. Their positions are in its space, and the middle of cell
/// X, Y lies at `PuzzleBoardWorldRect().Min() + HalfPuzzlePieceWorldSize() + (X, Y) * PuzzlePieceWorldSize()`.
class Puzzle : public Component {
public:
    /// Neighbours found for each piece of a cluster, in the order found.
    using Surroundings = std::vector<std::pair<Ref<PuzzlePiece>, std::vector<Ref<PuzzlePiece>>>>;

    bool debugInitTime = true;
    /// Puts every piece on its cell as it is made.
    bool startAssembled = false;
    Template<PuzzlePiece> puzzlePieceTemplate;
    /// Placed pieces take this place among the board's children, behind the loose ones and before the board's own
    /// decoration ends.
    int firstPieceIndex = 0;

    bool piecesRotationEnabled = false;
    bool freeSnapEnabled = true;
    bool shuffleOnInitialized = false;

    Event<> onPuzzleSizeUpdated;
    /// Once for each piece object, however often it is reused.
    Event<PuzzlePiece&> onPuzzlePieceCreated;
    /// With whether the board had been set up before.
    Event<bool> onPuzzleInitialized;
    Event<PuzzlePieceCluster&> onClusterRemoved;
    Event<> onPuzzleClearedValues;
    /// After every drop, and whenever else a piece has moved for good.
    Event<> onBoardChanged;

    /// Starts building, which ends in a later frame with `onPuzzleInitialized`.
    void Initialize(const PuzzleDataPackage& package, std::optional<SavedGameData> savedGameData,
                    float puzzlePieceSize);
    void Clear();
    /// Set up, and not cleared since.
    bool IsActive() const { return isActive; }

    const std::vector<Ref<PuzzlePiece>>& PuzzlePieces() const { return puzzlePieces; }
    const std::vector<ClusterPtr>& Clusters() const { return clusters; }
    const std::shared_ptr<const PuzzleData>& GetPuzzleData() const { return puzzleData; }
    const TexturePtr& PuzzleTexture() const { return puzzleTexture; }
    Rect PuzzleTextureRect() const { return puzzleTextureRect; }
    const std::vector<RenderTexturePtr>& Masks() const { return masks; }

    Rect PuzzleBoardWorldRect() const;
    float PuzzlePieceWorldSize() const;
    Vec2 HalfPuzzlePieceWorldSize() const;
    float PuzzlePieceRectSize() const { return puzzlePieceRectSize; }

    /// What to do with a piece that the player let go of.
    void CheckPuzzlePiece(PuzzlePiece& piece);
    /// The loose or placed pieces that lie beside the target's cluster, in the cells where they belong.
    bool CheckSurrounding(PuzzlePiece& target, Surroundings& results) const;
    std::vector<Ref<PuzzlePiece>> GetNeighborsOnBoard(const PuzzlePiece& piece) const;
    bool PieceOnEdge(const PuzzlePiece& piece) const;

    ClusterPtr CreateCluster();
    void ClearCluster(PuzzlePieceCluster& cluster);
    /// -1 for none.
    int ClusterIndex(const PuzzlePieceCluster* cluster) const;

    /// A ring that spreads from a point of the board, and plays the snap animations of the pieces it passes.
    Routine CirclePiecesAnimationRoutine(Vec2 atLocation, std::vector<Ref<PuzzlePiece>> toCheck,
                                         PuzzlePieceAnimationType type, float maxRadius, float speedMultiplier);
    /// Those that lie on their cells.
    std::vector<Ref<PuzzlePiece>> PlacedPieces() const;

    /// The board as it would be saved; nothing while it is being built.
    std::optional<SavedGameData> ToSavedGame() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine JobToPuzzleRoutine();
    void GenerateMaskFromMesh();
    /// Only the pieces from `pooled` on are new.
    void GeneratePuzzlePieces(std::size_t pooled);
    void ApplySavedGameData();
    void FinishJob();
    void StartRipple(const PuzzlePiece& from, std::vector<Ref<PuzzlePiece>> pieces, PuzzlePieceAnimationType type);

    std::optional<SavedGameData> savedGameData;
    bool isActive = false;
    bool initialized = false;
    std::chrono::steady_clock::time_point initStart;

    MaterialPtr puzzleMeshMaterial;
    std::vector<MaterialPtr> puzzlePieceMaterials;
    /// The same masks' materials for placed pieces, which show no bevel.
    std::vector<MaterialPtr> placedPieceMaterials;
    std::vector<RenderTexturePtr> masks;
    Vec2i maxTextures{0, 0};
    Vec2i totalTextureSize{0, 0};

    RoutineHandle textureToPuzzleRoutine;
    std::shared_ptr<PuzzleMeshDataJob> textureToPuzzleJob;
    Job jobHandle;

    std::vector<Ref<PuzzlePiece>> allPuzzlePieces;
    std::vector<Ref<PuzzlePiece>> puzzlePieces;
    std::vector<ClusterPtr> clusters;
    std::shared_ptr<const PuzzleData> puzzleData;
    TexturePtr puzzleTexture;
    Rect puzzleTextureRect{0, 0, 1, 1};
    float puzzlePieceRectSize = 150;
};

/// The piece that a board makes by default.
Ref<PuzzlePiece> BuildPuzzlePiece(SceneObject& parent);

/// Which part of a picture a grid of that shape uses: the middle, in the grid's proportions.
Rect GetTextureRect(int columns, int rows, Vec2i pictureSize);
/// Halves go to the even neighbour, as the drop check needs.
int RoundToCell(float cells);

} // namespace velmora
