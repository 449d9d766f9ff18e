/*
 * Tracks the player's PvP group. A reply sets the group state, which decides what else is read
 * from it; CheckTime then counts the seconds and ends the group when they run out.
 */
#include "Classes/model/activity/cActivityPlayerPVP.h"

#include "Classes/model/GameData.h"

void cActivityPlayerPVP::ClearData() {
    groupState = eGroupState::Unknown;
    groupCountdown = lastGrade = needScore = titleIcon = 0;
    groupers.clear();
}

// Only InGroup has a countdown. With 2 seconds left, the third call sets Finished.
bool cActivityPlayerPVP::CheckTime(float) {
    if (groupState != eGroupState::InGroup) return true;
    if (groupCountdown > 0) {
        --groupCountdown;
    } else {
        groupState = eGroupState::Finished;
    }
    return true;
}

void cActivityPlayerPVP::UpdateGrouperWithJson(Json msg) {
    if (msg.isNull()) return;
    // The members go with every reply that is not null, so a state other than InGroup leaves the
    // list empty.
    groupers.clear();
    msg.read("groupState", groupState);
    msg.read("lastGrade", lastGrade);
    msg.read("titleIcon", titleIcon);

    if (groupState == eGroupState::NeedsPoints) {
        msg.read("needScore", needScore);
        msg.read("needTitleName", needTitleName);
    } else if (groupState == eGroupState::InGroup) {
        msg.read("grade", grade);
        msg.read("groupScore", groupScore);
        msg.read("rank", groupRank);
        const uint32_t now = g_GetServerTime();
        // Signed 64-bit arithmetic keeps an end in the past from wrapping: end 100 at time 130
        // gives -30, and the next CheckTime finishes the group.
        groupCountdown = int64_t{msg["endTime"].id(now)} - now;
        groupers = loadCarryingOver<stActivityPVPGrouper>(msg["grouper"], kMostRankRows, "group members");
    }
}
