/*
 * Keeps the view inside a diamond-shaped map by pulling the look point back wherever a corner of
 * the view crosses an edge.
 */
#include "Classes/view/map/MapCamera.h"

#include "common/geometry/cLine2D.h"

using engine::Point;
using nsCommon::cLine2D;

namespace {

cLine2D segment(Point from, Point to) {
    return {{from.x, from.y}, {to.x, to.y}};
}

}  // namespace

Point AdjustPos(Point look, engine::Size mapSize, engine::Size viewSize) {
    const auto [width, height] = mapSize;
    const Point tips[] = {{0, height / 2}, {width / 2, height}, {width, height / 2}, {width / 2, 0}};
    const Point half = viewSize.center();
    // For each edge, clockwise from the upper left, the corner of the view that would cross it.
    const Point corners[] = {{-half.x, half.y}, half, {half.x, -half.y}, -half};

    for (size_t i = 0; i < std::size(tips); ++i) {
        const cLine2D edge = segment(tips[i], tips[(i + 1) % std::size(tips)]);
        cLine2D::Point crossing;
        // Tests the view's diagonal and puts its corner on the edge. On a 200 by 100 map with a 20
        // by 10 view, (50, 75) crosses at (50, 75) and becomes (60, 70).
        if (edge.GetPositionRelation(segment(look + corners[i], look - corners[i]), crossing) ==
            cLine2D::Relation::Crossing) {
            look = Point{crossing.x, crossing.y} - corners[i];
        }
    }
    return look;
}
