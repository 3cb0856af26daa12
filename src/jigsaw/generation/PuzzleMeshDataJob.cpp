/*
 * Samples the curves of each piece into a polygon, widens it a little and splits it into
 * triangles. Init must come first, to size the list of pieces; Execute then fills one entry per
 * call, and calls for different pieces touch different entries, so they need no lock. Meshes and
 * rectangles are worked out from those entries on request, placed either in the padded mask layout
 * or in the picture's own grid.
 */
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
    // The lambda holds the shared pointer, so the job outlives its run even if the caller lets go.
    // The puzzle data behind `source` gets no such hold.
    return Jobs::ParallelFor(int(job->pieces.size()), 1, [job](int index) { job->Execute(index); });
}

void PuzzleMeshDataJob::Execute(int index)
{
    Piece& piece = pieces.at(index);
    piece.polygon = source->polygons.at(std::size_t(index));
    // Both bounds start at the centre and grow with the samples. They are taken before the outline
    // is pushed out, so a square piece has bounds of 0,0 to 1,1 while its points reach slightly
    // past them.
    piece.anchorMin = piece.anchorMax = CellCentre;
    std::vector<Vec2>& outline = piece.outline;
    outline.clear();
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
    // A new vector gives the memory back, where clear() would keep the capacity. Execute needs a
    // fresh Init after this.
    pieces = std::vector<Piece>();
    source = nullptr;
}

Mesh PuzzleMeshDataJob::GetMesh() const
{
    const auto start = std::chrono::steady_clock::now();
    Mesh mesh = GetMesh({0, 0}, puzzleSize);
    Log::Info("Mesh created in {}ms. Verts: {}",
              (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1), mesh.vertices.size());
    return mesh;
}

Mesh PuzzleMeshDataJob::GetMesh(Vec2i from, Vec2i to) const
{
    return Assemble(
        [](const Piece& piece, std::vector<Vec2>& points, std::vector<std::uint32_t>& triangles) {
            points = piece.points;
            triangles = piece.triangles;
        },
        from, to);
}

template <class PieceMesh>
Mesh PuzzleMeshDataJob::Assemble(PieceMesh pieceMesh, Vec2i from, Vec2i to) const
{
    std::vector<const Piece*> chosen;
    for (const Piece& piece : pieces) {
        const Vec2i at = piece.polygon.location;
        if (at.x >= from.x && at.y >= from.y && at.x < to.x && at.y < to.y) {
            chosen.push_back(&piece);
        }
    }
    // Each piece's part is made on its own and copied into its own stretch of the arrays, on all cores.
    std::vector<std::vector<Vec2>> points(chosen.size());
    std::vector<std::vector<std::uint32_t>> triangles(chosen.size());
    Jobs::ForEach(int(chosen.size()), 8, [&pieceMesh, &chosen, &points, &triangles](int index) {
        pieceMesh(*chosen[std::size_t(index)], points[std::size_t(index)], triangles[std::size_t(index)]);
    });
    // Running totals: parts of 40, 50 and 45 points start at 0, 40 and 90, and the last entry,
    // 135, is the whole size. The extra entry also keeps back() valid when no piece was chosen.
    std::vector<std::size_t> firstVertex(chosen.size() + 1, 0);
    std::vector<std::size_t> firstIndex(chosen.size() + 1, 0);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        firstVertex[i + 1] = firstVertex[i] + points[i].size();
        firstIndex[i + 1] = firstIndex[i] + triangles[i].size();
    }
    Mesh mesh;
    mesh.vertices.resize(firstVertex.back());
    mesh.indices.resize(firstIndex.back());
    Jobs::ForEach(int(chosen.size()), 8, [&](int index) {
        const auto i = std::size_t(index);
        const Vec2 corner = CellInLayout(*chosen[i]);
        for (std::size_t v = 0; v < points[i].size(); ++v) {
            mesh.vertices[firstVertex[i] + v].position = corner + points[i][v];
        }
        // A piece's indices count from its own first point, so index 3 of a part that starts at
        // vertex 40 becomes 43.
        for (std::size_t t = 0; t < triangles[i].size(); ++t) {
            mesh.indices[firstIndex[i] + t] = std::uint32_t(firstVertex[i]) + triangles[i][t];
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
    // The picture has no padding: in column 2 of 4, a piece with bounds from 0 to 1.2 covers 0.5
    // to 0.8 of the width.
    return piece.Bounds(Vec2(piece.polygon.location), Vec2(puzzleSize));
}

Vec2 PuzzleMeshDataJob::CellInLayout(const Piece& piece) const
{
    // With a padding of 0.25 a padded cell is 1.5 wide, so the cell in column 2 starts at 2 * 1.5
    // + 0.25 = 3.25.
    return Vec2(piece.polygon.location) * PaddedCell() + puzzlePiecePadding;
}

Rect PuzzleMeshDataJob::Piece::Bounds(Vec2 cellCorner, Vec2 whole) const
{
    return Rect::Between((cellCorner + anchorMin) / whole, (cellCorner + anchorMax) / whole);
}

} // namespace velmora
