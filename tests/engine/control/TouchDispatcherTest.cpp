/*
 * Sends simulated fingers and the back key through the one TouchDispatcher and checks which layers
 * hear what, and in which order. Each Probe adds its name and the event to a list shared by the
 * whole test, so a single comparison covers both the calls and their order. A probe's answer to
 * onTouchBegan decides whether it claims the touch and hears of it again. Tests alter that answer,
 * or act from inside the handler, to change the layers while a touch is being delivered.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what it hears.
class Probe : public Layer {
public:
    // The list is held by reference and must outlive the probe.
    Probe(std::string name, std::vector<std::string>& heard) : m_name(std::move(name)), m_heard(heard) {}

    bool onTouchBegan(Touch* touch) override {
        note("began");
        lastTouch = touch;
        // Runs before claims is read, so the hook may still change the answer.
        if (whenBegan) whenBegan();
        return claims;
    }
    void onTouchMoved(Touch*) override { note("moved"); }
    void onTouchEnded(Touch*) override { note("ended"); }
    void onTouchCancelled(Touch*) override { note("cancelled"); }
    void onTouchesBegan(const Touches&) override { note("all began"); }
    void onBackKey() override { note("back"); }

    bool claims = true;
    std::function<void()> whenBegan;
    // Keeps the touch alive after its finger has lifted, which the replay test needs. Each new
    // touch replaces it.
    Ref<Touch> lastTouch;

private:
    void note(const char* what) { m_heard.push_back(m_name + " " + what); }

    std::string m_name;
    std::vector<std::string>& m_heard;
};

class TouchDispatcherTest : public EngineTest {
protected:
    // The dispatcher is the process's: a test that turns it off must not leave the next one without touches.
    ~TouchDispatcherTest() override { dispatcher.setEnabled(true); }

    Probe* probe(const char* name, int priority = 0, bool swallows = true) {
        // This reference ends with the function; from then on the scene keeps the probe, and
        // removing it from its parent can destroy it.
        const auto layer = make<Probe>(name, heard);
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        return show(layer.get());
    }

    std::vector<std::string> heard;
    TouchDispatcher& dispatcher = TouchDispatcher::instance();
};

TEST_F(TouchDispatcherTest, AsksLowPrioritiesAndLateComersFirstUntilOneSwallows) {
    probe("page");
    probe("popup");
    probe("bystander", -1, false);
    probe("refuser", -2)->claims = false;
    probe("group", -3)->setTouchMode(TouchMode::AllAtOnce);

    // refuser is asked first and, having refused, hears no more. bystander claims without
    // swallowing, so popup is asked too; popup swallows, so page beneath it is not reached. group
    // gets nothing despite the lowest priority, as all-at-once handlers come after the others.
    drag({10, 10}, {20, 20}, 1);

    EXPECT_THAT(heard, ElementsAre("refuser began", "bystander began", "popup began", "bystander moved", "popup moved",
                                   "bystander ended", "popup ended"));
}

TEST_F(TouchDispatcherTest, WhatIsRegisteredWithinAHandlerStaysBehindThoseThatCameAfterIt) {
    const Probe* list = probe("list", 0, false);
    probe("popup", 0, false);
    // row and button are newer than popup but take list's place in the order, in front of list and
    // behind popup. Among themselves the later still goes first, and urgent shows that priority
    // outranks all of this.
    dispatcher.registerWithin(list, [&] {
        probe("row", 0, false);
        probe("button", 0, false);
        probe("urgent", -1, false);
    });

    press({10, 10});

    EXPECT_THAT(heard, ElementsAre("urgent began", "popup began", "button began", "row began", "list began"));
}

TEST_F(TouchDispatcherTest, AllAtOnceHandlersGetWhatNobodySwallowed) {
    probe("group")->setTouchMode(TouchMode::AllAtOnce);
    probe("sharer", 1, false);
    // sharer is asked before group although its priority is higher, and it claims without
    // swallowing, so group still gets the touch.
    press({1, 1});
    EXPECT_THAT(heard, ElementsAre("sharer began", "group all began"));
}

TEST_F(TouchDispatcherTest, AHandlerMayRemoveItselfAndOthersAndAddNewOnes) {
    Probe* below = probe("below");
    Probe* top = probe("top", 0, false);
    const Weak<Probe> watch = top;
    // The touch is under way while the layers change: below must not be asked any more, and new
    // must wait for the next touch. top has lost its place and hears no end, yet it has to stay
    // alive until its own handler returns.
    top->whenBegan = [&] {
        top->removeFromParent();
        below->removeFromParent();
        probe("new", 5);
        EXPECT_TRUE(watch.get());
    };

    tap({1, 1});
    EXPECT_FALSE(watch.get());
    tap({1, 1});

    EXPECT_THAT(heard, ElementsAre("top began", "new began", "new ended"));
}

TEST_F(TouchDispatcherTest, AChangeOfPriorityInsideAHandlerKeepsItsClaim) {
    Probe* layer = probe("a");
    // Moving the layer to another place in the order must not lose the claim made by this very
    // call, or the end would not arrive.
    layer->whenBegan = [&] { layer->setTouchPriority(-9); };
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("a began", "a ended"));
}

TEST_F(TouchDispatcherTest, FingersKeepTheirIdentityUntilReleasedOrCancelled) {
    Probe* layer = probe("a");
    press({1, 1}, 0);
    // Taken before the second press, which overwrites lastTouch.
    const Ref<Touch> first = layer->lastTouch;
    press({2, 2}, 1);
    moveTo({30, 40}, 0);
    release({2, 2}, 1);

    EXPECT_THAT(layer->claimedTouches(), ElementsAre(first));
    EXPECT_EQ(first->startLocation(), Point(1, 1));
    // One move, from (1, 1) to (30, 40).
    EXPECT_EQ(first->delta(), Point(29, 39));

    dispatcher.cancelAll();
    EXPECT_EQ(heard.back(), "a cancelled");
    EXPECT_THAT(layer->claimedTouches(), IsEmpty());
}

TEST_F(TouchDispatcherTest, OfTwoFingersOnTwoLayersOnlyTheFirstToLiftEnds) {
    probe("a");
    Probe* upper = probe("b");
    press({1, 1}, 0);
    // b already owns finger 0 and now refuses, so finger 1 goes on to a beneath it.
    upper->claims = false;
    press({2, 2}, 1);
    heard.clear();

    // Finger 1 ends on a, and b's claim on finger 0 is cancelled first. The second release then
    // has nobody left to tell.
    release({2, 2}, 1);
    release({1, 1}, 0);
    EXPECT_THAT(heard, ElementsAre("b cancelled", "a ended"));
}

TEST_F(TouchDispatcherTest, AKeptTouchCanBeReplayedToWhatLayBelow) {
    probe("button");
    Probe* guide = probe("guide");
    tap({5, 5});
    const Ref<Touch> kept = guide->lastTouch;
    guide->claims = false;
    heard.clear();

    // guide is asked again and refuses this time, so the same touch object reaches button, which
    // claims it and gets its end.
    dispatcher.dispatch(TouchPhase::Began, {kept});
    dispatcher.dispatch(TouchPhase::Ended, {kept});

    EXPECT_THAT(heard, ElementsAre("guide began", "button began", "button ended"));
}

TEST_F(TouchDispatcherTest, WhileDisabledClaimedTouchesEndButNoneBegins) {
    probe("a");
    press({1, 1});
    dispatcher.setEnabled(false);
    release({1, 1});
    // The earlier touch could still end, but a tap made while disabled must not even begin.
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("a began", "a ended"));
}

TEST_F(TouchDispatcherTest, TheBackKeyReachesOnlyLayersInTheSceneThatAskForIt) {
    probe("deaf");
    probe("listener")->setBackKeyEnabled(true);
    Probe* gone = probe("gone");
    gone->setBackKeyEnabled(true);
    // The key was asked for before the removal, so leaving the scene has to withdraw that as well.
    gone->removeFromParent();
    pressBackKey();
    EXPECT_THAT(heard, ElementsAre("listener back"));
}

}  // namespace
