/*
 * Checks the geometry of the cut: that neighbouring outlines agree, that the meshes built from
 * them cover the picture, and that a seed keeps giving the same shapes. Outlines come from
 * PuzzleFactory and go through PuzzleMeshDataJob, which lays each piece in a padded cell of its
 * own; Assemble undoes that layout so that pieces can be compared in picture coordinates, where a
 * cell is one unit wide. The last tests cover the refusal of broken size lists and the fading of a
 * mask.
 */
#include "engine/jobs/Jobs.h"
#include "jigsaw/generation/DiluteJob.h"
#include "jigsaw/generation/Outline.h"
#include "jigsaw/generation/PuzzleFactory.h"
#include "jigsaw/generation/PuzzleMeshDataJob.h"
#include "jigsaw/services/PuzzleSizes.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>

namespace velmora {
namespace {

constexpr float Padding = JigsawSettings::PuzzleSettings::PuzzlePiecePaddingSize;
constexpr float Tolerance = 1e-5f;

/// The game's own sizes, and some that are not square.
std::vector<PuzzleSettings> Sizes()
{
    auto sizes = ReadPuzzleSizes(Files::Read(VELMORA_TESTS_DIR "/../resources/jigsaws/sizes.json").value());
    // A copy, because the insert below may move the vector's contents and leave a reference to
    // them dangling.
    const auto presets = sizes.front().edgeOptions;
    sizes.insert(sizes.end(), {{"1x1", 1, 1, presets}, {"1x5", 1, 5, presets}, {"6x3", 6, 3, presets}});
    return sizes;
}

std::shared_ptr<PuzzleMeshDataJob> BuildMeshes(const PuzzleData& puzzle)
{
    auto job = std::make_shared<PuzzleMeshDataJob>();
    job->Init(puzzle, Padding);
    PuzzleMeshDataJob::Schedule(job).Complete();
    return job;
}

using Triangle = std::array<Vec2, 3>;

/// The triangles of each piece, moved from the mask layout to their place in the picture.
std::vector<std::vector<Triangle>> Assemble(const PuzzleData& puzzle)
{
    const Mesh mesh = BuildMeshes(puzzle)->GetMesh();
    std::vector<std::vector<Triangle>> pieces(puzzle.polygons.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices.at(mesh.indices.at(i + n)).position; };
        // Each piece has a padded cell to itself, so dividing a corner by the padded width and
        // dropping the fraction gives the cell. With a padding of 0.35, column 1 starts at 1.7 and
        // its unpadded square at 2.05; the shift is 0.7 + 0.35 = 1.05, which brings it back to 1.
        const Vec2i cell(corner(0) / (1 + 2 * Padding));
        const Vec2 shift = Vec2(cell) * (2 * Padding) + Padding;
        pieces.at(cell.y * puzzle.columns + cell.x)
            .push_back({corner(0) - shift, corner(1) - shift, corner(2) - shift});
    }
    return pieces;
}

bool Covers(const std::vector<Triangle>& piece, Vec2 point)
{
    return std::ranges::any_of(piece, [&](const Triangle& t) {
        // A point is inside when it lies on the same side of all three edges, with a little slack
        // so that points on an edge count. This relies on the winding that ExpectCovered asserts;
        // a triangle wound the other way would hold nothing.
        const auto within = [&](Vec2 a, Vec2 b) { return Outline::CrossFloat2(b - a, point - a) <= 1e-7f; };
        return within(t[0], t[1]) && within(t[1], t[2]) && within(t[2], t[0]);
    });
}

/// The index of the piece beyond that side, or the piece's own at the border.
int Beyond(const PuzzleData& puzzle, const Polygon& piece, int side)
{
    const Vec2i next = piece.location + PuzzleFactory::DirectionFromEdgeIndex(side);
    // Clamping turns a step off the board back into the piece itself: from (0, 2), a step to (-1,
    // 2) becomes (0, 2) again. Callers recognise the border by that.
    return std::clamp(next.y, 0, puzzle.rows - 1) * puzzle.columns + std::clamp(next.x, 0, puzzle.columns - 1);
}

void ExpectMatchingSide(const PuzzleData& puzzle, const Polygon& piece, int side)
{
    const Polygon& other = puzzle.polygons[Beyond(puzzle, piece, side)];
    const Edge& edge = piece[side];
    ASSERT_LT(Distance(edge.points.back().position, piece[(side + 1) % 4].points.front().position), Tolerance);
    ASSERT_EQ(edge.points.size() == 2, &other == &piece) << "the border, and only the border, is straight";
    if (&other == &piece) {
        return;
    }
    // The two pieces run along their common side in opposite directions, so segment i faces
    // segment count - 1 - i, and the point at 0.3 of one meets the point at 0.7 of the other.
    // Lengths must be equal exactly, positions only within Tolerance.
    const Edge& facing = other[PuzzleFactory::EdgeIndexInversed(side)];
    const std::size_t count = edge.segmentsLength.size();
    ASSERT_EQ(facing.segmentsLength.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(edge.segmentsLength[i], facing.segmentsLength[count - 1 - i]);
        ASSERT_LT(Distance(edge.PointOnSegment(i, 0.3f) + Vec2(piece.location),
                           facing.PointOnSegment(count - 1 - i, 0.7f) + Vec2(other.location)),
                  Tolerance);
    }
}

void ExpectCovered(const PuzzleData& puzzle)
{
    const auto pieces = Assemble(puzzle);
    float area = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (const Triangle& t : pieces[i]) {
            const float clockwiseArea = Outline::CrossFloat2(t[2] - t[0], t[1] - t[0]) / 2;
            // Slivers may come out at zero or a trace below it, but a triangle that is truly
            // flipped fails.
            ASSERT_GT(clockwiseArea, -Tolerance);
            area += clockwiseArea;
        }
        const Polygon& polygon = puzzle.polygons[i];
        const Vec2 centre = Vec2(polygon.location) + 0.5f;
        ASSERT_TRUE(Covers(pieces[i], centre));
        for (int side = 0; side < Polygon::EdgeCount; ++side) {
            // Outline points are relative to the piece's centre. Each sample may be covered by
            // either piece at that side, since the cut between them need not belong to both.
            for (const Vec2 point : Outline::SampleEdge(polygon[side], 83)) {
                ASSERT_TRUE(Covers(pieces[i], centre + point) ||
                            Covers(pieces[Beyond(puzzle, polygon, side)], centre + point))
                    << "a gap at piece " << i << ", side " << side;
            }
        }
    }
    // The pieces overlap by a thin rim, and by no more.
    EXPECT_NEAR(area / float(pieces.size()), 1.04f, 0.025f);
}

