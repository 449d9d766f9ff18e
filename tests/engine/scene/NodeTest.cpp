/*
 * Checks how nodes convert coordinates, enter and leave the tree, and take touches, and how the
 * director changes scenes. Probes write each callback as "name event" into one list that the
 * fixture owns, so the order across several nodes can be compared as a whole. A test usually
 * empties the list, acts, steps and then looks at what was written. Scene changes are only queued
 * when they are asked for and happen in the next step, so a test that skips the step sees the old
 * scene.
 */
#include "engine/scene/Node.h"

#include "engine/action/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A layer that writes down what happens to it.
class Probe : public Layer {
public:
    Probe(std::vector<std::string>& events, std::string name) : m_events(events), m_name(std::move(name)) {}

    void onEnter() override {
        note("enter");
        // Runs before the base class lets the children enter, so the hook can change the tree
        // while they are still waiting.
        if (beforeEnter) beforeEnter();
        Layer::onEnter();
    }
    void onEnterFinished() override {
        note("entered");
        Layer::onEnterFinished();
    }
    void onExit() override {
        note("exit");
        // The hook is taken out before it is called, so it runs once even if it moves the probe
        // and causes another exit.
        if (beforeExit) std::exchange(beforeExit, {})();
        Layer::onExit();
        if (afterExit) std::exchange(afterExit, {})();
    }
    void cleanUp() override {
        note("clean");
        Layer::cleanUp();
    }
    void draw() override { note("draw"); }
    void update(float) override { ++updates; }
    bool onTouchBegan(Touch*) override {
        note("touch");
        // A touch that is not claimed goes on to the next layer.
        return claims;
    }
    void onBackKey() override { note("back"); }

    std::function<void()> beforeEnter, beforeExit, afterExit;
    int updates = 0;
    bool claims = false;

private:
    void note(const char* event) { m_events.push_back(m_name + " " + event); }

    // Belongs to the fixture, so it has to outlive each probe that refers to it.
    std::vector<std::string>& m_events;
    std::string m_name;
};

/// Outlives the engine's fixture, whose purge makes the probes write once more.
struct EventLog {
    std::vector<std::string> events;
};

// Bases are destroyed in reverse order, so EventLog must be named first for its list to last until
// EngineTest is gone.
class NodeTest : public EventLog, public EngineTest {
protected:
    // The probe is autoreleased: give it a parent or a Ref if it is to last.
    Probe* probe(const std::string& name) { return autorelease(make<Probe>(events, name)); }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    static Scene* sceneWith(Node* child) {
        Scene* scene = Scene::create();
        scene->addChild(child);
        return scene;
    }

    Director& director = Director::instance();
};

using DirectorTest = NodeTest;

TEST_F(NodeTest, ConvertsThroughAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* node = Node::create();
    parent->addChild(node);
    node->setContentSize({40, 20});
    node->setAnchor({0.5f, 0.5f});
    node->setPosition(50, 50);
    EXPECT_EQ(node->boundingBox(), Rect(30, 40, 40, 20));

    node->setRotation(90);
    // The point lies 20 to the right of the anchor. A clockwise quarter turn puts it 20 below, at
    // (50, 30) in the parent, and the parent's scale and position make that (100 + 2 * 50, 200 + 2
    // * 30).
    EXPECT_THAT(node->toWorldSpace({40, 10}), IsNear({200, 260}));
    EXPECT_THAT(node->toNodeSpace({200, 260}), IsNear({40, 10}));

    // With two angles the axes turn separately. Here only the vertical one does, onto the
    // horizontal, so both points below end up at height 50.
    node->setRotation(90, 0);
    EXPECT_THAT(node->toParentTransform().apply(Point{20, 20}), IsNear({60, 50}));
    EXPECT_THAT(node->toParentTransform().apply(Point{40, 10}), IsNear({70, 50}));

    // A scale of 0 has no inverse. The point asked about is the node's own anchor in the world,
    // and it must still come out as outside, so that a vanished node isn't hit.
    node->setScale(0);
    EXPECT_FALSE(Rect({}, node->contentSize()).contains(node->toNodeSpace({200, 300})));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScaledAboutItsCentre) {
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->boundingBox(), Rect(10, 20, 640, 960));
    layer->setScale(0.5f);
    // The centre stays at (10 + 320, 20 + 480) = (330, 500). Half the size about it starts at (330
    // - 160, 500 - 240).
    EXPECT_EQ(layer->boundingBox(), Rect(170, 260, 320, 480));
}

