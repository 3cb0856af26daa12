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
    pieces.clear();
    for (const Polygon& polygon : puzzleData.polygons) {
        pieces.push_back({.polygon = polygon});
    }
}

Job PuzzleMeshDataJob::Schedule(std::shared_ptr<PuzzleMeshDataJob> job)
{
    return Jobs::ParallelFor(int(job->pieces.size()), 1, [job](int index) { job->Execute(index); });
}

void PuzzleMeshDataJob::Execute(int index)
{
    Piece& piece = pieces.at(index);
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
    piece.triangles = Outline::Triangulate(piece.points);
}

void PuzzleMeshDataJob::Dispose()
{
    pieces = std::vector<Piece>();
}

Mesh PuzzleMeshDataJob::GetMesh() const
{
    const auto start = std::chrono::steady_clock::now();
    Mesh mesh;
    for (const Piece& piece : pieces) {
        const auto first = std::uint32_t(mesh.vertices.size());
        const Vec2 corner = CellInLayout(piece);
        for (const Vec2 point : piece.points) {
            mesh.vertices.push_back({.position = corner + point});
        }
        for (const std::uint32_t index : piece.triangles) {
            mesh.indices.push_back(first + index);
        }
    }
    Log::Info("Mesh created in {}ms. Verts: {}",
              (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1), mesh.vertices.size());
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
