#pragma once

#include "common/json/Json.h"

struct cActivityBig;

/// The player's own state inside the current activity; each scored kind has a subclass.
class cActivityPlayerBase {
public:
    /// Outlives the state.
    const cActivityBig* const activity;
    /// Set once a time rift has been announced, until the timed message that goes with it runs out.
    bool timeRiftShown = false;

    explicit cActivityPlayerBase(const cActivityBig* owner) : activity(owner) {}
    virtual ~cActivityPlayerBase() = default;

    virtual void ClearData() {}
    /// Reads the activity's own JSON.
    virtual bool UpdateWithJson(Json) { return true; }
    /// Runs once a second.
    virtual bool CheckTime(float /*seconds*/) { return activity != nullptr; }
    virtual void ClearCacheData() {}
};
