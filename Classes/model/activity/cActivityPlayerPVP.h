/*
 * Holds the player's group state, which replies set through UpdateGrouperWithJson and CheckTime
 * moves from InGroup to Finished.
 */
#pragma once

#include "Classes/model/activity/ActivityRecords.h"
#include "Classes/model/activity/cActivityPlayerBase.h"

// Read directly from the reply's "groupState", so the order has to match the server's numbers.
enum class eGroupState { Unknown, NeedsPoints, InGroup, Finished, NoGroup };

/// The player's group in a group PvP contest.
class cActivityPlayerPVP : public cActivityPlayerBase {
public:
    int lastGrade = 0;  ///< Reached in the last group; 0 for none.
    eGroupState groupState = eGroupState::Unknown;
    int titleIcon = 0;
    int64_t groupCountdown = 0;  ///< Seconds.
    std::string needTitleName;
    // Read, like needTitleName, only when the state is NeedsPoints.
    int needScore = 0;
    // Filled only by a reply with InGroup, and kept when the countdown turns that into Finished.
    std::vector<stActivityPVPGrouper> groupers;
    int groupScore = 0;
    int groupRank = 0;
    int grade = 0;

    using cActivityPlayerBase::cActivityPlayerBase;

    void ClearData() override;
    bool CheckTime(float seconds) override;

    void UpdateGrouperWithJson(Json msg);
    const stActivityPVPGrouper* GetGrouper(int index) const { return recordAt(groupers, index); }
};