TEST_F(NodeTest, DrawsByZThenByOrderOfAdding) {
    Probe* parent = show(probe("parent"));
    Probe* first = probe("first");
    parent->addChild(first, 5);
    parent->addChild(probe("second"), 0);
    parent->addChild(probe("behind"), -1);
    Probe* hidden = probe("hidden");
    hidden->setVisible(false);
    parent->addChild(hidden);
    takeEvents();

    capture();
    // The parent draws itself after its children with a negative z and before the others. The
    // hidden child does not draw at all.
    EXPECT_THAT(takeEvents(), ElementsAre("behind draw", "parent draw", "second draw", "first draw"));
    // Both now have z 0, and the order of adding decides, not the moment at which z was set.
    first->setZOrder(0);
    capture();
    EXPECT_THAT(takeEvents(), ElementsAre("behind draw", "parent draw", "first draw", "second draw"));
}

TEST_F(NodeTest, EveryTagIsRealAndTheFirstMatchWins) {
    Node* parent = Node::create();
    Node* untagged = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    parent->addChild(untagged);
    parent->addChild(first, 0, 0);
    parent->addChild(second, 0, 0);

    // A node added without a tag has the tag -1 and can be found by it.
    EXPECT_EQ(parent->childByTag(-1), untagged);
    // No child has this tag, and nothing may happen.
    parent->removeChildByTag(7);
    parent->removeChildByTag(0);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(parent->childByTag(0), second);
    EXPECT_EQ(parent->childCount(), 2);
}

