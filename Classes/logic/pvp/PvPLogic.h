#pragma once

#include <vector>

#include "Classes/model/battle/PvPlayer.h"
#include "Classes/model/pvp/PvPRecords.h"
#include "common/Singleton.h"
#include "engine/core/Callback.h"

class Reply;

/// The meeting with other players on the map, in which rivals can be fought for a limited time, and the streak of wins.
class PvPLogic : public engine::Object, public Singleton<PvPLogic> {
public:
    using Loaded = engine::Callback<>;

    static constexpr int kRounds = 3;

    PvPLogic();

    /// Takes over a "pvp" object of the server, and opens the meeting if its end lies ahead.
    void handlePVPData(Json pvp);
    /// Closes the meeting.
    void invalidate();
    /// At logout.
    void ClearData();

    // Only the latest of these requests is answered.
    void getPVPRevialList(const Loaded& onLoaded);
    void loadScoreAward(const Loaded& onLoaded);
    void loadRankPlayer(const Loaded& onLoaded);
    /// Calls at once, unless the rivals have to be fetched again first.
    void withRivals(const Loaded& onReady);

    // The meeting
    bool isValid() const { return m_valid; }
    int mapId() const { return m_mapId; }
    int secondsLeft() const;
    int round() const { return m_round; }
    void addRoundCount();
    bool isPastLastRound() const { return m_round > kRounds; }

    // The streak
    int winStreak() const { return m_winStreak; }
    std::string winStreakText() const;
    /// A loss ends the streak and the meeting.
    void recordBattle(bool won);

    // The rivals. Pointers are good until the next reply.
    const std::vector<PvPlayer>& rivals() const { return m_rivals; }
    const PvPlayer* getPlayerById(int playerId) const;
    const PvPlayer* getSelectedPlayer() const { return getPlayerById(m_selectedRival); }
    int selectedRival() const { return m_selectedRival; }
    void selectRival(int playerId) { m_selectedRival = playerId; }
    void InvalidPlayerlist() { m_rivalsAreStale = true; }
    bool bInvalidPlayerlist() const { return m_rivalsAreStale; }

    const std::vector<stPVPRewardGoods>& scoreAwards() const { return m_scoreAwards; }
    const std::vector<stPVPRankPlayer>& ranking() const { return m_ranking; }
    /// The player's own row, or -1.
    int posInRankList() const;

private:
    enum class Awaited { Nothing, ScoreAwards, Ranking, Rivals };

    void await(Awaited what, const Loaded& onLoaded);
    void getPVPReviaListCallBack(const Reply& reply);
    void onScoreAwards(const Reply& reply);
    void onRanking(const Reply& reply);
    void checkValid();
    void cleanAllItem();

    int m_mapId = 0;
    int m_round = 0;
    int m_winStreak = 0;
    /// By the server's clock; 0 for none.
    int m_endTime = 0;
    int m_selectedRival = 0;
    std::vector<PvPlayer> m_rivals;
    bool m_valid = false;
    bool m_rivalsAreStale = true;
    std::vector<stPVPRewardGoods> m_scoreAwards;
    std::vector<stPVPRankPlayer> m_ranking;
    Loaded m_onLoaded;
    Awaited m_awaited = Awaited::Nothing;
};
