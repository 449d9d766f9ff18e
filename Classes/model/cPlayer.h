#pragma once

#include <memory>
#include <string>

#include "Classes/model/Treasure.h"
#include "Classes/model/Warehouse.h"
#include "Classes/model/cCardBag.h"

class cFriendManager;
class cStorage;

/// A player's own figures.
struct stPlayerData {
    static constexpr int kMaxStamina = 30;
    static constexpr int kMaxEnergy = 3;

    int playerId = 0;  ///< From the login reply; `LoadData` leaves it alone.
    std::string playerName;
    std::string say;  ///< The signature.
    std::string inviteCode;
    int stamina = 0;
    int energy = 0;
    int gold = 0;
    int money = 0;    ///< The currency bought on the recharge page.
    int cardNum = 0;  ///< How many cards the bag can hold.
    int loginCount = 0;
    bool isOpenAllFormation = false;

    void LoadData(Json json);
};

/// One player with all that they own. No accessor to a member gives null.
class cPlayer {
public:
    cPlayer();
    ~cPlayer();

    stPlayerData* getPlayerData() { return &m_data; }
    cCardBag* getCardBag() { return &m_cards; }
    TreasurepackList* getTreasurepack() { return &m_backpack; }
    cStorage* getStorage() { return m_storage.get(); }
    cFriendManager* getFriendManager();
    WarehouseList* getWarehouseList() { return &m_warehouse; }

    int GetPlayerid() const { return m_data.playerId; }
    const std::string& GetPlayerName() const { return m_data.playerName; }
    stCard* GetCardByid(int playerCardId) const { return m_cards.GetCardByID(playerCardId); }
    stCard* GetCardByPos(int index) const { return m_cards.GetCardByPos(index); }
    stCard* GetHeroCard() const { return m_cards.GetFirstHeroCard(); }
    uint16_t GetCardNumber() const { return m_cards.GetAllCardNumber(); }

    /// These four are 0 without a hero card.
    int GetHeroExp() const;
    int GetHeroMaxExp() const;
    int GetHeroLevel() const;
    int GetHeroMaxLevel() const;

private:
    stPlayerData m_data;
    cCardBag m_cards;
    TreasurepackList m_backpack;
    std::unique_ptr<cStorage> m_storage;
    std::shared_ptr<cFriendManager> m_friends;
    WarehouseList m_warehouse;
};
