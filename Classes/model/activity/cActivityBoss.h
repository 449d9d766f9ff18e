#pragma once

#include <array>
#include <optional>

#include "Classes/model/activity/ActivityRecords.h"

enum class eBossStatus { Alive, Fled, Killed, Unset };

/// One boss of the boss hunt that the player has found or been called to.
class cActivityBoss {
public:
    bool rewardsLoaded = false;
    int finderId = 0;
    eBossStatus status = eBossStatus::Unset;
    int icon = 0;
    int queueId = 0;  ///< This appearance of the boss.
    int bossId = 0;   ///< Its kind, and the key of its rewards.
    int level = 0;
    int fleeTime = 0;  ///< Seconds left.
    int hp = 0;
    int maxHp = 0;
    std::string name;
    std::vector<stActivityBossReward> rewards;
    /// As many default challengers as the base data counts, until the list itself arrives.
    std::vector<stActivityBossChallenger> challengers;
    std::vector<stActivityPlayerBase> helpCandidates;
    /// The call for help shows ten, five rows of two, and no more are kept.
    static constexpr std::size_t kMostHelpCandidates = 10;

    void UpdateBaseData(Json json);
    void UpdateShowChallenger(Json json);
    /// Grades each by the shown challengers, so those are read first.
    void UpdateChallenger(Json array);
    void UpdateReward(Json array);
    void UpdateForHelper(Json array) {
        helpCandidates = loadCarryingOver<stActivityPlayerBase>(array, kMostHelpCandidates, "helpers");
    }
    /// Keeps the queue id and the finder.
    void ClearBaseData();
    /// One second of the countdown after which the boss flees.
    void CheckBossTime();

    int GetBossBloodPercent() const;
    const stActivityBossReward* GetBossReward(int index) const { return recordAt(rewards, index); }
    const stActivityBossChallenger* GetChallenger(int index) const { return recordAt(challengers, index); }
    const stActivityPlayerBase* GetPlayerForHelp(int index) const { return recordAt(helpCandidates, index); }
    /// The player, the best fighter and the last hitter; each is null when there is none.
    const stActivityBossChallenger* GetPlayerChallenger() const { return shown(kPlayer); }
    const stActivityBossChallenger* GetMVPPlayerChallenger() const { return shown(kBest); }
    const stActivityBossChallenger* GetMVPLowPlayerChallenger() const { return shown(kLastHitter); }
    eChallengerGrade GetPlayerGrade(int playerId) const;

private:
    enum Shown { kPlayer, kBest, kLastHitter, kShownCount };

    const stActivityBossChallenger* shown(Shown slot) const { return m_shown[slot] ? &*m_shown[slot] : nullptr; }

    std::array<std::optional<stActivityBossChallenger>, kShownCount> m_shown;
};
