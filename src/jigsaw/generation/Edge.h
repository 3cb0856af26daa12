#pragma once

#include "engine/Maths.h"

#include <cstddef>
#include <vector>

namespace velmora {

enum class BezierPointMode { Broken, Continuous };

/// A point of a curve. Its handles are offsets from it: the left towards the previous point, the right to the next.
struct BezierPoint {
    Vec2 position{0, 0};
    Vec2 leftControlPoint{0, 0};
    Vec2 rightControlPoint{0, 0};
    BezierPointMode mode = BezierPointMode::Broken;

    /// On a continuous point these mirror the other handle.
    void SetLeftControlPoint(Vec2 offset);
    void SetRightControlPoint(Vec2 offset);
    /// About the origin, in degrees anticlockwise.
    void Rotate(float angle);
    void FlipControlPoints();

    bool operator==(const BezierPoint&) const = default;
};

/// One side of a piece: a chain of cubic curves.
struct Edge {
    static constexpr int PointsPerBezierLine = 35;

    std::vector<BezierPoint> points;
    /// One for each pair of neighbouring points.
    std::vector<float> segmentsLength;

    static Vec2 GetBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);
    Vec2 PointOnSegment(std::size_t segment, float t) const;
    float TotalLength() const;
    /// Measures `segmentsLength` anew.
    void UpdateLength();

    bool operator==(const Edge&) const = default;
};

} // namespace velmora
