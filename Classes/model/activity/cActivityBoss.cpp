/*
 * Holds the state of one boss: its base data, the fighters on show, the full list of challengers
 * and the reward tiers. Each part comes with its own update call, and the grades in the challenger
 * list are looked up among the fighters on show. While the boss is alive, CheckBossTime counts
 * down to its flight.
 */
#include "Classes/model/activity/cActivityBoss.h"

#include <algorithm>

void cActivityBoss::UpdateBaseData(Json json) {
    // A key that the reply lacks therefore falls back to its default instead of keeping the old
    // value, and a null reply leaves the boss unset.
    ClearBaseData();
    if (json.isNull()) return;
    json.read("queueId", queueId);
    json.read("bossId", bossId);
    json.read("icon", icon);
    json.read("status", status);
    json.read("level", level);
    json.read("fleeTime", fleeTime);
    json.read("findId", finderId);
    json.read("hp", hp);
    json.read("maxHp", maxHp);
    json.read("name", name);
    // A negative count cannot size a list.
    challengers.resize(std::max(json["dareNum"].integer(), 0));
    // This already counts as one tick: a fleeTime of 30 is stored as 29, and a living boss sent
    // with 0 has fled at once.
    CheckBossTime();
}

void cActivityBoss::UpdateShowChallenger(Json json) {
    m_shown = {};
    for (const Json fighter : json["mvp"]) {
        const int type = fighter["type"].integer();
        // Types 1 to 3 map to the slots kPlayer, kBest and kLastHitter, so type 2 fills slot 1.
        // Any other type would index outside the array.
        if (type < 1 || type > kShownCount) continue;
        m_shown[type - 1] = {.playerId = fighter["id"].integer(),
                             .icon = fighter["icon"].integer(),
                             .name = fighter["name"].text(),
                             .damage = fighter["hp"].integer()};
    }
}

void cActivityBoss::UpdateChallenger(Json array) {
    challengers = loadCarryingOver<stActivityBossChallenger>(array, kMostRankRows, "boss ranks");
    for (auto& challenger : challengers) challenger.grade = GetPlayerGrade(challenger.playerId);
}

void cActivityBoss::UpdateReward(Json array) {
    rewards.clear();
    if (array.isNull()) return;

    // Both outlive the loops, so a missing key repeats the value before it, even from the previous
    // tier. A tier without a reward is skipped before its name is read and passes nothing on.
    std::string tierName;
    stActivityRewardGoods good;
    for (const Json tier : firstElements(array, kMostRankRows, "boss reward tiers")) {
        if (tier["reward"].isNull()) continue;
        tier.read("name", tierName);
        rewards.push_back({tierName, {}});
        for (const Json json : firstElements(tier["reward"], kMostGoodsPerAward, "goods of a boss reward")) {
            if (json.isNull()) continue;
            good.Load(json);
            rewards.back().goods.push_back(good);
        }
    }
    rewardsLoaded = true;
}

// Rewards, challengers and help candidates stay too.
void cActivityBoss::ClearBaseData() {
    hp = maxHp = bossId = level = icon = fleeTime = 0;
    status = eBossStatus::Unset;
    name.clear();
}

// The boss flees on the call after the count reaches 0: with 2 seconds left, the third call sets
// Fled.
void cActivityBoss::CheckBossTime() {
    if (status != eBossStatus::Alive) return;
    if (fleeTime > 0) {
        --fleeTime;
    } else {
        status = eBossStatus::Fled;
    }
}

// A maximum of 0 would divide by zero. Multiplying by 100.0 works in double, so a large hp cannot
// overflow an int. The result is cut, not rounded: 1 of 3 gives 33, and 1 of 1000 gives 0.
int cActivityBoss::GetBossBloodPercent() const {
    // Health sent above the maximum or below 0 would draw the bar past its ends.
    return maxHp == 0 ? 0 : static_cast<int>(std::clamp(hp * 100.0 / maxHp, 0.0, 100.0));
}

eChallengerGrade cActivityBoss::GetPlayerGrade(int playerId) const {
    const auto is = [&](Shown slot) { return m_shown[slot] && m_shown[slot]->playerId == playerId; };
    // Tested first, so a player who is both best fighter and last hitter is graded Best. An empty
    // slot matches nobody.
    if (is(kBest)) return eChallengerGrade::Best;
    return is(kLastHitter) ? eChallengerGrade::LastHitter : eChallengerGrade::Other;
}
