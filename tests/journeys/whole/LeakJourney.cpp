#include <malloc.h>

#include <fstream>
#include <limits>

#include "Classes/model/GameData.h"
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

class Revisits : public Journey, public testing::WithParamInterface<MainScreen> {
protected:
    void visit(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            tapAll(GetParam().in);
            // Drawing makes textures and buffers.
            if (round % kRoundsBetweenDrawing == 0) capture();
            tapAll(GetParam().out);
        }
    }

    /// The hub's carousel shows every card in time, and each picture is kept once it has been drawn.
    void drawEveryCard() {
        turnCarousel([] { capture(); });
    }

    /// The least count of a whole turn, since cards differ in their number of parts and effects come and go.
    size_t restingObjects() {
        size_t least = std::numeric_limits<size_t>::max();
        turnCarousel([&] { least = std::min(least, engine::Object::liveCount()); });
        return least;
    }

private:
    static constexpr int kRoundsBetweenDrawing = 10;

    void turnCarousel(const std::function<void()>& atEachCard) {
        for (int card = 0; card < g_GetPlayer()->GetCardNumber(); ++card) {
            drag(ContentPoint{320, 520}, ContentPoint{380, 520});
            wait(0.5f);
            atEachCard();
        }
    }

    void tapAll(const std::vector<const char*>& widgets) {
        for (const char* widget : widgets) {
            tap(widget);
            wait(0.5f);
        }
    }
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
    if (!kSanitized) EXPECT_LT(growth, kMostGrowth);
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

}  // namespace
