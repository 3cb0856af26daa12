#include "jigsaw/generation/PuzzleMeshDataJob.h"

#include "engine/jobs/Jobs.h"
#include "jigsaw/generation/Outline.h"
#include "platform/Log.h"

#include <glm/common.hpp>

#include <chrono>

namespace velmora {
namespace {

constexpr Vec2 CellCentre{0.5f, 0.5f};

} // namespace

void PuzzleMeshDataJob::Init(const PuzzleData& puzzleData, float puzzlePiecePaddingSize)
{
    puzzleSize = {puzzleData.columns, puzzleData.rows};
    puzzlePiecePadding = puzzlePiecePaddingSize;
    // Each work item copies its own outline, so that the copying is spread over the cores too.
    source = &puzzleData;
    pieces.assign(puzzleData.polygons.size(), {});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].polygon.location = puzzleData.polygons[i].location;
    }
}

Job PuzzleMeshDataJob::Schedule(std::shared_ptr<PuzzleMeshDataJob> job)
{
    return Jobs::ParallelFor(int(job->pieces.size()), 1, [job](int index) { job->Execute(index); });
}

void PuzzleMeshDataJob::Execute(int index)
{
    Piece& piece = pieces.at(index);
    piece.polygon = source->polygons.at(std::size_t(index));
    piece.anchorMin = piece.anchorMax = CellCentre;
    std::vector<Vec2> outline;
    for (const Edge& edge : piece.polygon.edges) {
        const std::vector<Vec2> samples = Outline::SampleEdge(edge, maxPointsPerEdge);
        // An edge's last point is the next one's first.
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            outline.push_back(samples[i] + CellCentre);
            piece.anchorMin = glm::min(piece.anchorMin, outline.back());
            piece.anchorMax = glm::max(piece.anchorMax, outline.back());
        }
    }
    piece.points = Outline::Inflate(outline, PolygonStrength);
    piece.blurPoints = Outline::Inflate(outline, PolygonStrength + BlurReach);
    piece.triangles = Outline::Triangulate(piece.points);
}

void PuzzleMeshDataJob::Dispose()
{
    pieces = std::vector<Piece>();
    source = nullptr;
}

Mesh PuzzleMeshDataJob::GetMesh() const
{
    const auto start = std::chrono::steady_clock::now();
    Mesh mesh = Assemble(&Piece::points);
    Log::Info("Mesh created in {}ms. Verts: {}",
              (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1), mesh.vertices.size());
    return mesh;
}

Mesh PuzzleMeshDataJob::GetBlurMesh() const
{
    return Assemble(&Piece::blurPoints);
}

Mesh PuzzleMeshDataJob::Assemble(std::vector<Vec2> Piece::* outline) const
{
    // Each piece has its own stretch of the arrays, so the pieces are copied in on all cores.
    std::vector<std::size_t> firstVertex(pieces.size() + 1, 0);
    std::vector<std::size_t> firstIndex(pieces.size() + 1, 0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        firstVertex[i + 1] = firstVertex[i] + pieces[i].points.size();
        firstIndex[i + 1] = firstIndex[i] + pieces[i].triangles.size();
    }
    Mesh mesh;
    mesh.vertices.resize(firstVertex.back());
    mesh.indices.resize(firstIndex.back());
    Jobs::ForEach(int(pieces.size()), 8, [this, outline, &mesh, &firstVertex, &firstIndex](int index) {
        const Piece& piece = pieces[std::size_t(index)];
        const Vec2 corner = CellInLayout(piece);
        const std::size_t vertex = firstVertex[std::size_t(index)];
        const std::vector<Vec2>& points = piece.*outline;
        for (std::size_t i = 0; i < points.size(); ++i) {
            mesh.vertices[vertex + i].position = corner + points[i];
        }
        const std::size_t first = firstIndex[std::size_t(index)];
        for (std::size_t i = 0; i < piece.triangles.size(); ++i) {
            mesh.indices[first + i] = std::uint32_t(vertex) + piece.triangles[i];
        }
    });
    return mesh;
}

Rect PuzzleMeshDataJob::GetMaskRect(int index) const
{
    const Piece& piece = pieces.at(index);
    return piece.Bounds(CellInLayout(piece), MeshSize());
}

Rect PuzzleMeshDataJob::GetTextureRect(int index) const
{
    const Piece& piece = pieces.at(index);
    return piece.Bounds(Vec2(piece.polygon.location), Vec2(puzzleSize));
}

Vec2 PuzzleMeshDataJob::CellInLayout(const Piece& piece) const
{
    return Vec2(piece.polygon.location) * PaddedCell() + puzzlePiecePadding;
}

Rect PuzzleMeshDataJob::Piece::Bounds(Vec2 cellCorner, Vec2 whole) const
{
    return Rect::Between((cellCorner + anchorMin) / whole, (cellCorner + anchorMax) / whole);
}

} // namespace velmora
