#pragma once

#include "common/geometry/Shapes.h"

namespace nsCommon {

/// A line segment: where a point lies against it, and where it meets another.
struct cLine2D {
    using Point = cPointTemplate<float>;

    /// The sides are those seen from `end`, looking towards `start`, with y counted upwards.
    enum class PointClass { Right, Left, Between, BeyondStart, BeyondEnd };

    enum class Relation {
        Crossing,
        CrossingOffSegment,  ///< they cross, but rounding has put the point beside this segment
        Touching,            ///< an end of one lies on the other
        Apart,
        Parallel,
    };

    /// A point counts as on the line while its cross product with the segment is less than 1.
    PointClass GetPointInLine(Point point) const;
    /// `crossing` is written for the two crossing relations only.
    Relation GetPositionRelation(const cLine2D& other, Point& crossing) const;

    Point start;
    Point end;
};

}  // namespace nsCommon
