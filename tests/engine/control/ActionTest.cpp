/*
 * Runs actions on a sprite and checks its state and the calls made after chosen amounts of time.
 * jump() passes the time as a single frame, which lands on exact fractions of an action or leaps
 * over several at once. say() appends a letter to said, so that text shows both the order and the
 * number of calls.
 */
#include "engine/action/Actions.h"
#include "engine/render/Animation.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::actions;

namespace {

class ActionTest : public EngineTest {
protected:
    /// One frame of any length.
    static void jump(float seconds) { Director::instance().step(seconds); }
    Interval say(char letter) {
        return call([this, letter] { said += letter; });
    }

    Ref<Sprite> node = show(Sprite::create());
    std::string said;
};

TEST_F(ActionTest, TweensPassThroughTheMiddleAndEndOnTheirGoal) {
    node->runAction(spawn({actions::moveTo(2, {100, 50}), scaleTo(2, 3, 5), rotateBy(2, 90, -30), fadeTo(2, 55),
                           tintTo(1, {55, 155, 255})}));
    jump(1);
    EXPECT_EQ(node->position(), Point(50, 25));
    EXPECT_EQ(Point(node->scaleX(), node->scaleY()), Point(2, 3));
    EXPECT_EQ(Point(node->rotationX(), node->rotationY()), Point(45, -15));
    EXPECT_EQ(node->opacity(), 155);
    EXPECT_EQ(node->color(), (Color3{55, 155, 255}));

    stepSeconds(1);
    EXPECT_EQ(node->position(), Point(100, 50));
    EXPECT_EQ(node->opacity(), 55);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionTest, RelativeMovesAddUp) {
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(moveBy(0.5f, {10, 40}));
    stepSeconds(1);
    // Both moves add to the current position rather than set it, or one would erase the other
    // while they overlap.
    EXPECT_THAT(node->position(), IsNear({110, 40}));
}

TEST_F(ActionTest, ZeroDurationsEndInOneFrame) {
    node->runAction(sequence({actions::moveTo(0, {7, 8}), spawn({fadeOut(0)}), sequence({}), nullptr, say('a')}));
    jump(0);
    EXPECT_EQ(node->position(), Point(7, 8));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(said, "a");
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionTest, NestedCallsFireExactlyOnceWhateverTheFrameLength) {
    for (const float frame : {0.01f, 0.25f, 0.5f, 100.f}) {
        said.clear();
        node->runAction(spawn({sequence({say('a'), delay(0.5f), say('b')}),
                               sequence({delay(0.75f), repeat(sequence({delay(0.25f), say('c')}), 3)}), delay(3)}));
        while (node->runningActionCount() > 0) jump(frame);
        // The calls fall at 0 for a, 0.5 for b and 1, 1.25 and 1.5 for c, so a single frame of 100
        // seconds has to make all five in order.
        EXPECT_EQ(said, "abccc") << "frames of " << frame;
    }
}

TEST_F(ActionTest, RepeatingForeverKeepsItsRhythmUnderASpeed) {
    node->runAction(speed(repeatForever(sequence({moveBy(1, {10, 0}), say('a')})), 2));
    for (int i = 0; i < 6; ++i) jump(0.375f);
    // 6 * 0.375 * 2 = 4.5 seconds of the inner action: four full rounds and half a move. Where a
    // round ends inside a frame, the rest of that frame has to go into the next round.
    EXPECT_EQ(said, "aaaa");
    EXPECT_THAT(node->position(), IsNear({45, 0}));
}

TEST_F(ActionTest, EasingsRunAheadAndLandExactly) {
    node->runAction(spawn({easeBackOut(scaleTo(1, 2)), easeExponentialOut(actions::moveTo(1, {32, 0}))}));
    jump(0.5f);
    // Halfway, the back easing is already past its goal of 2. The exponential one is at 1 - 1/32,
    // hence 31; its formula gives 1 - 1/1024 at the end, so the last frame has to set the goal
    // itself.
    EXPECT_NEAR(node->scale(), 2.0877f, 1e-3f);
    EXPECT_FLOAT_EQ(node->position().x, 31);
    jump(0.5f);
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(node->position().x, 32);
}

TEST_F(ActionTest, ActionsWaitOutsideTheSceneButCountAndCanBeSteppedByHand) {
    node->removeFromParent();
    node->runAction(tagged(4, moveBy(1, {100, 0})));
    stepSeconds(2);
    EXPECT_EQ(node->runningActionCount(), 1);
    EXPECT_EQ(node->position().x, 0);

    node->actionByTag(4)->step(0.25f);
    EngineTest::show(node.get());
    jump(0.25f);
    node->stopActionByTag(4);
    jump(0.25f);
    EXPECT_EQ(node->position().x, 50);
}

TEST_F(ActionTest, ACallbackMayReplaceItsNodesActions) {
    const auto replace = [this] {
        // Stops the very sequence that is making this call, so x never comes, nor y from the other
        // action. The new action waits for the next frame, hence the empty text after step().
        node->stopAllActions();
        node->runAction(say('b'));
    };
    node->runAction(sequence({call(replace), delay(1), say('x')}));
    node->runAction(say('y'));
    step();
    EXPECT_EQ(said, "");
    stepSeconds(2);
    EXPECT_EQ(said, "b");
}

TEST_F(ActionTest, ANodeThatRemovesItselfFinishesTheStepAndThenDies) {
    const Weak<Sprite> watch = node;
    node->runAction(sequence({delay(0.1f), removeSelf(), callWithNode({node.get(), [this](Node* self) {
                                                                           said += self->parent() ? "in" : "out";
                                                                       }})}));
    // Gives up the test's own hold, so removeSelf() would free the node in the middle of its step
    // if nothing kept it until the step is over.
    node.reset();
    stepSeconds(0.2f);
    EXPECT_EQ(said, "out");
    EXPECT_FALSE(watch.get());
}

TEST_F(ActionTest, ACallKeepsItsTargetAliveUntilItHasFired) {
    Weak<Node> target = Node::create();
    node->runAction(sequence({delay(1), call({target.get(), [this] { said = "fired"; }})}));
    stepSeconds(1.1f);
    EXPECT_EQ(said, "fired");
    EXPECT_FALSE(target.get());
}

TEST_F(ActionTest, ACopyRunsByItself) {
    const Ref<Action> original = tagged(3, speed(repeat(sequence({moveBy(1, {10, 0})}), 2), 2));
    Node* other = EngineTest::show(Node::create());
    node->runAction(original);
    jump(0.5f);
    other->runAction(original->copy());
    jump(0.5f);
    EXPECT_EQ(node->position().x, 20);
    // The copy was taken halfway but starts from the beginning: 10 after half a second, when the
    // original reaches 20. It keeps the speed and the tag.
    EXPECT_EQ(other->position().x, 10);
    EXPECT_TRUE(other->actionByTag(3));
}

TEST_F(ActionTest, AnAnimationShowsEachFrameInTurn) {
    Animation* animation = Animation::create({}, 0.5f);
    for (const int size : {10, 20, 30}) {
        animation->addFrame(Sprite::createWithTexture(Texture::create(Image(size, size)))->frame());
    }
    node->runAction(animate(animation));
    std::vector<float> widths;
    for (int i = 0; i < 4; ++i) {
        jump(0.4f);
        widths.push_back(node->contentSize().width);
    }
    // The jumps end at 0.4, 0.8, 1.2 and 1.6 seconds, which gives pictures one, two and three; the
    // last one stays after the animation ends at 1.5.
    EXPECT_THAT(widths, testing::ElementsAre(10, 20, 30, 30));
}

}  // namespace