TEST_F(NodeTest, AChildOutlivesItsParent) {
    const Ref<Node> child = make<Node>();
    // The parent is a temporary that dies at the end of this statement, and it must clear the
    // child's pointer to it on the way.
    make<Node>()->addChild(child);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(NodeTest, AChildMayMoveInsideItsOwnExit) {
    // The move happens once before and once after the base class has handled the exit.
    for (const auto moment : {&Probe::beforeExit, &Probe::afterExit}) {
        Node* from = show(Node::create());
        Node* to = show(Node::create());
        Probe* mover = probe("mover");
        from->addChild(mover);
        mover->scheduleUpdate();
        mover->*moment = [=] {
            mover->removeFromParent(false);
            to->addChild(mover);
        };
        takeEvents();

        // This removal cleans up what is still below the node. The mover has left by then, so it
        // is not cleaned, exits only once, and its update goes on running in the new place.
        from->removeFromParent();
        step();
        EXPECT_THAT(takeEvents(), ElementsAre("mover exit", "mover enter", "mover entered"));
        EXPECT_EQ(mover->parent(), to);
        EXPECT_EQ(mover->updates, 1);
    }
}

TEST_F(NodeTest, AChildMayChangeTheTreeAsItEnters) {
    Node* parent = Node::create();
    Probe* first = probe("first");
    Probe* doomed = probe("doomed");
    parent->addChild(first);
    parent->addChild(doomed);
    // The hook runs while the parent is still going through its children. The doomed node has not
    // entered yet, so it is cleaned without an exit. The new one enters at once. The first removes
    // itself and so never gets its "entered".
    first->beforeEnter = [&] {
        doomed->removeFromParent();
        parent->addChild(probe("new"));
        first->removeFromParent();
    };
    show(parent);
    EXPECT_THAT(takeEvents(),
                ElementsAre("first enter", "doomed clean", "new enter", "first clean", "first exit", "new entered"));
}

TEST_F(NodeTest, TimersAndActionsWaitOutsideTheSceneAndEndWithCleanUp) {
    const Ref<Probe> node = probe("node");
    node->scheduleUpdate();
    node->runAction(actions::delay(100));
    step(3);
    show(node.get());
    step(2);
    // Without clean-up the timer and the action only pause. The two steps in the scene are the
    // only ones counted so far.
    node->removeFromParent(false);
    step(3);
    EXPECT_EQ(node->updates, 2);
    EXPECT_EQ(node->runningActionCount(), 1);

    show(node.get());
    step();
    // With clean-up both end for good, so showing the node again brings no further updates: 2 + 1
    // = 3.
    node->removeFromParent();
    show(node.get());
    step();
    EXPECT_EQ(node->updates, 3);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(NodeTest, ChildLayersAreAskedBeforeTheirParentUnlessPriorityDiffers) {
    Probe* page = probe("page");
    Probe* popup = probe("popup");
    page->setTouchEnabled(true);
    popup->setTouchEnabled(true);
    popup->setBackKeyEnabled(true);
    page->addChild(popup);
    show(page);
    takeEvents();

    tap(Point{1, 1});
    pressBackKey();
    // Neither layer claims the touch, so both are asked, the child first. Only the popup has the
    // back key enabled.
    EXPECT_THAT(takeEvents(), ElementsAre("popup touch", "page touch", "popup back"));

    // The lower number is asked first, and as the page claims the touch the popup does not hear of
    // it.
    page->setTouchPriority(-1);
    page->claims = true;
    press({1, 1});
    EXPECT_THAT(takeEvents(), ElementsAre("page touch"));
    EXPECT_EQ(page->claimedTouches().size(), 1u);
    release({1, 1});

    // Keeps the page alive, so the silence afterwards comes from its having left the scene and not
    // from its being destroyed.
    const Ref<Probe> kept = page;
    page->removeFromParent();
    takeEvents();
    tap(Point{1, 1});
    pressBackKey();
    EXPECT_THAT(takeEvents(), ElementsAre());
}

TEST_F(DirectorTest, PushCoversPopUncoversAndReplaceCleansUp) {
    show(probe("base"));
    takeEvents();
    director.pushScene(sceneWith(probe("top")));
    EXPECT_THAT(takeEvents(), ElementsAre());
    step();
    // A covered scene exits but is not cleaned, because it comes back when the one above is
    // popped.
    EXPECT_THAT(takeEvents(), ElementsAre("base exit", "top enter", "top entered"));

    director.popScene();
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("top exit", "top clean", "base enter", "base entered"));

    director.replaceScene(sceneWith(probe("skipped")));
    // The second request overrides the first before a step has run it. The skipped scene never
    // entered, so it is cleaned without an exit.
    director.replaceScene(sceneWith(probe("next")));
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("base exit", "base clean", "skipped clean", "next enter", "next entered"));

    // Popping the last scene leaves nothing to run, which ends the director.
    director.popScene();
    step();
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(DirectorTest, AFadeGoesThroughBlackAndIgnoresTouches) {
    show(ColorLayer::create(kRed));
    const Weak<Scene> old = scene();
    Probe* arriving = probe("new");
    arriving->setTouchEnabled(true);
    Scene* next = sceneWith(arriving);
    next->addChild(ColorLayer::create(kBlue));
    director.replaceScene(next, 1);
    step();
    tap(Point{1, 1});
    // During the fade the new scene has entered but not finished entering, and the tap does not
    // reach it.
    EXPECT_THAT(takeEvents(), ElementsAre("new enter"));
    EXPECT_NE(dynamic_cast<FadeTransition*>(scene()), nullptr);

    // Half of the one-second fade darkens the old scene and the other half brings up the new one.
    // The two colours, each at half strength, are thirty steps apart.
    step(13);
    EXPECT_THAT(pixelAt({5, 5}), IsColor({128, 0, 0, 255}));
    step(30);
    EXPECT_THAT(pixelAt({5, 5}), IsColor({0, 0, 128, 255}));
    takeEvents();
    step(16);
    tap(Point{1, 1});
    EXPECT_THAT(takeEvents(), ElementsAre("new entered", "new touch"));
    EXPECT_EQ(scene(), next);
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(DirectorTest, AtItsExitASceneIsStillTheRunningOneUnlessItFades) {
    for (const float fade : {0.0f, 0.1f}) {
        const Scene* old = scene();
        bool exited = false;
        show(probe("box"))->afterExit = [&] {
            exited = true;
            // Without a fade the scene is replaced only after its exit. With one, the transition
            // is already the running scene by then.
            EXPECT_EQ(scene() == old, fade == 0);
            EXPECT_EQ(dynamic_cast<FadeTransition*>(scene()) != nullptr, fade > 0);
        };
        director.replaceScene(Scene::create(), fade);
        stepSeconds(0.2f);
        // Guards against the hook not running, in which case its expectations would pass unseen.
        EXPECT_TRUE(exited);
    }
}

TEST_F(DirectorTest, AChangeDuringAFadeLeavesOneSceneRunning) {
    const Ref<Scene> base = scene();
    const Ref<Scene> battle = Scene::create();
    director.pushScene(battle, 2);
    step(10);
    // Pops while the two-second fade is still at its start, so the second change has to wind up
    // the first.
    director.popScene(0.5f);
    stepSeconds(1);
    EXPECT_EQ(scene(), base.get());
    EXPECT_TRUE(base->isRunning());
    EXPECT_FALSE(battle->isRunning());
    // A fade keeps touches out, so two that overlap must still leave them switched on at the end.
    EXPECT_TRUE(TouchDispatcher::instance().isEnabled());
}

TEST_F(DirectorTest, PurgeDropsScenesThenCallsTheHookThenEmptiesTheCaches) {
    const size_t objectsWithOneScene = Object::liveCount();
    writeImage("a.png", 4, 4);
    const Weak<Texture> texture = TextureCache::instance().load("a.png");
    const Weak<Node> covered = show(Node::create());
    // The fade is still under way when the purge comes, so the covered scene, the new one and the
    // transition all have to go.
    director.pushScene(Scene::create(), 1);
    step();

    bool called = false;
    director.setPurgeHook([&] {
        called = true;
        EXPECT_EQ(covered.get(), nullptr);
        EXPECT_EQ(scene(), nullptr);
        EXPECT_NE(texture.get(), nullptr);
    });
    director.purge();
    EXPECT_TRUE(called);
    // The count was taken with the fixture's scene alive, so one less means that this scene, the
    // texture and everything made since are gone.
    EXPECT_EQ(Object::liveCount(), objectsWithOneScene - 1);
}

}  // namespace
