/*
 * Classifies points by the sign of a cross product and, when they are on the line, by their place
 * along it. Two segments are compared by classifying the ends of each against the other, which
 * settles the cases where they do not properly cross. Only then is a crossing point computed and
 * checked against this segment.
 */
#include "common/geometry/cLine2D.h"

#include <cmath>

namespace nsCommon {
namespace {

using PointClass = cLine2D::PointClass;

double runOf(const cLine2D& line) {
    return static_cast<double>(line.end.x) - line.start.x;
}
double riseOf(const cLine2D& line) {
    return static_cast<double>(line.end.y) - line.start.y;
}

bool areParallel(const cLine2D& a, const cLine2D& b) {
    constexpr double kSlopeTolerance = 0.000001;
    // A vertical segment has no slope to divide out, so it is parallel only to another vertical
    // one.
    if (runOf(a) == 0 || runOf(b) == 0) return runOf(a) == runOf(b);
    return std::abs(riseOf(a) / runOf(a) - riseOf(b) / runOf(b)) <= kSlopeTolerance;
}

PointClass classAlong(float start, float end, float point) {
    if (start == end) return PointClass::Between;
    // The segment may run either way: with start 10 and end 2, a point at 12 lies beyond the
    // start.
    if (start < end ? point < start : point > start) return PointClass::BeyondStart;
    if (start < end ? point > end : point < end) return PointClass::BeyondEnd;
    return PointClass::Between;
}

/// Where the two ends of one segment lie against another.
struct Ends {
    Ends(const cLine2D& of, const cLine2D& against)
        : first(against.GetPointInLine(of.start)), second(against.GetPointInLine(of.end)) {}

    bool both(PointClass where) const { return first == where && second == where; }
    bool onOneSide() const { return both(PointClass::Right) || both(PointClass::Left); }
    bool beyondOneEnd() const { return both(PointClass::BeyondStart) || both(PointClass::BeyondEnd); }
    bool touch() const { return first == PointClass::Between || second == PointClass::Between; }

    PointClass first;
    PointClass second;
};

}  // namespace

cLine2D::PointClass cLine2D::GetPointInLine(Point point) const {
    // The value is the segment's length times the point's distance from the line, so a segment of
    // length 10 takes in points closer than 0.1. For start (0, 0), end (10, 0) and point (5, 3) it
    // is -10 * 3 = -30, which is Right.
    const float cross = (start.x - end.x) * (point.y - end.y) - (start.y - end.y) * (point.x - end.x);
    if (cross >= 1) return PointClass::Left;
    if (cross <= -1) return PointClass::Right;
    return start.x != end.x ? classAlong(start.x, end.x, point.x) : classAlong(start.y, end.y, point.y);
}

cLine2D::Relation cLine2D::GetPositionRelation(const cLine2D& other, Point& crossing) const {
    const Ends theirs(other, *this);
    const Ends ours(*this, other);
    if (theirs.onOneSide() || ours.onOneSide()) return areParallel(*this, other) ? Relation::Parallel : Relation::Apart;
    // Here the segments lie on one line with a gap between them, as (0, 0)-(4, 0) and (6, 0)-(9,
    // 0) do; they count as Apart, not Parallel.
    if (theirs.beyondOneEnd() || ours.beyondOneEnd()) return Relation::Apart;
    if (theirs.touch() || ours.touch()) return Relation::Touching;

    // The parametric form, because a vertical segment has no slope.
    const double determinant = runOf(*this) * riseOf(other) - riseOf(*this) * runOf(other);
    if (determinant == 0) return Relation::Parallel;
    const cLine2D toOther{start, other.start};
    // The fraction of the way from start to end: for (0, 0)-(4, 4) and (0, 4)-(4, 0) the
    // determinant is -32 and along is -16 / -32 = 0.5, which gives (2, 2).
    const double along = (runOf(toOther) * riseOf(other) - riseOf(toOther) * runOf(other)) / determinant;
    crossing = {static_cast<float>(start.x + along * runOf(*this)),
                static_cast<float>(start.y + along * riseOf(*this))};
    return GetPointInLine(crossing) == PointClass::Between ? Relation::Crossing : Relation::CrossingOffSegment;
}

}  // namespace nsCommon
