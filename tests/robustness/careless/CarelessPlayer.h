#pragma once

#include <deque>
#include <map>
#include <random>

#include "tests/robustness/careless/Tappable.h"
#include "tests/support/journey/Journey.h"

/// Where a careless player is let loose.
struct Area {
    std::string name;
    /// The hub's ways into the area, each a row of widgets to tap. Visits take them in turn.
    /// With none, each visit goes on from where the last one ended.
    std::vector<std::vector<std::string>> entrances;
    std::string server = "S1 Dawnspire";
    std::string account = "veteran";

    friend void PrintTo(const Area& area, std::ostream* out) { *out << area.name; }
};

/// Plays without looking or waiting, over a bad connection. Each visit to an area is a burst of random inputs, after
/// which the player must be able to get back to the hub.
///
/// Beyond what fails any journey, it fails when one input makes two purchases and when there is no way back.
class CarelessPlayer : public Journey {
public:
    /// VELMORA_CARELESS_INPUTS replaces `inputs`, VELMORA_CARELESS_SEED picks other games, and with
    /// VELMORA_CARELESS_TRACE set each input is printed before it is made.
    void play(const Area& area, int game, int inputs);

private:
    /// The desktop's host, but for a player who answers "no" when the back key asks to quit.
    class StayingHost : public host::Host {
    public:
        explicit StayingHost(Host& real) : m_real(real) { host::install(this); }
        ~StayingHost() override { host::install(&m_real); }
        void send(const std::string& command, const std::string& payload) override;
        std::string platformTag() override { return m_real.platformTag(); }
        void log(const std::string&, const std::string&) override {}

    private:
        Host& m_real;
    };

    // A visit
    void refill(const std::string& account);
    void enter(const std::vector<std::string>& entrance);
    void actCarelessly();
    void findWay(const Area& area, const std::function<bool()>& hasArrived);
    void stepHomewards(const Area& area);
    bool isStranger(const Area& area);

    // Inputs
    void tapTarget();
    void tapAnywhere();
    void tapTwice();
    void tapWithTwoFingers();
    void holdAndWait();
    void swipe();
    void typeAwkwardly();
    void goBack();
    void leaveAndReturn();
    void spoilConnection();
    void loseSession();

    // Fingers and time
    void touchDown(engine::Point point, int finger = 0);
    void touchUp(engine::Point point, int finger = 0);
    void click(engine::Point point);
    void pass(float seconds);
    void holdReplies();
    void mendConnection();

    // Choosing
    int below(int limit) { return static_cast<int>(m_random() % limit); }
    bool oneIn(int times) { return below(times) == 0; }
    engine::Point anywhere();
    /// Prefers what is uncovered and has seldom been touched.
    engine::Point aim(bool homewards = false);

    // Watching
    void input(const std::string& kind, const std::function<void()>& action);
    void note(const std::string& what);
    void expectOnePurchaseAtMost();
    [[noreturn]] void giveUp(const std::string& why);

    std::mt19937 m_random;
    std::optional<StayingHost> m_stayingHost;
    std::map<std::string, int> m_touches;
    std::deque<std::string> m_diary;
    std::size_t m_requestsSeen = 0;
    int m_ownId = 0;
    int m_inputs = 0;
    int m_badInputsLeft = 0;
    float m_unreportedSeconds = 0;
};
