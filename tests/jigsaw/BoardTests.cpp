/*
 * Exercises a whole jigsaw board: pieces are laid at chosen offsets from their cells, dropped
 * through CheckPuzzlePiece, then inspected for state, position and cluster. Build puts up the
 * board and waits until it is active. Loose and Cells both work in cell units, so equal offsets
 * mean that two pieces fit each other wherever they stand. Joins and snaps can take time to run
 * out, so many positions are read only after some simulated time. Further tests cover masks,
 * materials, partial redrawing, saved games and cluster shadows.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Widgets.h"
#include "jigsaw/board/ClusterShadows.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/generation/PuzzleFactory.h"
#include "jigsaw/generation/PuzzleMeshDataJob.h"
#include "jigsaw/menus/TweenBase.h"
#include "jigsaw/services/PuzzleSizes.h"
#include "platform/BackgroundWork.h"
#include "platform/Bitmap.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {
namespace {

/// A board of real pieces, cut with the shipped presets, in a scene of its own.
class Board : public EngineTest {
public:
    static constexpr Rect Reach{-4, -4, 8, 8};

    void Build(int columns, int rows, std::optional<SavedGameData> saved = {})
    {
        auto& canvas = ui::ScreenCanvas(Stage());
        puzzle = canvas.AddChild("Board").Add<Puzzle>();
        // Both listeners are attached before Initialize, since a piece created earlier than its
        // listener would go without its bounds.
        puzzle->onPuzzlePieceCreated.Add(puzzle.Get(),
                                         [](PuzzlePiece& piece) { piece.SetRestrictionWorldRect(Reach); });
        puzzle->onClusterRemoved.Add(puzzle.Get(), [this](PuzzlePieceCluster&) { ++removedClusters; });
        RunFrames(1);
        const auto sizes = ReadPuzzleSizes(Assets::ReadFile("jigsaws/sizes.json"));
        // The factory takes rows before columns, the reverse of Build. Fixed arguments give the
        // same cut in each run.
        const auto data = PuzzleFactory::FromEdgePresets(rows, columns, sizes.front().edgeOptions, 5, "P", "S");
        puzzle->Initialize({nullptr, data}, std::move(saved), 150);
        ASSERT_TRUE(RunUntil([this] { return puzzle->IsActive(); }, 5));
    }

    PuzzlePiece& At(int column, int row) const
    {
        for (const auto& piece : puzzle->PuzzlePieces()) {
            if (piece->Location() == Vec2i(column, row)) {
                return *piece;
            }
        }
        throw std::out_of_range("no such piece");
    }

    /// Lays a piece loose on the board, this many cells from its own cell.
    PuzzlePiece& Loose(int column, int row, Vec2 cells)
    {
        // The offset counts from this piece's own cell. Neighbours given the same offset therefore
        // fit exactly, and the difference between two offsets is how far they are out of line: 2.2
        // and 2.3 leave a tenth of a cell.
        PuzzlePiece& piece = At(column, row);
        piece.SetState(PuzzlePieceState::Overlay);
        piece.Object().SetWorldPosition(piece.CellCentre() + cells * puzzle->PuzzlePieceWorldSize());
        return piece;
    }

    // The inverse of Loose: zero means the piece lies on its cell. Dividing by the current piece
    // size keeps the result comparable after the board is scaled.
    Vec2 Cells(const PuzzlePiece& piece) const
    {
        return (piece.Object().WorldPosition() - piece.CellCentre()) / puzzle->PuzzlePieceWorldSize();
    }

    Ref<Puzzle> puzzle;
    int removedClusters = 0;
};

// The piece's column plus the offset must round back to that column. For column 1, 1.4 gives 1 and
// snaps while 1.6 gives 2 and does not; -0.4 in column 0 still gives 0, and 1.0 in column 3 gives
// 4, outside the board.
TEST_F(Board, APieceSnapsWhenItsCornerRoundsToItsOwnCell)
{
    Build(4, 4);
    struct Case {
        Vec2i cell;
        float offset;
        bool snaps;
    };
    // Halves round to the even cell: 1.5 goes to 2, 2.5 to 2.
    for (const Case& test : {Case{{1, 1}, 0.4f, true}, Case{{1, 2}, 0.6f, false}, Case{{2, 1}, 0.5f, true},
                             Case{{1, 3}, 0.5f, false}, Case{{0, 0}, -0.4f, true}, Case{{3, 0}, 1.0f, false}}) {
        PuzzlePiece& piece = Loose(test.cell.x, test.cell.y, {test.offset, 0});
        puzzle->CheckPuzzlePiece(piece);
        EXPECT_EQ(piece.State() == PuzzlePieceState::Board, test.snaps) << test.cell.x << "," << test.cell.y;
    }
    RunSeconds(0.5);
    EXPECT_NEAR(Length(Cells(At(1, 1))), 0, 1e-4f);
}

// The pair starts 0.1 by 0.15 cells out of line, near enough to join. No frame runs before the
// first checks, so cluster and alignment must both be there when CheckPuzzlePiece returns.
TEST_F(Board, LooseNeighboursJoinAtTheirTrueOffsetAndMoveAsOne)
{
    Build(4, 4);
    PuzzlePiece& left = Loose(0, 0, {2.2f, 2.1f});
    PuzzlePiece& right = Loose(1, 0, {2.3f, 2.25f});
    puzzle->CheckPuzzlePiece(right);
    ASSERT_TRUE(right.Cluster());
    EXPECT_EQ(right.Cluster(), left.Cluster());
    EXPECT_NEAR(Distance(Cells(right), Cells(left)), 0, 1e-4f);

    right.MoveTo(right.Object().WorldPosition() + Vec2(0.3f, -0.2f), false);
    EXPECT_NEAR(Distance(Cells(right), Cells(left)), 0, 1e-4f);
    EXPECT_EQ(left.State(), PuzzlePieceState::Overlay);

    // Dropped on its cell, the cluster goes to the board whole, and counts as gone.
    right.MoveTo(right.CellCentre(), true);
    RunSeconds(0.2);
    puzzle->CheckPuzzlePiece(right);
    EXPECT_EQ(left.State(), PuzzlePieceState::Board);
    EXPECT_EQ(right.State(), PuzzlePieceState::Board);
    EXPECT_TRUE(puzzle->Clusters().empty());
    EXPECT_EQ(removedClusters, 1);
}

// The true offset from target to other is (1, 0). Along that line, lengths from 0.8 to 1.5 are
// accepted. The sideways cases 0.29 and 0.31 are both about 1.04 long, well within those lengths,
// so direction alone tells them apart; the last two have the right length but point the wrong way.
TEST_F(Board, NeighboursAreFoundWithinTheDistanceAndDirectionBounds)
{
    Build(3, 3);
    struct Case {
        Vec2 offset;
        bool found;
    };
    for (const Case& test :
         {Case{{0.8f, 0}, true}, Case{{0.79f, 0}, false}, Case{{1.5f, 0}, true}, Case{{1.51f, 0}, false},
          Case{{1, 0.29f}, true}, Case{{1, 0.31f}, false}, Case{{-1, 0}, false}, Case{{0, 1}, false}}) {
        PuzzlePiece& target = Loose(0, 1, {0.5f, 0.5f});
        const Vec2 at = target.Object().WorldPosition() + test.offset * puzzle->PuzzlePieceWorldSize();
        PuzzlePiece& other = Loose(1, 1, {0, 0});
        other.Object().SetWorldPosition(at);
        Puzzle::Surroundings found;
        EXPECT_EQ(puzzle->CheckSurrounding(other, found), test.found) << test.offset.x << "," << test.offset.y;
    }
}

// The pairs lie 0.1 cells out of line with each other. Column 3 is dropped while still single and
// borders only column 2, so two clusters remain until column 2 itself is checked and meets column
// 1.
TEST_F(Board, TwoClustersBecomeOneWhenTheirPiecesMeet)
{
    Build(4, 4);
    Loose(0, 2, {0.5f, -1.5f});
    puzzle->CheckPuzzlePiece(Loose(1, 2, {0.5f, -1.5f}));
    Loose(2, 2, {0.5f, -1.6f});
    puzzle->CheckPuzzlePiece(Loose(3, 2, {0.5f, -1.6f}));
    ASSERT_EQ(puzzle->Clusters().size(), 2u);
    removedClusters = 0;

    puzzle->CheckPuzzlePiece(At(2, 2));
    RunSeconds(0.3);
    ASSERT_EQ(puzzle->Clusters().size(), 1u);
    EXPECT_EQ(removedClusters, 1);
    EXPECT_EQ(At(0, 2).GetClusterPieces().size(), 4u);
    for (int column = 1; column < 4; ++column) {
        EXPECT_NEAR(Distance(Cells(At(column, 2)), Cells(At(0, 2))), 0, 1e-4f);
    }
}

// One check of column 1 must also bring in column 3, which touches only column 2. So the
// neighbours of the whole cluster count, not just those of the dropped piece.
TEST_F(Board, AClusterDroppedBetweenTwoOthersLinesUpWithBoth)
{
    Build(4, 4);
    Loose(1, 1, {2.15f, 2.1f});
    puzzle->CheckPuzzlePiece(Loose(2, 1, {2.15f, 2.1f}));
    RunSeconds(0.2);
    // Each fits one end of the pair, a little out of line with it and with each other.
    Loose(0, 1, {2, 2});
    Loose(3, 1, {2.1f, 2.05f});
    puzzle->CheckPuzzlePiece(At(1, 1));
    RunSeconds(0.3);
    ASSERT_EQ(puzzle->Clusters().size(), 1u);
    EXPECT_EQ(At(0, 1).GetClusterPieces().size(), 4u);
    for (int column = 1; column < 4; ++column) {
        EXPECT_NEAR(Distance(Cells(At(column, 1)), Cells(At(0, 1))), 0, 1e-4f) << column;
    }
}

TEST_F(Board, JoinsAndSnapsEndWhereTheyBelongWhenTheBoardZoomsMeanwhile)
{
    Build(4, 4);
    PuzzlePiece& placed = Loose(3, 3, {0.3f, -0.2f});
    puzzle->CheckPuzzlePiece(placed);
    Loose(0, 0, {1.5f, 2});
    PuzzlePiece& joining = Loose(1, 0, {1.6f, 2.1f});
    Loose(2, 0, {1.5f, 2});
    puzzle->CheckPuzzlePiece(joining);
    RunFrames(3);
    // The board shrinks and shifts three frames after the drops. A glide that kept the world
    // position it first aimed at would end beside its cell, while Cells measures against the board
    // as it is now.
    puzzle->Object().SetScale(0.7f);
    puzzle->Object().SetWorldPosition(puzzle->Object().WorldPosition() + Vec2(0.4f, -0.3f));
    RunSeconds(0.3);
    EXPECT_NEAR(Length(Cells(placed)), 0, 1e-4f);
    EXPECT_NEAR(Distance(Cells(joining), Cells(At(0, 0))), 0, 1e-4f);
    EXPECT_NEAR(Distance(Cells(joining), Cells(At(2, 0))), 0, 1e-4f);
}

TEST_F(Board, APlacedPieceIsNeverJoinedToALooseOne)
{
    Build(4, 4);
    // Column 1 less 0.45 is 0.55, which rounds to 1, so this piece is placed. The next one, at 2
    // less 0.55, gives 1.45 and rounds to 1 instead of 2, so it stays loose. They are only a tenth
    // of a cell out of line, so distance does not keep them apart.
    PuzzlePiece& placed = Loose(1, 1, {-0.45f, 0});
    puzzle->CheckPuzzlePiece(placed);
    ASSERT_EQ(placed.State(), PuzzlePieceState::Board);
    // Dropped beside it while it is still gliding to its cell, and off its own.
    PuzzlePiece& loose = Loose(2, 1, {-0.55f, 0});
    puzzle->CheckPuzzlePiece(loose);
    EXPECT_FALSE(placed.Cluster());
    EXPECT_FALSE(loose.Cluster());

    loose.MoveTo(loose.Object().WorldPosition() + Vec2(0.5f, 0.5f), false);
    RunSeconds(0.3);
    EXPECT_NEAR(Length(Cells(placed)), 0, 1e-4f);
}

// All three pieces are 0.1 from their cells, so each could snap by itself. The direct neighbour
// goes along, but the piece beyond it does not, as no cluster links them.
TEST_F(Board, ASnapTakesTheLooseNeighbourOfTheDroppedPieceAlong)
{
    Build(4, 4);
    PuzzlePiece& beside = Loose(2, 1, {0.1f, 0});
    PuzzlePiece& dropped = Loose(1, 1, {0.1f, 0});
    PuzzlePiece& farther = Loose(3, 1, {0.1f, 0});
    puzzle->CheckPuzzlePiece(dropped);
    EXPECT_EQ(dropped.State(), PuzzlePieceState::Board);
    EXPECT_EQ(beside.State(), PuzzlePieceState::Board);
    EXPECT_EQ(farther.State(), PuzzlePieceState::Overlay);
}

TEST_F(Board, MasksAreTheOutlinesBlurredOverTheWholeTexture)
{
    // Four masks of three sizes: the scratch texture is shared by all of them.
    Build(10, 10);
    namespace S = JigsawSettings::PuzzleSettings;
    auto job = std::make_shared<PuzzleMeshDataJob>();
    job->Init(*puzzle->GetPuzzleData(), S::PuzzlePiecePaddingSize);
    PuzzleMeshDataJob::Schedule(job).Complete();
    const Mesh mesh = job->GetMesh();
    const auto paint = Material::Create("Unlit/Color");
    const auto blur = Material::Create("JigsawPuzzle/Blur");
    const float cell = 1 + 2 * S::PuzzlePiecePaddingSize;
    // The 10 by 10 board is split after 8 columns and 8 rows. The order must match Masks(),
    // because one index reads both.
    const std::array<Rect, 4> windows{Rect{0, 0, 8 * cell, 8 * cell}, Rect{8 * cell, 0, 2 * cell, 8 * cell},
                                      Rect{0, 8 * cell, 8 * cell, 2 * cell},
                                      Rect{8 * cell, 8 * cell, 2 * cell, 2 * cell}};
    ASSERT_EQ(puzzle->Masks().size(), windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto& mask = puzzle->Masks()[i];
        const auto outlines = RenderTexture::Create(mask->Size(), Texture::Format::OneChannel);
        outlines->Draw(mesh, windows[i], paint.get());
        // Dividing by the number of cells the window spans, 8 or 2, makes the blur reach equally
        // far in cells in wide and narrow masks.
        blur->SetFloat("_BlurX", S::BlurMaskSize / (windows[i].width / cell));
        blur->SetFloat("_BlurY", S::BlurMaskSize / (windows[i].height / cell));
        const auto expected = RenderTexture::TemporaryLike(*mask);
        expected->Blit(*outlines, blur.get());
        const Bitmap want = expected->Read();
        const Bitmap got = mask->Read();
        ASSERT_EQ(got.pixels.size(), want.pixels.size());
        for (std::size_t p = 0; p < got.pixels.size(); p += 4) {
            ASSERT_EQ(got.pixels[p], want.pixels[p]) << "mask " << i << ", pixel " << p / 4;
        }
    }
}

TEST_F(Board, APlacedPieceDrawsAsItsLooseSelfWithNoBevelAndGetsItBackOnReset)
{
    Build(4, 4);
    PuzzlePiece& piece = At(1, 2);
    const MaterialPtr loose = piece.target->GetMaterial();
    const auto draw = [&piece](const MaterialPtr& material) {
        const Mesh& mesh = piece.target->GetMesh();
        const auto canvas = RenderTexture::Create({192, 192});
        canvas->Draw(mesh, mesh.Bounds(), material.get());
        return canvas->Read();
    };
    const Bitmap bevelled = draw(loose);
    piece.SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
    ASSERT_NE(piece.target->GetMaterial(), loose);
    // The old material is drawn again after the snap: it must now come out without the bevel, and
    // the material given to the placed piece must match it byte for byte.
    const Bitmap flat = draw(loose);
    EXPECT_NE(flat.pixels, bevelled.pixels);
    EXPECT_EQ(draw(piece.target->GetMaterial()).pixels, flat.pixels);
    // Two blank images would also be equal, so something must have been drawn.
    EXPECT_NE(std::ranges::count(flat.pixels, 0), std::ptrdiff_t(flat.pixels.size()));

    piece.ResetToDefault();
    EXPECT_EQ(piece.target->GetMaterial(), loose);
    EXPECT_EQ(draw(loose).pixels, bevelled.pixels);
}

/// The board drawn as the game draws it: each frame over the last, where it changed.
class DrawnBoard : public Board {
public:
    void Step() override
    {
        BackgroundWork::Settle();
        device->Controls().AdvanceClock(1.0 / 60);
        engine->RunFrame(Engine::Drawing::WhenChanged);
    }
};

TEST_F(DrawnBoard, APieceDraggedPastLooseAndPlacedOnesIsDrawnAsAWholeFrameDrawsIt)
{
    Build(4, 4);
    Loose(2, 1, {0.3f, 0.2f});
    At(1, 1).SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
    PuzzlePiece& dragged = Loose(0, 0, {0.4f, 0.6f});
    RunFrames(2);
    const Vec2 from = dragged.Object().ScreenRect().Center();
    Down(from);
    int carried = 0;
    // Short moves that stay over what is kept behind it, and longer ones past it, over the others.
    for (int step = 1; step <= 24; ++step) {
        // Steps divisible by five use 40 a step, the others 9: step 4 is 36 to the side, step 5 is
        // 200, step 6 is back at 54.
        Move(from + Vec2(float(step * (step % 5 == 0 ? 40 : 9)), float(step * 7)));
        carried += int{dragged.target->carried};
        ASSERT_EQ(Renderer::ReadDrawn().pixels, Renderer::ReadScreen().pixels) << "step " << step;
    }
    Up();
    // Equal pixels could also come from redrawing everything, so at least 21 of the 24 moves must
    // have carried the piece.
    EXPECT_GT(carried, 20);
    EXPECT_FALSE(dragged.target->carried);
    RunFrames(1);
    EXPECT_EQ(Renderer::ReadDrawn().pixels, Renderer::ReadScreen().pixels);
}

TEST_F(Board, ADamagedSaveLoadsWithEveryPiecePlayable)
{
    SavedGameData saved{"P", "S", {}};
    const auto loose = [](Vec2i cell, Vec2 position, int cluster) {
        return PuzzlePieceSaveData{position, cell, PuzzlePieceState::Overlay, PuzzlePieceDirection::Up, cluster};
    };
    // Cluster 7 has one member a billion units off and one nearby, the members of cluster 2 are
    // hundreds of units apart, and cell (5, 9) does not exist on a 3 by 3 board. Loading must
    // still give two clusters whose pieces fit.
    saved.data = {loose({0, 0}, {1e9f, -1e9f}, 7),
                  loose({1, 0}, {3, 3}, 7),
                  loose({2, 2}, {-90, 40}, 2),
                  loose({2, 1}, {500, 500}, 2),
                  loose({5, 9}, {0, 0}, -1),
                  loose({1, 2}, {20, 20}, -1),
                  {{0, 0}, {2, 0}, PuzzlePieceState::Board}};
    Build(3, 3, saved);

    EXPECT_EQ(puzzle->Clusters().size(), 2u);
    EXPECT_EQ(At(2, 0).State(), PuzzlePieceState::Board);
    EXPECT_EQ(At(0, 0).Cluster(), At(1, 0).Cluster());
    EXPECT_NEAR(Distance(Cells(At(0, 0)), Cells(At(1, 0))), 0, 1e-3f);
    EXPECT_NEAR(Distance(Cells(At(2, 2)), Cells(At(2, 1))), 0, 1e-3f);
    for (const auto& piece : puzzle->PuzzlePieces()) {
        const Rect bounds = piece->Object().WorldRect();
        EXPECT_TRUE(std::isfinite(bounds.x) && std::isfinite(bounds.y));
        if (piece->State() == PuzzlePieceState::Overlay) {
            const Vec2 half = puzzle->HalfPuzzlePieceWorldSize();
            EXPECT_TRUE(Reach.Grown(half * 1.01f).Contains(piece->Object().WorldPosition())) << piece->Object().Name();
        }
    }
    // Every piece can still be put in its place.
    for (const auto& piece : puzzle->PuzzlePieces()) {
        // The state is tested on each turn, since placing one piece of a cluster places the others
        // too. SetState covers pieces that the save did not name and that need not be in Overlay.
        if (piece->State() != PuzzlePieceState::Board) {
            piece->SetState(PuzzlePieceState::Overlay);
            piece->MoveTo(piece->CellCentre(), true);
            RunSeconds(0.2);
            puzzle->CheckPuzzlePiece(*piece);
        }
    }
    RunSeconds(0.5);
    EXPECT_EQ(puzzle->PlacedPieces().size(), 9u);
}

TEST_F(Board, ASavedBoardComesBackAsItWasSaved)
{
    Build(4, 4);
    Loose(0, 0, {1.5f, 2});
    puzzle->CheckPuzzlePiece(Loose(1, 0, {1.5f, 2}));
    PuzzlePiece& placed = Loose(3, 3, {0, 0});
    puzzle->CheckPuzzlePiece(placed);
    // Pieces get time to come to rest before saving. The save lists three of the sixteen, the
    // joined pair and the placed piece; untouched ones are left out.
    RunSeconds(0.5);
    const auto saved = puzzle->ToSavedGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->data.size(), 3u);

    Build(4, 4, saved);
    EXPECT_EQ(puzzle->ToSavedGame(), saved);
}

// Does without Build, which would wait until the board is active and so miss the state in
// question.
TEST_F(Board, ABoardThatIsStillBeingBuiltIsNotSaved)
{
    auto& canvas = ui::ScreenCanvas(Stage());
    puzzle = canvas.AddChild("Board").Add<Puzzle>();
    RunFrames(1);
    puzzle->Initialize({nullptr, PuzzleFactory::FromEdgePresets(20, 20, {}, 1, "P", "S")}, std::nullopt, 150);
    // A job that is done already builds the board at once; until the board stands there is nothing to save.
    EXPECT_EQ(puzzle->ToSavedGame().has_value(), puzzle->IsActive());
    ASSERT_TRUE(RunUntil([&] { return puzzle->IsActive(); }, 5));
    EXPECT_TRUE(puzzle->ToSavedGame());
    puzzle->Clear();
    EXPECT_FALSE(puzzle->ToSavedGame());
}

TEST_F(Board, AClusterShadowGrowsWithItsClusterFollowsItsDragAndGoesWithIt)
{
    Build(4, 4);
    const auto handler = puzzle->Object().Add<ClustersShadowEffectHandler>();
    handler->clusterShadowTemplate = [](SceneObject& parent) {
        auto& object = parent.AddChild("ClusterShadow");
        object.Add<ColorTween>();
        return Ref<BaseClusterShadowEffect>(object.Add<DefaultClusterShadowEffect>());
    };
    RunFrames(1);
    // The handler is added after Build, too late for the creation events, so it is told of each
    // piece by hand.
    for (const auto& piece : puzzle->PuzzlePieces()) {
        handler->OnPuzzlePieceCreated(*piece);
    }
    puzzle->onClusterRemoved.Add(handler.Get(), &ClustersShadowEffectHandler::OnClusterRemoved);

    PuzzlePiece& left = Loose(0, 0, {2.2f, 2.1f});
    PuzzlePiece& right = Loose(1, 0, {2.3f, 2.25f});
    puzzle->CheckPuzzlePiece(right);
    ASSERT_TRUE(right.Cluster());
    ASSERT_EQ(handler->Effects().size(), 1u);
    const auto effect = handler->Effects().front();
    const Rect cells = effect->CurrentTextureRect();
    EXPECT_LT(cells.x, 0.0f) << "a piece's image reaches past its cell";
    EXPECT_GT(cells.Max().x, 2.0f) << "grown over both pieces";
    ASSERT_TRUE(effect->Texture());
    // The rectangle is in cells and the texture has 512 pixels to a cell: a width of 2.4 would
    // give 1228.8, rounded to 1229.
    EXPECT_EQ(effect->Texture()->Size().x, int(std::nearbyint(cells.width * 512)));

    PointerEvent drag;
    handler->OnPuzzlePieceDrag(drag, left);
    const auto* shadow = dynamic_cast<DefaultClusterShadowEffect*>(effect.Get());
    ASSERT_TRUE(shadow);
    EXPECT_TRUE(shadow->State());
    handler->OnPuzzlePiecePointerUp(drag, left);
    EXPECT_FALSE(shadow->State());

    right.MoveTo(right.CellCentre(), true);
    RunSeconds(0.2);
    puzzle->CheckPuzzlePiece(right);
    EXPECT_TRUE(handler->Effects().empty());
    EXPECT_FALSE(effect->Texture());
}

} // namespace
} // namespace velmora
