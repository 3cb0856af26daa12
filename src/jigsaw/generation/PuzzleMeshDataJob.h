#pragma once

#include "engine/render/Mesh.h"
#include "jigsaw/generation/JigsawSettings.h"
#include "jigsaw/generation/PuzzleData.h"

#include <memory>
#include <vector>

namespace velmora {

class Job;

/// Turns the outlines of a cut into triangles and rectangles. They lie in the mask layout: the grid, with each unit
/// cell padded on every side so that tabs do not reach their neighbours.
class PuzzleMeshDataJob {
public:
    /// Outlines are pushed out by this much of a cell, so that placed pieces overlap and show no seam.
    static constexpr float PolygonStrength = 0.008f;

    int maxPointsPerEdge = JigsawSettings::PuzzleSettings::PointsPerEdge;

    /// `puzzleData` is read while the pieces are built, so it must live until the run is done.
    void Init(const PuzzleData& puzzleData, float puzzlePiecePaddingSize);
    /// Executes every piece on the pool. Nothing may be read or disposed of until that is done.
    static Job Schedule(std::shared_ptr<PuzzleMeshDataJob> job);
    /// Builds one piece. Different pieces may be built at the same time.
    void Execute(int index);
    void Dispose();

    /// All pieces, in cells.
    Mesh GetMesh() const;
    /// The pieces whose cells lie between `from` and `to` (not included), in cells.
    Mesh GetMesh(Vec2i from, Vec2i to) const;
    /// The whole layout, in cells.
    Vec2 MeshSize() const { return Vec2(puzzleSize) * PaddedCell(); }
    /// The piece's bounds as a fraction of the layout.
    Rect GetMaskRect(int index) const;
    /// The piece's bounds as a fraction of the picture.
    Rect GetTextureRect(int index) const;
    /// The piece's bounds where its cell runs from 0,0 to 1,1.
    Vec2 GetPolygonAnchorMin(int index) const { return pieces.at(index).anchorMin; }
    Vec2 GetPolygonAnchorMax(int index) const { return pieces.at(index).anchorMax; }
    /// The piece's outline, pushed out, where its cell runs from 0,0 to 1,1.
    const std::vector<Vec2>& GetOutline(int index) const { return pieces.at(index).points; }

private:
    struct Piece {
        Polygon polygon;
        Vec2 anchorMin{0, 0};
        Vec2 anchorMax{0, 0};
        /// As sampled, before it is pushed out.
        std::vector<Vec2> outline;
        std::vector<Vec2> points;
        std::vector<std::uint32_t> triangles;

        Rect Bounds(Vec2 cellCorner, Vec2 whole) const;
    };

    float PaddedCell() const { return 1 + 2 * puzzlePiecePadding; }
    /// Each piece's vertices and triangles, at its place in the layout.
    template <class PieceMesh>
    Mesh Assemble(PieceMesh pieceMesh, Vec2i from, Vec2i to) const;
    Vec2 CellInLayout(const Piece& piece) const;

    const PuzzleData* source = nullptr;
    std::vector<Piece> pieces;
    Vec2i puzzleSize{0, 0};
    float puzzlePiecePadding = 0;
};

} // namespace velmora
