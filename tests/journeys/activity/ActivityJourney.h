#pragma once

#include "Classes/logic/activity/cActivityLogic.h"
#include "sandbox/services/ActivityService.h"
#include "tests/journeys/map/MapJourney.h"
#include "tests/support/journey/ContentPoint.h"

/// A journey on the server that holds the activities.
class ActivityJourney : public MapJourney {
public:
    static constexpr char kDataButton[] = "FightMap_MenuAction_Button";
    static constexpr ContentPoint kBesideTheWindow{320, 12};

    static cActivityLogic& logic() { return *cActivityLogic::getInstance(); }

    /// Sets the server's clock to the start of the next round of this kind.
    void awaitRound(sandbox::ActivityKind kind) {
        round = sandbox::Activity::at(server().now());
        do ++round.id;
        while (round.kind() != kind);
        server().setTime(round.start());
    }

    void join() {
        launch();
        waitForWidget("lbServerName");
        tap("btShowServers");
        tap("S2 Moonbay");
        logIn();
        waitForWidget("activiyInfPanel");
    }

    /// Plays the battle that is about to begin, until the map is back.
    void fight() {
        waitFor([] { return !sees("FightMap_FloorPanel"); }, "the battle");
        while (!sees("FightMap_FloorPanel")) {
            answerScreen();
            wait(0.5f);
        }
    }

    int scoreOnServer() {
        int score = 0;
        server().arrange("veteran",
                         [&](sandbox::Game& game, sandbox::Player& player) { score = activityScore(game, player); });
        return score;
    }

    void look(const std::string& name) {
        wait(0.4f);
        saveScreen("activity-" + name);
    }

    sandbox::Activity round;
};
