/*
 * Evaluates and measures chains of cubic curves. PointOnSegment turns the stored handle offsets
 * into absolute control points for GetBezierPoint, and UpdateLength walks each segment through it
 * to fill segmentsLength. TotalLength only adds up those stored values, so UpdateLength has to run
 * again after points or handles change.
 */
#include "jigsaw/generation/Edge.h"

#include <numeric>
#include <utility>

namespace velmora {

void BezierPoint::SetLeftControlPoint(Vec2 offset)
{
    leftControlPoint = offset;
    if (mode == BezierPointMode::Continuous) {
        rightControlPoint = -offset;
    }
}

void BezierPoint::SetRightControlPoint(Vec2 offset)
{
    rightControlPoint = offset;
    if (mode == BezierPointMode::Continuous) {
        leftControlPoint = -offset;
    }
}

void BezierPoint::Rotate(float angle)
{
    // The turn has no shift, so the same transform suits both the position and the handles, which
    // are offsets.
    const Affine turn = Affine::From({0, 0}, angle, {1, 1});
    position = turn * position;
    leftControlPoint = turn * leftControlPoint;
    rightControlPoint = turn * rightControlPoint;
}

// Needed on each point when a chain's order is reversed, since the left handle faces the previous
// point.
void BezierPoint::FlipControlPoints()
{
    std::swap(leftControlPoint, rightControlPoint);
}

Vec2 Edge::GetBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Needs segment + 1 to be a valid index; t runs from 0 at the first point to 1 at the second.
Vec2 Edge::PointOnSegment(std::size_t segment, float t) const
{
    const BezierPoint& from = points[segment];
    const BezierPoint& to = points[segment + 1];
    return GetBezierPoint(from.position, from.position + from.rightControlPoint, to.position + to.leftControlPoint,
                          to.position, t);
}

float Edge::TotalLength() const
{
    return std::accumulate(segmentsLength.begin(), segmentsLength.end(), 0.0f);
}

void Edge::UpdateLength()
{
    if (points.size() < 2) {
        return;
    }
    segmentsLength.assign(points.size() - 1, 0);
    for (std::size_t segment = 0; segment < segmentsLength.size(); ++segment) {
        Vec2 previous = points[segment].position;
        for (int step = 1; step <= PointsPerBezierLine; ++step) {
            const Vec2 point = PointOnSegment(segment, float(step) / PointsPerBezierLine);
            segmentsLength[segment] += Distance(std::exchange(previous, point), point);
        }
    }
}

} // namespace velmora