TEST(JigsawCut, NeighbouringOutlinesMatch)
{
    for (const PuzzleSettings& size : Sizes()) {
        for (int seed = 1; seed <= 20; ++seed) {
            const auto puzzle = PuzzleFactory::FromPuzzleSettings(size, seed, "P");
            for (int i = 0; i < size.rows * size.columns; ++i) {
                // Polygons are stored row by row; Assemble and Beyond compute their indices from
                // this order.
                ASSERT_EQ(puzzle->polygons.at(i).location, Vec2i(i % size.columns, i / size.columns));
                for (int side = 0; side < Polygon::EdgeCount; ++side) {
                    // A fatal failure in a helper leaves only the helper, so this wrapper is what
                    // stops the loops at the first bad side.
                    ASSERT_NO_FATAL_FAILURE(ExpectMatchingSide(*puzzle, puzzle->polygons[i], side))
                        << size.id << ", seed " << seed;
                }
            }
        }
    }
}

TEST(JigsawCut, MeshesCoverThePicture)
{
    for (const PuzzleSettings& size : Sizes()) {
        for (int seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(size.id + ", seed " + std::to_string(seed));
            ASSERT_NO_FATAL_FAILURE(ExpectCovered(*PuzzleFactory::FromPuzzleSettings(size, seed, "P")));
        }
    }
}

TEST(JigsawCut, TheSeedDecidesTheShapes)
{
    const auto cut = [](int seed) { return PuzzleFactory::FromPuzzleSettings(Sizes().front(), seed, "P")->polygons; };
    EXPECT_TRUE(cut(3) == cut(3));
    EXPECT_FALSE(cut(3) == cut(4));
    EXPECT_FALSE(PuzzleFactory::FromEdgePresets(0, 4, {}, 1, "P", "S"));
}

/// Folds values, to a tenth of a thousandth, into one number.
class Digest {
public:
    // Rounding hides tiny differences in floating point: 0.12341 and 0.12343 both become 1234.
    void Add(float value) { Add(std::int64_t(std::llround(double(value) * 1e4))); }
    void Add(Vec2 value)
    {
        Add(value.x);
        Add(value.y);
    }
    // Takes the eight bytes from the lowest up. Multiplying after each one makes the order of the
    // values count, and unsigned overflow simply wraps.
    void Add(std::int64_t value)
    {
        for (int i = 0; i < 8; ++i, value >>= 8) {
            hash = (hash ^ std::uint64_t(value & 0xff)) * 1099511628211u;
        }
    }
    std::uint64_t hash = 14695981039346656037u;
};

