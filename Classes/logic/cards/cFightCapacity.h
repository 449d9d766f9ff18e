#pragma once

#include "common/Singleton.h"
#include "engine/core/Callback.h"

class Reply;

/// Asks the server for the player's fight capacity and stores it in the game data.
class cFightCapacity : public engine::Object, public Singleton<cFightCapacity> {
public:
    static cFightCapacity* GetInstance() { return getInstance(); }
    static void ReleaseInstance() { releaseInstance(); }

    /// The callback, whose target is kept alive, replaces one that is still waiting.
    void Flush(const engine::Callback<>& onUpdated);

private:
    void onPower(const Reply& reply);

    engine::Callback<> m_pending;
};

/// Refreshes `GameData::GetFightCapacity`.
void FlushFight(const engine::Callback<>& onUpdated = {});
