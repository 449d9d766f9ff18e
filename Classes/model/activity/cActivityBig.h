#pragma once

#include "Classes/model/activity/ActivityRecords.h"
#include "Classes/model/activity/cActivity.h"

/// Where a scored activity is played.
enum class eActivityMapType { None, OrdinaryMaps, OwnMap };

/// An activity in which players score: a boss hunt, a group PvP contest or a tower.
struct cActivityBig : cActivity {
    bool scoreAwardsLoaded = false;
    bool joined = false;
    eActivityMapType mapType = eActivityMapType::None;
    int mapId = 0;  ///< The section of its own map.
    int playerScore = 0;
    int playerRank = 0;
    /// A line for each good, those of one award next to each other.
    std::vector<stActivityScoreAward> scoreAwards;
    std::vector<stActivityPlayer> topRanks;
    std::vector<stActivityPlayer> ranksAroundMe;
    std::vector<uint32_t> eliteCards;

    bool UpdateWithJson(Json json) override;
    void ClearData() override;
    bool UpdateRankPlayerWithJson(Json array, bool mine);
    /// Only the first reply is read.
    bool UpdateScoreAwardWithJson(Json array);
    bool UpdateActivityEliteCardId(Json array);

    void SetPlayerScore(int score) { playerScore = score; }
    void SetPlayerRanking(int rank) { playerRank = rank; }
    int GetScoreAwardCount() const { return static_cast<int>(scoreAwards.size()); }
    int GetRankCount() const { return static_cast<int>(topRanks.size()); }
    int GetMyRankCount() const { return static_cast<int>(ranksAroundMe.size()); }
    const stActivityScoreAward* GetScordAward(int index) const { return recordAt(scoreAwards, index); }
    const stActivityPlayer* GetRanking(int index) const { return recordAt(topRanks, index); }
    const stActivityPlayer* GetMyRanking(int index) const { return recordAt(ranksAroundMe, index); }

    /// The first goal above the player's score, else the last line; null once the activity is over.
    const stActivityScoreAward* GetPlayerNextAward() const;
    /// The first line whose score is at least the player's, else the number of lines.
    int GetCurrentScoreRewardIndex() const;
    bool IsEliteCard(uint32_t cardKind) const;
};