TEST(JigsawCut, ASeedStillGivesTheShapesThatSavedBoardsWereMadeWith)
{
    // Saved boards keep no shapes, so these figures must never change.
    struct Case {
        int rows;
        int columns;
        int seed;
        std::uint64_t outlines;
        std::uint64_t meshes;
    };
    const auto presets = Sizes().front().edgeOptions;
    for (const Case& test : {Case{4, 4, 5, 18187170446866016283u, 6089248076576552150u},
                             Case{10, 10, 9, 15037267118706598571u, 18238399336818745388u},
                             Case{6, 3, 1, 10338611489291960684u, 15024819981268009543u},
                             Case{20, 20, 10, 2669271181781339089u, 12923719879230264410u}}) {
        const PuzzleSettings size{std::to_string(test.rows) + "x" + std::to_string(test.columns), test.rows,
                                  test.columns, presets};
        const auto puzzle = PuzzleFactory::FromPuzzleSettings(size, test.seed, "P");
        Digest outlines;
        for (const Polygon& polygon : puzzle->polygons) {
            for (const Edge& edge : polygon.edges) {
                for (const BezierPoint& point : edge.points) {
                    outlines.Add(point.position);
                    outlines.Add(point.leftControlPoint);
                    outlines.Add(point.rightControlPoint);
                }
                for (const float length : edge.segmentsLength) {
                    outlines.Add(length);
                }
            }
        }
        const auto job = BuildMeshes(*puzzle);
        Digest meshes;
        for (const Vertex& vertex : job->GetMesh().vertices) {
            meshes.Add(vertex.position);
        }
        for (const std::uint32_t index : job->GetMesh().indices) {
            // The cast is needed: an unsigned 32-bit index would convert equally well to float and
            // to int64_t, making the call ambiguous.
            meshes.Add(std::int64_t(index));
        }
        EXPECT_EQ(outlines.hash, test.outlines) << size.id << ", seed " << test.seed;
        EXPECT_EQ(meshes.hash, test.meshes) << size.id << ", seed " << test.seed;
    }
}

TEST(JigsawCut, SquarePiecesKnowTheirPlaceInPictureAndMask)
{
    const auto job = BuildMeshes(*PuzzleFactory::FromEdgePresets(2, 2, {}, 1, "P", "S"));
    const auto gap = [](Rect a, Rect b) { return Distance(a.Min(), b.Min()) + Distance(a.Max(), b.Max()); };
    EXPECT_EQ(job->GetMesh().vertices.size(), 16u);
    // Piece 1 is column 1 of row 0. The mask is two padded cells of 1.7 wide, 3.4 in all, and the
    // piece's square starts at 1.7 + 0.35 = 2.05. With straight sides, each of the four pieces
    // needs just four vertices.
    EXPECT_LT(gap(job->GetMaskRect(1), {2.05f / 3.4f, 0.35f / 3.4f, 1 / 3.4f, 1 / 3.4f}), Tolerance);
    EXPECT_LT(gap(job->GetTextureRect(1), {0.5f, 0, 0.5f, 0.5f}), Tolerance);
}

TEST(JigsawSizes, BrokenOnesAreRefusedByName)
{
    // The message must name the culprit: the size when its rows are wrong, the preset when its
    // points are. Each call therefore breaks only one of the two.
    const auto expectRefused = [](const std::string& rows, const std::string& points, const std::string& name) {
        const std::string text = R"({"edgePresets":{"knob":[)" + points +
                                 R"(]},"sizes":[{"id":"tiny","columns":2,"edgeOptions":["knob"],"rows":)" + rows +
                                 "}]}";
        EXPECT_THAT([&] { ReadPuzzleSizes(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)))
            << text;
    };
    expectRefused("0", "[0,0,0,0],[1,0,0,0]", "tiny");
    for (const char* points : {"", "[0,0],[1,0]", "[0,0,0,0],[2,0,0,0]", "[0,0,0,0],[0,0,0,0],[1,0,0,0]",
                               "[0,0,0,0],[0.5,0.6,0,0],[1,0,0,0]"}) {
        expectRefused("2", points, "knob");
    }
}

TEST(DiluteJob, FadesAMaskTowardsItsRim)
{
    // The figures fit an eighth of full value for each filled neighbour, rounded down, with pixels
    // outside the mask counting as empty: 7 of 8 in the centre give 223, 5 give 159, 4 beside the
    // empty corner give 127, and 3 in a corner give 95. The empty pixel stays 0 though it has
    // three filled neighbours.
    DiluteJob job{.input = {0, 255, 255, 255, 255, 255, 255, 255, 255}, .textureSize = {3, 3}};
    job.Init();
    job.Execute();
    EXPECT_THAT(job.output, testing::ElementsAre(0, 127, 95, 127, 223, 159, 95, 159, 95));
}

} // namespace
} // namespace velmora
