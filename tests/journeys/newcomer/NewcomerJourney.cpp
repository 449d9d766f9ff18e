#include "tests/journeys/newcomer/NewcomerJourney.h"

#include "Classes/logic/guide/GuideStep.h"
#include "Classes/view/guide/cNewbieGuideView.h"
#include "Classes/view/newcomer/cCartoonNode.h"
#include "Classes/view/newcomer/cLoadVedioLayer.h"
#include "Classes/view/scene/cMainScene.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

constexpr ContentPoint kAnywhere{320, 300};
/// For a speech to rise, or a menu to slide.
constexpr float kReadingSeconds = 0.6f;

std::string nameOf(unsigned key, char separator = ':') {
    return std::to_string(guide::typeOf(key)) + separator + std::to_string(guide::stepOf(key));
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
    drag(ContentPoint{320, 400}, ContentPoint{forward ? 100.f : 540.f, 400});
    wait(kReadingSeconds);
}

void NewcomerJourney::followStep() {
    const engine::Ref<cNewbieGuideView> view = waitForNode<cNewbieGuideView>();
    m_steps += (m_steps.empty() ? "" : " ") + nameOf(view->key());
    const engine::Point target =
        view->hole().size.isEmpty() ? engine::Point(kAnywhere) : view->toWorldSpace(view->hole().center());

    constexpr int kMostTaps = 5;
    for (int taps = 0; view->isRunning(); ++taps) {
        if (taps == kMostTaps) fail("guide step " + nameOf(view->key()) + " never ends");
        wait(kReadingSeconds);
        if (taps == 0 || view->awaitsTapInHole())
            saveScreen("guide-" + nameOf(view->key(), '-') + (taps == 0 ? "" : "-hole"));
        tap(target);
    }
}

void NewcomerJourney::followGuide() {
    do {
        followStep();
        wait(1);
    } while (overlay());
}

bool NewcomerJourney::tutorialWaits() {
    return overlay() || screen::find<cCartoonNode>() || sees("mystery_box_Panel") || sees("adventure");
}

bool NewcomerJourney::answerTutorial() {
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
        return false;
    }
    return true;
}

void NewcomerJourney::playGuidedUntil(const std::function<bool()>& done, const std::string& what) {
    constexpr int kMostMoves = 300;
    for (int move = 0; move < kMostMoves; ++move) {
        playUntil([&] { return done() || tutorialWaits(); }, what);
        if (done()) return;
        if (!answerTutorial()) answerScreen();
        wait(0.5f);
    }
    fail("never reached " + what + " after the steps " + m_steps);
}

void NewcomerJourney::playToStep(const std::string& step) {
    playGuidedUntil([&] { return overlay() && nameOf(overlay()->key()) == step; }, "guide step " + step);
    settle();
}

std::string NewcomerJourney::takeSteps() {
    return std::exchange(m_steps, {});
}
