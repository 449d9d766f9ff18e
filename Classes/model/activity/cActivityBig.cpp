/*
 * Keeps the player's score and rank, the score awards, the rank lists and the elite cards of a
 * scored activity. The base reply sets the status, which the other methods depend on: a rank list
 * updates the player's rank, and a card counts as elite, only while the activity runs. Score
 * awards are flattened into one line per good, and the two award queries search these lines in the
 * order in which the server sent them.
 */
#include "Classes/model/activity/cActivityBig.h"

#include <algorithm>
#include <cmath>

#include "Classes/model/GameData.h"

namespace {

// Replaces whatever icon the server sends for coins.
constexpr int kCoinsIcon = 101;

}  // namespace

bool cActivityBig::UpdateWithJson(Json json) {
    if (!cActivity::UpdateWithJson(json)) return false;
    json.read("mapId", mapId);
    json.read("mapType", mapType);
    json.read("playerScore", playerScore);
    json.read("playerRank", playerRank);
    joined = json["isJoin"].integer() > 0;
    // Unlike the fields read above, the elite cards are not kept when the key is missing, as the
    // list is emptied first.
    UpdateActivityEliteCardId(json["elite"]);
    return true;
}

void cActivityBig::ClearData() {
    cActivity::ClearData();
    mapType = eActivityMapType::None;
    mapId = playerScore = playerRank = 0;
    scoreAwards.clear();
    topRanks.clear();
    scoreAwardsLoaded = joined = false;
}

bool cActivityBig::UpdateRankPlayerWithJson(Json array, bool mine) {
    if (array.isNull()) return false;
    auto& ranks = mine ? ranksAroundMe : topRanks;
    ranks = loadCarryingOver<stActivityPlayer>(array, kMostRankRows, "activity ranks");
    for (const stActivityPlayer& line : ranks) {
        // Either list can hold the player's own line, so both keep playerRank up to date. Once the
        // activity is over, the rank stays as it was.
        if (line.playerId == g_GetPlayerId() && isRunning()) playerRank = line.rank;
    }
    return true;
}

bool cActivityBig::UpdateScoreAwardWithJson(Json array) {
    // ClearData resets the flag, so the first reply after it is read again.
    if (scoreAwardsLoaded) return true;
    scoreAwards.clear();
    if (array.isNull()) return false;

    // Lives outside both loops, so a key that an award or a good lacks keeps the value of the line
    // before. An award for 100 points with two goods becomes two lines, both with score 100.
    stActivityScoreAward line;
    for (const Json award : firstElements(array, kMostRankRows, "score awards")) {
        award.read("score", line.score);
        if (award["isShow"].isNumber()) line.shown = award["isShow"].integer() > 0;
        for (const Json good : firstElements(award["socreReward"], kMostGoodsPerAward, "goods of a score award")) {
            if (good.isNull()) continue;
            line.Load(good);
            // An amount of 2.7 becomes 2.
            line.count = std::trunc(line.count);
            if (line.type == stActivityRewardGoods::kCoins) line.icon = kCoinsIcon;
            scoreAwards.push_back(line);
        }
    }
    scoreAwardsLoaded = true;
    return true;
}

bool cActivityBig::UpdateActivityEliteCardId(Json array) {
    eliteCards.clear();
    for (const Json kind : firstElements(array, kMostRankRows, "elite cards")) {
        if (!kind.isNull()) eliteCards.push_back(kind.id());
    }
    return array.isArray();
}

const stActivityScoreAward* cActivityBig::GetPlayerNextAward() const {
    if (status == eActivityStatus::Over || scoreAwards.empty()) return nullptr;
    const auto next =
        std::ranges::find_if(scoreAwards, [this](const auto& line) { return line.shown && line.score > playerScore; });
    // The list is not empty here, so back() is valid. With shown scores 100, 200 and 300, a player
    // at 200 gets the line for 300, and a player at 300 gets the last line, whether or not that
    // one is shown.
    return next == scoreAwards.end() ? &scoreAwards.back() : &*next;
}

// Hidden awards count here, unlike in GetPlayerNextAward. With line scores 100, 200, 200 and 300,
// a score of 200 gives index 1 and a score of 350 gives 4, which is past the last line.
int cActivityBig::GetCurrentScoreRewardIndex() const {
    const auto current =
        std::ranges::find_if(scoreAwards, [this](const auto& line) { return line.score >= playerScore; });
    return static_cast<int>(current - scoreAwards.begin());
}

bool cActivityBig::IsEliteCard(uint32_t cardKind) const {
    return isRunning() && std::ranges::find(eliteCards, cardKind) != eliteCards.end();
}
