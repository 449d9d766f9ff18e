#pragma once

#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "sandbox/core/Game.h"
#include "sandbox/services/GuideService.h"
#include "sandbox/services/MapService.h"
#include "tests/support/journey/Journey.h"

/// A journey that knows how to get about on the adventure map.
class MapJourney : public Journey {
public:
    static constexpr char kWalk[] = "FightMap_MenuGogogo_Panel";
    static constexpr char kThisWay[] = "FightMap_MenuGogotoDir_Panel";

    static cMapLogic& map() { return *cMapLogic::GetInstance(); }

    /// Opens the account "ann": past the tutorial, with only a hero of this level, and as far as this scene.
    void arrangeTraveller(int scene, int level = 9);

    /// From the hub onto the furthest scene.
    void setOff();
    void waitForGround();
    void waitForHalt();
    void walk();

    /// Deals with whatever comes up, and otherwise walks on by the first exit, until the condition holds.
    void playUntil(const std::function<bool()>& done, const std::string& what);

    /// Taps what a dialogue, a popup or a battle waits for; false when nothing does.
    bool answerScreen();

private:
    static bool canWalk();
};
