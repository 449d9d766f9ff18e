#pragma once

#include "Classes/net/CoalescedRequest.h"
#include "common/Singleton.h"
#include "engine/core/Callback.h"

/// Asks the server for the player's fight capacity and stores it in the game data.
class cFightCapacity : public engine::Object, public Singleton<cFightCapacity> {
public:
    static cFightCapacity* GetInstance() { return getInstance(); }
    static void ReleaseInstance() { releaseInstance(); }

    cFightCapacity();

    /// The callback, whose target is kept alive, replaces one that is still waiting. However often it is asked, one
    /// request waits for its answer, and one more follows if asked meanwhile; the callback comes with the last.
    void Flush(const engine::Callback<>& onUpdated);

private:
    void onPower(const Reply& reply);

    CoalescedRequest m_request;
    engine::Callback<> m_onUpdated;
};

/// Refreshes `GameData::GetFightCapacity`.
void FlushFight(const engine::Callback<>& onUpdated = {});
