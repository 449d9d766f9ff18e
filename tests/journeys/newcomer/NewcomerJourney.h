#pragma once

#include "tests/journeys/map/MapJourney.h"

class cNewbieGuideView;

/// A journey that does as the guide says: while a step shows, it taps nothing but that step's hole.
class NewcomerJourney : public MapJourney {
public:
    static constexpr char kNameField[] = "label_input_name";

    static cNewbieGuideView* overlay();
    static bool isOnHub();

    /// From the login of a new account to the carousel, with the guide's greeting still on it.
    void watchVideo(const std::string& account);
    /// From the carousel, with the role in the middle.
    void createHero(const std::string& name);
    void turnPage(bool forward = true);

    /// Reads one step to its end, and taps its hole.
    void followStep();
    /// Step after step, until no other follows.
    void followGuide();
    /// Step after step, until the step "type:step" shows.
    void followGuideTo(const std::string& step);
    /// Reads the step on show to its end, which leaves its hole lit.
    void readStep();
    /// Follows the guide, and without it does what the screen suggests, until the condition holds.
    void playGuidedUntil(const std::function<bool()>& done, const std::string& what);
    /// Until the step "type:step" shows.
    void playToStep(const std::string& step);

    /// The steps that have been followed since the last call, as in "3:0 3:1".
    std::string takeSteps();

private:
    /// Deals with what only a newcomer meets; false when there is nothing of the kind.
    bool answerTutorial();
    static bool tutorialWaits();

    std::string m_steps;
};
