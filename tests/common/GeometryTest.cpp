/*
 * Checks three pieces of geometry code on small hand-worked cases: packing images into atlas
 * pages, relating points and segments to a line, and finding a route over a grid. The atlas tests
 * build on their earlier steps, so each expected corner depends on the images placed and freed
 * before it. The line and route tests compare results with coordinates that can be checked on
 * paper.
 */
#include <gmock/gmock.h>

#include "common/atlas/iAtlasAlloc.h"
#include "common/geometry/RouteSearch.h"
#include "common/geometry/cLine2D.h"

using namespace nsCommon;

namespace {

iAtlasImage* place(iAtlasAlloc& atlas, unsigned width, unsigned height) {
    iAtlasImage* image = nullptr;
    atlas.Alloc(width, height, image);
    return image;
}

std::pair<int, int> cornerOf(const iAtlasImage* image) {
    return {image->GetX(), image->GetY()};
}

// The 15-high image is 5 lower than the first line and opens its own at y 20, while the 17-high
// one shares the first. The next 100-wide image finds only 56 left there and starts a line at 35,
// so 35 + 20 = 55 is used.
TEST(Atlas, FillsLinesOfASimilarHeightAndReusesHoles) {
    const auto atlas = CreateAtlasAlloc(256, 256, 4, 0);
    atlas->SetBorder(0);
    iAtlasImage* first = place(*atlas, 100, 20);
    iAtlasImage* tooLow = place(*atlas, 100, 15);
    EXPECT_EQ(cornerOf(tooLow), std::pair(0, 20));
    EXPECT_EQ(cornerOf(place(*atlas, 100, 17)), std::pair(100, 0));
    EXPECT_EQ(cornerOf(place(*atlas, 100, 20)), std::pair(0, 35));
    EXPECT_EQ(first->GetImageSet()->GetUsedHeight(), 55u);

    EXPECT_EQ(atlas->Free(first), eAtlasResult::Freed);
    EXPECT_EQ(cornerOf(place(*atlas, 90, 20)), std::pair(0, 0));
    atlas->Free(tooLow);
    EXPECT_EQ(cornerOf(place(*atlas, 30, 10)), std::pair(0, 20));
}

// With the border at its default, a 10x10 image takes 12x12, which puts the next one at x 12 and
// makes 64x64 too large for a 64x64 page.
TEST(Atlas, BordersCountAndPagesComeAndGo) {
    const auto atlas = CreateAtlasAlloc(64, 64, 0, 0);
    iAtlasImage* image = nullptr;
    EXPECT_EQ(atlas->Alloc(64, 64, image), eAtlasResult::TooLarge);
    ASSERT_EQ(atlas->Alloc(10, 10, image), eAtlasResult::PlacedOnNewPage);
    image->NarrowByBorder(1);
    EXPECT_EQ(image->GetRect(), (AtlasRect{1, 1, 11, 11}));
    EXPECT_EQ(cornerOf(place(*atlas, 10, 10)), std::pair(12, 0));

    atlas->SetAllocOnlyOneImage(true);
    EXPECT_EQ(atlas->Alloc(60, 60, image), eAtlasResult::NoPlace);
    EXPECT_EQ(image, nullptr);
    atlas->SetAllocOnlyOneImage(false);
    EXPECT_EQ(atlas->Free(place(*atlas, 60, 60)), eAtlasResult::FreedWithPage);
    EXPECT_EQ(atlas->GetImageSetCount(), 1u);
}

TEST(Line, ClassifiesPoints) {
    using enum cLine2D::PointClass;
    // The line runs towards smaller x, so x 3 lies before its start. A point 0.4 off it still
    // counts as on it.
    const cLine2D line{{2, 0}, {0, 0}};
    EXPECT_EQ(line.GetPointInLine({1, 1}), Left);
    EXPECT_EQ(line.GetPointInLine({1, -1}), Right);
    EXPECT_EQ(line.GetPointInLine({1, 0.4f}), Between);
    EXPECT_EQ(line.GetPointInLine({3, 0}), BeyondStart);
    EXPECT_EQ((cLine2D{{0, 0}, {0, 2}}.GetPointInLine({0, 3})), BeyondEnd);
}

TEST(Line, RelatesSegments) {
    using enum cLine2D::Relation;
    // Cases without a crossing expect a default point. The line through x 20 would meet the
    // diagonal's extension at (20, 20), beyond the segment's end, hence Apart.
    const struct {
        cLine2D other;
        cLine2D::Relation relation;
        cLine2D::Point crossing;
    } cases[] = {
        {{{0, 10}, {10, 0}}, Crossing, {5, 5}}, {{{3, -5}, {3, 9}}, Crossing, {3, 3}}, {{{5, 5}, {9, 0}}, Touching},
        {{{0, 2}, {10, 12}}, Parallel},         {{{20, 0}, {20, 30}}, Apart},          {{{11, 11}, {15, 15}}, Apart},
    };
    for (const auto& [other, relation, expected] : cases) {
        cLine2D::Point crossing;
        EXPECT_EQ((cLine2D{{0, 0}, {10, 10}}.GetPositionRelation(other, crossing)), relation);
        EXPECT_EQ(crossing, expected);
    }
}

TEST(Route, GoesRoundAWallWithoutCuttingItsCorner) {
    using Cell = cPointTemplate<int>;
    RouteBoard board{.start = RouteBoard::cellNumber(0, 0), .end = RouteBoard::cellNumber(2, 0)};
    const auto block = [&](int x, int y) { board.map_[x * RouteBoard::kHeight + y] = 1; };
    block(1, 0);
    ASSERT_TRUE(routeSearch(board));
    EXPECT_EQ(board.path, (std::vector<Cell>{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));

    // With (1, 0) this closes all straight ways into the goal; the diagonals left would cut a
    // blocked corner.
    block(2, 1);
    block(3, 0);
    EXPECT_FALSE(routeSearch(board));
}

}  // namespace
