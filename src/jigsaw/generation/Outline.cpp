/*
 * Turns curved edges into points, and closed outlines of points into wider outlines or triangles.
 * SampleEdge spaces its points by the lengths stored in the edge, so those must be measured first;
 * without them it returns nothing. Inflate and Triangulate join the last point to the first and
 * depend on the outline's winding. Inflate keeps the count and order of points, so indices from
 * Triangulate also fit an inflated copy of the same outline.
 */
#include "jigsaw/generation/Outline.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace velmora::Outline {
namespace {

/// The cosine of the widest bend that still counts as straight.
constexpr float StraightRun = 0.99f;

using Triangle = std::array<std::uint32_t, 3>;

// Drops the last point if the new one carries on in nearly the same direction: (0,0), (1,0)
// followed by (2,0) leaves (0,0), (2,0). The first point is never dropped.
void AppendToRun(std::vector<Vec2>& run, Vec2 point)
{
    if (run.size() >= 2 &&
        Dot(Normalized(point - run.back()), Normalized(run.back() - run[run.size() - 2])) > StraightRun) {
        run.pop_back();
    }
    run.push_back(point);
}

Triangle CornerAt(const std::vector<std::uint32_t>& left, std::size_t place)
{
    return {left[(place + left.size() - 1) % left.size()], left[place], left[(place + 1) % left.size()]};
}

bool IsEar(std::span<const Vec2> outline, const std::vector<std::uint32_t>& left, const Triangle& corner)
{
    const Vec2 previous = outline[corner[0]];
    const Vec2 vertex = outline[corner[1]];
    const Vec2 next = outline[corner[2]];
    // A flat corner, with a cross product of 0, also passes, so points on a straight run can be
    // cut off.
    return CrossFloat2(previous - vertex, next - vertex) >= 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
               return other != corner[0] && other != corner[1] && other != corner[2] &&
                      PointInTriangle(outline[other], previous, vertex, next);
           });
}

} // namespace

std::vector<Vec2> SampleEdge(const Edge& edge, int maxPoints)
{
    std::vector<Vec2> samples;
    if (maxPoints < 2 || edge.points.size() < 2 || edge.segmentsLength.empty()) {
        return samples;
    }
    const std::size_t lastSegment = std::min(edge.segmentsLength.size(), edge.points.size() - 1) - 1;
    const float step = edge.TotalLength() / float(maxPoints - 1);
    std::size_t segment = 0;
    float along = 0;
    for (int i = 0; i < maxPoints; ++i, along += step) {
        // What is left of the distance carries into the next segment. With lengths 2 and 4 and
        // four points the step is 2: the third point, at 4, lies 2 into the second segment, so t
        // is 0.5. Stopping at the last segment keeps rounding from running past the end.
        while (segment < lastSegment && along > edge.segmentsLength[segment]) {
            along -= edge.segmentsLength[segment++];
        }
        AppendToRun(samples, edge.PointOnSegment(segment, Clamp01(along / edge.segmentsLength[segment])));
    }
    return samples;
}

std::vector<Vec2> Inflate(std::span<const Vec2> outline, float distance)
{
    const std::size_t count = outline.size();
    std::vector<Vec2> inflated(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 toPrevious = outline[(i + count - 1) % count] - outline[i];
        const Vec2 toNext = outline[(i + 1) % count] - outline[i];
        // Square to the mean heading is the bisector too, and stays defined where the outline runs straight on.
        const Vec2 heading = Normalized(Normalized(toNext) - Normalized(toPrevious));
        inflated[i] = outline[i] + Vec2(-heading.y, heading.x) * distance;
    }
    return inflated;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline)
{
    std::vector<std::uint32_t> indices;
    if (outline.size() < 3) {
        return indices;
    }
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    for (std::size_t place = 0; left.size() > 3 && place < left.size();) {
        const Triangle corner = CornerAt(left, place);
        if (IsEar(outline, left, corner)) {
            indices.insert(indices.end(), corner.begin(), corner.end());
            left.erase(left.begin() + std::ptrdiff_t(place));
            // A cut changes the corners beside it, so the search starts over; it ends when three
            // points are left or a full pass finds no ear.
            place = 0;
        } else {
            ++place;
        }
    }
    indices.insert(indices.end(), left.begin(), left.begin() + 3);
    return indices;
}

} // namespace velmora::Outline
