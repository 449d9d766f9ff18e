/*
 * Plays the guide's overlay the way a player would, tapping through its speech and then the
 * control it lights, and fails when a step gets stuck or lights an empty spot. followStep() and
 * readStep() handle one step and add its name to m_steps, and the other methods repeat them until
 * some condition holds. playGuidedUntil() joins this to the ordinary map play: that play runs
 * until the tutorial wants something, answerTutorial() deals with it, and the loop goes round
 * again. Every step is named "type:step", and waits are needed between steps because the next
 * overlay takes a moment to appear.
 */
#include "tests/journeys/newcomer/NewcomerJourney.h"

#include "Classes/logic/guide/GuideStep.h"
#include "Classes/view/guide/cNewbieGuideView.h"
#include "Classes/view/newcomer/cCartoonNode.h"
#include "Classes/view/newcomer/cLoadVedioLayer.h"
#include "Classes/view/scene/cMainScene.h"
#include "engine/widget/WidgetRenderer.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

// Where to tap when a step has no hole.
constexpr ContentPoint kAnywhere{320, 300};
/// For a speech to rise, or a menu to slide.
constexpr float kReadingSeconds = 0.6f;

// Type 3, step 1 gives "3:1", or "3-1" with the separator used in the names of screenshots.
std::string nameOf(unsigned key, char separator = ':') {
    return std::to_string(guide::typeOf(key)) + separator + std::to_string(guide::stepOf(key));
}

/// Where a node shows on the screen: a widget's own area, or else the node's box.
engine::Rect worldBox(const engine::Node& node) {
    const auto* renderer = dynamic_cast<const engine::WidgetRenderer*>(&node);
    const engine::Widget* widget = renderer ? renderer->widget() : nullptr;
    return widget ? node.toWorldTransform().apply(widget->bounds()) : node.worldBoundingBox();
}

/// Whether a node of the screen beneath holds the hole and is not much larger: the control that the step means, or
/// the picture in which that control is drawn.
bool holeLiesOnSomething(const cNewbieGuideView& view) {
    // The hole may stick out of the box by up to 8 units on each side. The limit on area keeps out
    // page backgrounds, which contain any hole: a hole of 100 by 50 accepts a box of 120 by 80
    // (9600 against a limit of 10000) but not one that fills the screen.
    constexpr float kSlack = 8;
    constexpr float kMostArea = 2;
    const engine::Rect hole = view.toWorldTransform().apply(view.hole());
    const auto area = [](const engine::Rect& rect) { return rect.size.width * rect.size.height; };
    for (const engine::Node* node : screen::nodes()) {
        bool inOverlay = false;
        // Walks up the parents to leave out the overlay's own nodes, which could surround the hole
        // themselves.
        for (const engine::Node* up = node; up && !inOverlay; up = up->parent()) inOverlay = up == &view;
        const engine::Rect box = worldBox(*node);
        const bool holds = box.minX() - kSlack <= hole.minX() && box.minY() - kSlack <= hole.minY() &&
                           hole.maxX() <= box.maxX() + kSlack && hole.maxY() <= box.maxY() + kSlack;
        if (!inOverlay && holds && area(box) <= kMostArea * area(hole)) return true;
    }
    return false;
}

/// The hole of a step with a finger; for one that only lights a control, a place beside it, since a tap in that hole
/// would use the control, which such a step leaves to the player.
engine::Point pointToEnd(const cNewbieGuideView& view) {
    const engine::Rect hole = view.toWorldTransform().apply(view.hole());
    if (view.hasFinger()) return hole.center();
    // The first of the three places outside the hole is taken. If the hole covered all of them,
    // the result would be kAnywhere, inside the hole.
    for (const ContentPoint beside : {kAnywhere, ContentPoint{320, 800}, ContentPoint{600, 480}}) {
        if (!hole.contains(beside)) return beside;
    }
    return kAnywhere;
}

}  // namespace

cNewbieGuideView* NewcomerJourney::overlay() {
    return screen::find<cNewbieGuideView>();
}

bool NewcomerJourney::isOnHub() {
    return dynamic_cast<cMainScene*>(scene()) != nullptr;
}

void NewcomerJourney::watchVideo(const std::string& account) {
    submitLogin(account);
    const engine::Node* button = waitForNode<cLoadVedioLayer>()->continueButton();
    // The button exists from the start of the video but stays hidden until its end.
    waitFor([=] { return button->isVisible(); }, "the video to end");
    tap(button);
}

void NewcomerJourney::createHero(const std::string& name) {
    tap("chooseBtn");
    wait(0.3f);
    typeInto(kNameField, name);
    tap("button_change_name_ok");
}

