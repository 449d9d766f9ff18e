#include <malloc.h>

#include <fstream>
#include <limits>

#include "Classes/logic/arena/cArenaLogic.h"
#include "Classes/model/GameData.h"
#include "engine/render/FramePainter.h"
#include "engine/render/TextureCache.h"
#include "tests/journeys/contests/ContestJourney.h"
#include "tests/support/journey/ContentPoint.h"
#include "tests/support/journey/Journey.h"

namespace {

/// A sanitizer is slow, and keeps freed memory back.
#ifdef VELMORA_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr int kRounds = kSanitized ? 5 : 100;
constexpr int kRoundsToFillCaches = 3;
constexpr double kMostGrowth = 0.02;

/// The taps that lead from the hub to a screen, and back.
struct MainScreen {
    const char* name;
    std::vector<const char*> in;
    std::vector<const char*> out;
};

double residentPages() {
    malloc_trim(0);
    double mapped = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident;
}

/// What a return to the hub must find as it was: the same objects, and no more memory.
template <class Base>
class Revisiting : public Base {
protected:
    /// The hub's carousel shows every card in time, and each picture is kept once it has been drawn.
    void drawEveryCard() {
        turnCarousel([] { Base::capture(); });
    }

    /// The least count of a whole turn, since cards differ in their number of parts and effects come and go.
    size_t restingObjects() {
        size_t least = std::numeric_limits<size_t>::max();
        turnCarousel([&] { least = std::min(least, engine::Object::liveCount()); });
        return least;
    }

    void tapAll(const std::vector<const char*>& widgets) {
        for (const char* widget : widgets) {
            this->tap(widget);
            this->wait(0.5f);
        }
    }

private:
    void turnCarousel(const std::function<void()>& atEachCard) {
        for (int card = 0; card < g_GetPlayer()->GetCardNumber(); ++card) {
            this->drag(ContentPoint{320, 520}, ContentPoint{380, 520});
            this->wait(0.5f);
            atEachCard();
        }
    }
};

class Revisits : public Revisiting<Journey>, public testing::WithParamInterface<MainScreen> {
protected:
    /// A hundred returns to the hub take minutes of the server's time.
    Revisits() { startEarlyInADay(); }

    void visit(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            tapAll(GetParam().in);
            // Drawing makes textures and buffers.
            if (round % kRoundsBetweenDrawing == 0) capture();
            tapAll(GetParam().out);
        }
    }

private:
    static constexpr int kRoundsBetweenDrawing = 10;
};

TEST_P(Revisits, LeaveNothingBehind) {
    logIn();
    drawEveryCard();
    visit(kRoundsToFillCaches);
    const size_t objects = restingObjects();
    const double pages = residentPages();

    visit(kRounds);
    EXPECT_EQ(restingObjects(), objects);
    const double growth = residentPages() / pages - 1;
    std::printf("The process grew by %.2f %%\n", 100 * growth);
    // The frame check draws every tenth frame, where this test draws every tenth round; drawing that often grows the
    // process by about 4 % here whether frames are drawn whole or in part, so the bound is for runs without it.
    if (!kSanitized && !engine::FramePainter::checkAsked()) EXPECT_LT(growth, kMostGrowth);
}

const MainScreen kMainScreens[] = {
    {"Cards", {"roleBtn"}, {"homepageBtn"}},
    {"Summon", {"askgodBtn"}, {"homepageBtn"}},
    {"Goods", {"goodsBtn"}, {"homepageBtn"}},
    {"Shop", {"goodsBtn", "shopBtn"}, {"homepageBtn"}},
    {"Warehouse", {"warehouseBtn"}, {"homepageBtn"}},
    {"Arena", {"arenaBtn"}, {"homepageBtn"}},
    {"Refining", {"sacrificeBtn"}, {"BackBt"}},
    {"Market", {"tradeBtn"}, {"homeBtn"}},
    {"Player", {"heroiconPanel"}, {"PersonalInformation_TOP_Button"}},
    {"DailyPaper", {"daily_paperBtn"}, {"daily_paper_Panel/confirm_Button"}},
    {"Specials", {"niceactivityBtn"}, {"homeButton"}},
    {"Teams", {"moreBtn", "troopBtn"}, {"home"}},
    {"Catalogue", {"moreBtn", "cardmapBtn"}, {"btBack", "closeBtn"}},
    {"Destiny", {"moreBtn", "gestinyBtn"}, {"homeButton"}},
    {"PeachGarden", {"moreBtn", "peachBtn"}, {"homeBtn"}},
    {"Friends", {"moreBtn", "friendBtn"}, {"FriendList_TOP_Button"}},
    {"MapSelection", {"adventureBtn"}, {"back_Button"}},
};

INSTANTIATE_TEST_SUITE_P(MainScreens, Revisits, testing::ValuesIn(kMainScreens),
                         [](const auto& screen) { return screen.param.name; });

/// Battles of the arena, fought from the hub and back to it, each against the player ranked just above.
class ArenaBattles : public Revisiting<ContestJourney> {
protected:
    void fight(int battles) {
        for (int battle = 0; battle < battles; ++battle) {
            server().call("arenaService", "addChallengeChance", {veteran().id});
            tap("arenaBtn");
            waitForWidget("player_name_Label");
            // The veteran begins fifth, and a won fight takes the rank above.
            const cArenaLogic& arena = *cArenaLogic::getInstance();
            const std::string rival = arena.GetChallengerData(arena.GetPlayerSelfIndex() - 1)->name;
            if (seesText("Resting")) {
                tapRow(rival);
                confirm("End the rest for 10 gems?");
                waitUntilGone("tbSure");
            }
            tapRow(rival);
            tap("queueAButton");
            playBattle();
            collectRewards();
            tap("homepageBtn");
            wait(kClearingDelay);
        }
    }

    static size_t textures() { return engine::TextureCache::instance().count(); }

    /// The hub lets go of what the battle left a few seconds after it has ended.
    static constexpr float kClearingDelay = 4;
};

TEST_F(ArenaBattles, LeaveNothingBehind) {
    logIn();
    drawEveryCard();
    // The arena's own page is drawn once before the counts, so that only the battle is left to measure.
    tapAll({"arenaBtn", "homepageBtn"});
    capture();
    const size_t texturesBefore = textures();
    fight(2);
    const size_t objects = restingObjects();
    const double pages = residentPages();
    EXPECT_LE(textures(), texturesBefore) << "what the battles brought is let go";

    fight(2);
    EXPECT_EQ(restingObjects(), objects);
    EXPECT_LE(textures(), texturesBefore);
    const double growth = residentPages() / pages - 1;
    std::printf("The process grew by %.2f %%\n", 100 * growth);
    // The frame check draws every tenth frame, where this test draws every tenth round; drawing that often grows the
    // process by about 4 % here whether frames are drawn whole or in part, so the bound is for runs without it.
    if (!kSanitized && !engine::FramePainter::checkAsked()) EXPECT_LT(growth, kMostGrowth);
}

}  // namespace
