#pragma once

#include <cstdint>
#include <memory>

#include "Classes/model/cPlayer.h"

struct ContractList;
struct ShopList;
struct SysMessageList;

/// The root of all that the client knows of the logged-in player. Logout discards it; the next use starts empty.
class GameData {
public:
    static GameData* getInstance();
    static void releaseInstance();

    cPlayer* GetPlayer() { return &m_player; }
    /// The other player whose page is being viewed.
    cPlayer* GetSelPlayer() { return &m_selectedPlayer; }
    uint32_t GetFightCapacity() const { return m_fightCapacity; }
    void SetFightCapacity(uint32_t capacity) { m_fightCapacity = capacity; }

    // Each list is null until its reply has come. A screen that outlives the next reply keeps a copy of the pointer.
    std::shared_ptr<ContractList> contractList;
    std::shared_ptr<TreasureList> treasureList;
    std::shared_ptr<ShopList> shopList;
    std::shared_ptr<SysMessageList> sysMessageList;

    /// Seconds since 1970; 0 until the server has answered a heartbeat.
    uint32_t serverTime = 0;
    int battleType = 0;

private:
    cPlayer m_player;
    cPlayer m_selectedPlayer;
    uint32_t m_fightCapacity = 0;
};

// Shortcuts to the logged-in player. Only the hero card can be null; before login the player is empty, with id 0.
cPlayer* g_GetPlayer();
stPlayerData* g_GetPlayerData();
cCardBag* g_GetCardBag();
TreasurepackList* g_GetBackpack();
cFriendManager* g_GetFriendManager();
stCard* g_GetHeroCard();
int g_GetPlayerId();
int g_GetPlayerHeroIcon();
int g_GetHeroLevel();
cPlayer* g_GetSelPlayer();
uint32_t g_GetServerTime();

/// A prop's definition; null when it is unknown or the definitions have not arrived.
const Treasure* g_FindTreasure(int treasureId);
/// Finds a prop's backpack entry and its definition; each may come back null. False without the definitions.
bool g_TreasureDataById(const Treasurepack** entry, const Treasure** definition, int treasureId);
