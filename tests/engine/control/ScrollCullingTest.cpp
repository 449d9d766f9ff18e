// A scroll view draws only what meets its view, however deep in its content that lies.

#include "engine/control/ScrollView.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// A row that counts how often it was drawn.
class CountedRow : public Node {
public:
    bool init(Size size) {
        setContentSize(size);
        return true;
    }
    void draw() override { ++draws; }
    int draws = 0;
};

/// Draws wherever it likes, as particles do.
class Spray : public Node {
public:
    std::optional<Rect> drawnArea() const override { return std::nullopt; }
};

class ScrollCulling : public EngineTest {
protected:
    static constexpr float kRowHeight = 30;
    static constexpr int kRows = 200;

    /// A column of rows in a plain node, as a list lays its cells out, with row 0 at the top of the content.
    ScrollCulling() {
        view->setDirection(ScrollDirection::Vertical);
        auto* column = Node::create();
        column->setContentSize({200, kRowHeight * kRows});
        for (int index = 0; index < kRows; ++index) {
            auto* row = engine::create<CountedRow>(Size{200, kRowHeight});
            row->setPosition(0, kRowHeight * static_cast<float>(kRows - 1 - index));
            column->addChild(row);
            rows.push_back(row);
        }
        view->setContentSize(column->contentSize());
        view->addChild(column);
        scrollTo(0);
    }

    /// Puts a row at the top of the view.
    void scrollTo(int index) const {
        view->setContentOffset({0, view->viewSize().height - kRowHeight * static_cast<float>(kRows - index)});
    }

    std::vector<int> drawnRows() const {
        std::vector<int> drawn;
        for (int index = 0; index < kRows; ++index) {
            if (rows[index]->draws > 0) drawn.push_back(index);
        }
        return drawn;
    }

    void forgetDraws() const {
        for (CountedRow* row : rows) row->draws = 0;
    }

    ScrollView* view = show(ScrollView::create({200, 300}), {100, 100});
    std::vector<CountedRow*> rows;
};

TEST_F(ScrollCulling, OnlyTheRowsInSightAreDrawnWhereverTheListIsScrolled) {
    for (const int top : {0, 120, kRows - 10}) {
        scrollTo(top);
        forgetDraws();
        capture();
        const std::vector<int> drawn = drawnRows();
        ASSERT_FALSE(drawn.empty()) << top;
        // Ten rows fill the view; a row or two beyond each edge may be drawn for what hangs over a box.
        EXPECT_LE(drawn.front(), top) << top;
        EXPECT_GE(drawn.back(), std::min(top + 9, kRows - 1)) << top;
        EXPECT_GE(drawn.front(), top - 2) << top;
        EXPECT_LE(drawn.back(), top + 11) << top;
    }
}

TEST_F(ScrollCulling, WhatHangsIntoTheViewFromARowOutOfItIsStillDrawn) {
    // Row 12 lies wholly below the view, but a child of it reaches up over the view's bottom edge.
    auto* mark = ColorLayer::create(kRed, {40, 40});
    mark->setPosition(80, 80);
    rows[12]->addChild(mark);
    EXPECT_THAT(pixelAt({200, 115}), IsColor(kRed));

    // Something that may draw anywhere is never left out.
    rows[150]->addChild(engine::create<Spray>());
    forgetDraws();
    capture();
    EXPECT_EQ(rows[150]->draws, 1);
    EXPECT_EQ(rows[149]->draws, 0);
}

TEST_F(ScrollCulling, AListViewedWithoutAScrollViewDrawsEveryRow) {
    const Ref<Node> column = view->container()->children().front();
    column->removeFromParent(false);
    show(column.get(), {0, 0});
    forgetDraws();
    capture();
    EXPECT_EQ(drawnRows().size(), static_cast<size_t>(kRows));
}

}  // namespace
