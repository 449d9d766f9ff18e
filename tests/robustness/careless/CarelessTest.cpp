// To play longer and other games:
//     VELMORA_CARELESS_INPUTS=20000 VELMORA_CARELESS_SEED=7 ctest --test-dir build/release -R Careless

#include "tests/robustness/careless/CarelessPlayer.h"

namespace {

constexpr int kInputsInAll = 20'000;
constexpr int kGamesPerArea = 3;

// An entrance listed twice, such as goodsBtn, gets two of its area's four turns. The Hub's empty
// row is an entrance without taps, which differs from Newcomer's having no entrances.
const Area kAreas[] = {
    {"Hub", {{}, {"heroiconPanel"}, {"moreBtn", "setBtn"}, {"moreBtn", "cdkeyBtn"}, {"moreBtn", "helpBtn"}}},
    {"Cards", {{"roleBtn"}, {"moreBtn", "cardmapBtn"}, {"moreBtn", "troopBtn"}}},
    {"Growth", {{"sacrificeBtn"}}},
    {"Summons", {{"askgodBtn"}, {"moreBtn", "gestinyBtn"}}},
    {"Goods", {{"goodsBtn"}, {"warehouseBtn"}, {"goodsBtn"}, {"chargeBtn"}}},
    {"Adventure", {{"adventureBtn", "enter_Button", "adventure"}, {"adventureBtn"}}},
    {"Friends", {{"moreBtn", "friendBtn"}, {"moreBtn", "friendBtn"}, {"moreBtn", "inviteBtn"}}},
    {"Market", {{"tradeBtn"}}},
    {"Contests", {{"arenaBtn"}, {"moreBtn", "peachBtn"}, {"niceactivityBtn"}, {"lvgiftBtn"}, {"opengiftBtn"}}},
    {"Activities", {{"activiyInfPanel"}, {"daily_paperBtn"}, {"adventureBtn", "activity_button"}}, "S2 Moonbay"},
    {"Newcomer", {}, "S1 Dawnspire", "newcomer"},
};

class Careless : public CarelessPlayer, public testing::WithParamInterface<std::tuple<Area, int>> {};

TEST_P(Careless, DoesNoHarm) {
    const auto& [area, game] = GetParam();
    // The total is shared by 11 areas of 3 games: 20,000 / 33 rounds down to 606, and the added
    // one makes 607, so the games together never fall short of it. Another area makes each game
    // shorter.
    play(area, game, kInputsInAll / (std::ssize(kAreas) * kGamesPerArea) + 1);
}

INSTANTIATE_TEST_SUITE_P(From, Careless, testing::Combine(testing::ValuesIn(kAreas), testing::Range(0, kGamesPerArea)),
                         [](const auto& info) {
                             // Gives names such as Hub0 and Hub2. GoogleTest needs them unique and
                             // free of spaces and punctuation, and so must the area names be.
                             return std::get<Area>(info.param).name + std::to_string(std::get<int>(info.param));
                         });

}  // namespace
