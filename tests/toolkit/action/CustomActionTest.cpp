/*
 * Runs the game's own actions on nodes in a stepped scene and checks positions, pixels, label
 * texts and running actions at chosen moments. Time passes only through `step` and `stepSeconds`,
 * so the expected values can be worked out by hand. Most tests run their action on the fixture's
 * `node`, which starts at the origin; picture actions draw a four-coloured image that shows which
 * part has moved where.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/CharMapWidget.h"
#include "engine/widget/LabelWidget.h"
#include "tavixsupport/ui/action/KxActionSet.h"
#include "tavixsupport/ui/action/KxFollow.h"
#include "tavixsupport/ui/action/KxMoveAcceleration.h"
#include "tavixsupport/ui/action/KxMoveEllipseBy.h"
#include "tavixsupport/ui/action/KxPictureScroll.h"
#include "tavixsupport/ui/action/cLableUpdateAction.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class CustomActionTest : public EngineTest {
protected:
    /// 40 x 40: red and green above, blue and white below.
    void writeQuarters() {
        Image picture(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x)
                picture.setPixel(x, y, y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite));
        }
        writeImage("quarters.png", picture);
    }

    Node* node = show(Node::create());
};

TEST_F(CustomActionTest, AcceleratedMovesCoverAQuarterInHalfTheTime) {
    Node* other = show(Node::create(), {20, 20});
    node->runAction(KxMoveAccelerationBy::create(1, {100, 0}));
    // Runs the copy rather than the original, so the duration and the target must survive `copy`.
    other->runAction(KxMoveAccelerationTo::create(1, {20, 100})->copy());
    stepSeconds(0.5f);
    // With steady acceleration the way grows with the square of time: 0.5 squared is a quarter, so
    // 100 gives 25, and the 80 from y = 20 to 100 gives 20, hence 40.
    EXPECT_THAT(node->position(), IsNear({25, 0}));
    EXPECT_THAT(other->position(), IsNear({20, 40}));
    stepSeconds(0.5f);
    EXPECT_EQ(node->position(), Point(100, 0));
    EXPECT_EQ(other->position(), Point(20, 100));
}

// The centre is (300, 400), with half axes of 200 across and 100 up, and y grows upwards. A
// quarter turn from the left end thus leads to the top, and one from the right end to the bottom.
// The turns that end in the lower half are expected to take the given order 17, while those that
// end at the top keep 5.
TEST_F(CustomActionTest, AnEllipseMoveGoesClockwiseFromWhereTheNodeStands) {
    const stEllipsePara ellipse{{300, 400}, 200, 100};
    const struct {
        Point from, to;
        int zOrder;
    } quarterTurns[] = {
        {{100, 400}, {300, 500}, 5},
        {{99.99f, 400}, {300, 500}, 5},  // just off the ends, as rounding leaves a node
        {{500.01f, 400}, {300, 300}, 17},
        {{441.42f, 329.29f}, {158.58f, 329.29f}, 17},
    };
    for (const auto& turn : quarterTurns) {
        node->setPosition(turn.from);
        // Set anew for each turn, as an earlier one may have left 17.
        node->setZOrder(5);
        node->runAction(KxMoveEllipseBy::create(0.1f, ellipse, 90, 17));
        stepSeconds(0.2f);
        EXPECT_THAT(node->position(), IsNear(turn.to));
        EXPECT_EQ(node->zOrder(), turn.zOrder);
    }
}

TEST_F(CustomActionTest, AShiftWrapsThePictureAndTakesItAwayAtTheEnd) {
    writeQuarters();
    node->runAction(KxShiftCenterTo::create(1, {20, 20}, {60, 60}, "quarters.png"));
    stepSeconds(0.5f);
    // Half way the centre has moved by (20, 20), half the picture in both directions, so each
    // quarter shows the colour of the one diagonally opposite: green from the upper right now lies
    // at the lower left.
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kGreen));
    EXPECT_THAT(pixelAt({30, 10}), IsColor(kRed));
    EXPECT_THAT(pixelAt({10, 30}), IsColor(kWhite));
    EXPECT_THAT(pixelAt({30, 30}), IsColor(kBlue));
    stepSeconds(0.6f);
    EXPECT_EQ(node->childCount(), 0);

    EXPECT_EQ(KxShiftCenterTo::create(1, {}, {}, "none.png"), nullptr);
    takeMissing();
}

TEST_F(CustomActionTest, AHorizontalLoopScrollsLeftRoundAfterRound) {
    writeQuarters();
    node->runAction(actions::repeatForever(KxHorizontalLoop::create(1, "quarters.png")));
    stepSeconds(1.25f);
    // A quarter into the second round the picture has moved 10 to the left: x = 5 shows column 15,
    // x = 15 shows column 25, and x = 35 shows column 45, which wraps to 5.
    EXPECT_THAT(pixelAt({5, 30}), IsColor(kRed));
    EXPECT_THAT(pixelAt({15, 30}), IsColor(kGreen));
    EXPECT_THAT(pixelAt({35, 30}), IsColor(kRed));
    // The count would be higher if each round left its pictures behind.
    EXPECT_EQ(node->childCount(), 2);
}

TEST_F(CustomActionTest, FollowersMoveByTheirShareUntilTheLeaderLeaves) {
    Node* leader = show(Node::create(), {5, 5});
    Node* backdrop = show(Node::create());
    node->runAction(KxFollowMove::create(leader));
    backdrop->runAction(KxFollowScoll::create(leader, {100, 0}, {50, 2})->copy());
    leader->setPosition(45, 15);
    step(2);
    // The leader went by (40, 10). The plain follower takes only the 40 across; the backdrop takes
    // 40 * 50 / 100 = 20 across and 10 * 2 = 20 up.
    EXPECT_EQ(node->position(), Point(40, 0));
    EXPECT_EQ(backdrop->position(), Point(20, 20));

    // The followers must end by themselves here, and `leader` is not used again.
    leader->removeFromParent();
    step();
    EXPECT_EQ(node->runningActionCount() + backdrop->runningActionCount(), 0);
}

TEST_F(CustomActionTest, SettersActOnceWhenTheirTurnComes) {
    Sprite* sprite = show(Sprite::create(), {1, 1});
    // Nothing is expected of this one but that it runs on a plain node, which is not a sprite.
    node->runAction(KxFadeToSet::create(9));
    sprite->runAction(actions::sequence({actions::delay(1), KxPositionBySet::create({2, 3}), KxFadeToSet::create(99.5f),
                                         KxRotateBySet::create(10, 20), KxScaleToSet::create(2, 4),
                                         KxVisibleSet::create(false), actions::delay(1)}));
    stepSeconds(0.9f);
    // Still within the first delay, so no setter may have acted yet.
    EXPECT_TRUE(sprite->isVisible());
    stepSeconds(2);
    // The position is relative, (1, 1) + (2, 3), and the opacity of 99.5 loses its fraction.
    EXPECT_EQ(sprite->position(), Point(3, 4));
    EXPECT_EQ(sprite->opacity(), 99);
    EXPECT_EQ(Point(sprite->rotationX(), sprite->rotationY()), Point(10, 20));
    EXPECT_EQ(Point(sprite->scaleX(), sprite->scaleY()), Point(2, 4));
    EXPECT_FALSE(sprite->isVisible());
}

TEST_F(CustomActionTest, LabelsCountByFramesAndStopOnTheTarget) {
    const struct {
        int from, to;
        float duration;
        int frames;
    } counts[] = {{0, 7, 0.1f, 7}, {0, 1000, 1, 50}, {0, 7, 0, 7}, {10, 3, 0.01f, 1}, {0, 149, 1, 75}};
    const auto label = make<LabelWidget>();
    for (const auto& count : counts) {
        node->runAction(cLableValueUpdateAction::create(label, count.from, count.to, "+", "%", count.duration));
        int frames = 0;
        // The action runs on `node`, not on the label, so its end shows in the node's count of
        // actions.
        for (; node->runningActionCount() > 0; ++frames) step();
        EXPECT_EQ(frames, count.frames);
        EXPECT_EQ(label->text(), "+" + std::to_string(count.to) + "%");
    }
}

TEST_F(CustomActionTest, ACountOutlivesItsLabel) {
    EXPECT_EQ(cLableAtlasUpdateAction::create(nullptr, 0, 1, 1), nullptr);
    auto label = make<CharMapWidget>();
    node->runAction(cLableAtlasUpdateAction::create(label, 0, 1000, 1));
    step(2);
    // Two frames at 1000 / 50 = 20 each.
    EXPECT_EQ(label->text(), "40");
    // The test gives up its label in mid-count; the action on `node` must still run to its end.
    label.reset();
    stepSeconds(1);
    EXPECT_EQ(node->runningActionCount(), 0);
}

}  // namespace
