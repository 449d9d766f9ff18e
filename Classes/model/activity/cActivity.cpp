/*
 * Reads and resets the fields that activities share; cActivityBig calls both methods first and
 * then handles its own fields.
 */
#include "Classes/model/activity/cActivity.h"

bool cActivity::UpdateWithJson(Json json) {
    if (json.isNull()) return false;
    json.read("status", status);
    json.read("activityId", activityId);
    json.read("activityType", kind);
    json.read("name", name);
    json.read("helpFile", helpFile);
    json.read("activityDes", description);
    json.read("startTime", startTime);
    json.read("endTime", endTime);
    return true;
}

// Assigns only the cActivity part, so a subclass has to reset its own fields.
void cActivity::ClearData() {
    *this = {};
}