void NewcomerJourney::turnPage(bool forward) {
    // Forward is a drag to the left, from 320 to 100; backward goes the same 220 units to the
    // right.
    drag(ContentPoint{320, 400}, ContentPoint{forward ? 100.f : 540.f, 400});
    wait(kReadingSeconds);
}

void NewcomerJourney::followStep() {
    // The reference keeps the view alive after the last tap has removed it from the scene, because
    // the loop still asks whether it is running.
    const engine::Ref<cNewbieGuideView> view = waitForNode<cNewbieGuideView>();
    m_steps += (m_steps.empty() ? "" : " ") + nameOf(view->key());
    const engine::Point target = view->hole().size.isEmpty() ? engine::Point(kAnywhere) : pointToEnd(*view);

    constexpr int kMostTaps = 5;
    // A step may take several taps, for its speech and then for its control. If it is still
    // running after five, the test fails instead of looping for ever.
    for (int taps = 0; view->isRunning(); ++taps) {
        if (taps == kMostTaps) fail("guide step " + nameOf(view->key()) + " never ends");
        wait(kReadingSeconds);
        if (taps == 0 || view->awaitsTapInHole())
            saveScreen("guide-" + nameOf(view->key(), '-') + (taps == 0 ? "" : "-hole"));
        // Checked before the tap, while the control that the hole should lie on is still on the
        // screen.
        if (view->showsHole())
            EXPECT_TRUE(holeLiesOnSomething(*view)) << "the hole of step " << nameOf(view->key()) << " lies on nothing";
        tap(target);
    }
}

void NewcomerJourney::followGuide() {
    do {
        followStep();
        // The next step needs a moment to appear. Without the wait the loop could end in the gap
        // between two steps.
        wait(1);
    } while (overlay());
}

void NewcomerJourney::followGuideTo(const std::string& step) {
    // The step asked for is left on show, neither followed nor recorded.
    while (nameOf(waitForNode<cNewbieGuideView>()->key()) != step) {
        followStep();
        wait(1);
    }
}

void NewcomerJourney::readStep() {
    const engine::Ref<cNewbieGuideView> view = waitForNode<cNewbieGuideView>();
    m_steps += (m_steps.empty() ? "" : " ") + nameOf(view->key());
    constexpr int kMostLines = 5;
    // Taps through the speech until the hole shows, and stops there so that the lit control is
    // still unused. A step that ends without a hole is a failure.
    for (int taps = 0; !view->showsHole(); ++taps) {
        if (taps == kMostLines || !view->isRunning()) fail("guide step " + nameOf(view->key()) + " lights nothing");
        wait(kReadingSeconds);
        tap(kAnywhere);
    }
    wait(kReadingSeconds);
}

bool NewcomerJourney::tutorialWaits() {
    return overlay() || screen::find<cCartoonNode>() || sees("mystery_box_Panel") || sees("adventure");
}

bool NewcomerJourney::answerTutorial() {
    // The overlay comes first, because nothing but its hole may be tapped while it shows.
    if (overlay()) {
        followStep();
    } else if (screen::find<cCartoonNode>()) {
        sees("startButton") ? tap("startButton") : turnPage();
    } else if (sees("mystery_box_Panel")) {
        saveScreen("gold-box");
        tap("Sure_TextBtn");
    } else if (sees("adventure") && !sees("contractPagePanel")) {
        tap("adventure");
    } else {
        // Also reached when "adventure" is in sight under the contract page, although
        // tutorialWaits() is true then. The caller passes such a screen to answerScreen().
        return false;
    }
    return true;
}

void NewcomerJourney::playGuidedUntil(const std::function<bool()>& done, const std::string& what) {
    constexpr int kMostMoves = 300;
    for (int move = 0; move < kMostMoves; ++move) {
        // The play also stops for the tutorial, so whether the goal has been reached is asked
        // again afterwards.
        playUntil([&] { return done() || tutorialWaits(); }, what);
        if (done()) return;
        if (!answerTutorial()) answerScreen();
        wait(0.5f);
    }
    fail("never reached " + what + " after the steps " + m_steps);
}

void NewcomerJourney::playToStep(const std::string& step) {
    // The goal is tested before the tutorial is answered, so the step asked for is still
    // unfollowed when this returns.
    playGuidedUntil([&] { return overlay() && nameOf(overlay()->key()) == step; }, "guide step " + step);
    settle();
}

std::string NewcomerJourney::takeSteps() {
    return std::exchange(m_steps, {});
}
