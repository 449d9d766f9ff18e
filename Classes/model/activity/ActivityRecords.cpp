/*
 * Copies server JSON into the small activity records, one key at a time. A derived record loads
 * its base part first and then adds its own keys, so a friend passes through three Load calls. A
 * record can be loaded again and again, which is how the list loaders carry values from one
 * element to the next.
 */
#include "Classes/model/activity/ActivityRecords.h"

void stActivityRewardGoods::Load(Json json) {
    json.read("type", type);
    json.read("icon", icon);
    // A fraction in the amount survives here; the score awards cut it afterwards, the boss rewards
    // keep it.
    json.read("num", count);
    json.read("name", name);
}

void stActivityPlayerBase::Load(Json json) {
    json.read("playerId", playerId);
    json.read("headId", headId);
    json.read("level", level);
    json.read("name", name);
}

void stActivityPlayer::Load(Json json) {
    stActivityPlayerBase::Load(json);
    json.read("score", score);
    json.read("rank", rank);
}

void stActivityFriend::Load(Json json) {
    stActivityPlayer::Load(json);
    json.read("shareScore", shareScore);
}

void stActivityBossChallenger::Load(Json json) {
    json.read("playerId", playerId);
    json.read("icon", icon);
    json.read("level", level);
    json.read("name", name);
    json.read("rank", rank);
    // The server's "hp" is the damage dealt. The grade is not read here:
    // cActivityBoss::UpdateChallenger works it out afterwards.
    json.read("hp", damage);
}

void stActivityBossRequest::Load(Json json) {
    json.read("queueId", queueId);
    json.read("icon", icon);
    json.read("playerId", playerId);
    json.read("name", name);
}

void stActivityPVPGrouper::Load(Json json) {
    json.read("name", name);
    json.read("groupScore", groupScore);
    json.read("rank", rank);
    json.read("grade", grade);
}
