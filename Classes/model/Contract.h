#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/json/Json.h"

/// A card that a contract puts on show.
struct ContractCard {
    int cardId = 0;
    int star = 0;
    int maxStar = 0;
    int icon = 0;
    int qualityId = 0;

    explicit ContractCard(Json json);
};

/// One summon offer. The id lists are the server's text; the fields that begin with "one" price a single draw.
struct Contract {
    /// Far more than a contract's showcase turns through; a longer list is cut.
    static constexpr size_t kMostShownCards = 100;

    int pleaseGodId = 0;
    int sid = 0;  ///< Sort key.
    std::string title;
    int icon = 0;
    std::string des;
    double endDate = 0;
    double startDate = 0;
    std::string giftActivityIds;
    std::string giftCardIds;
    std::string giftTreasureIds;
    int money = 0;
    std::string treasureIds;
    int num = 0;
    std::string oneGiftActivityIds;
    std::string oneGiftCardIds;
    std::string oneGiftTreasureIds;
    int oneMoney = 0;
    std::string oneTreasureIds;
    std::vector<ContractCard> showCards;
    int type = 0;
    int isDayRefresh = 0;
    int limitiNum = 0;
    int nextPleaseGodId = 0;
    std::string afficacyStart;
    std::string afficacyEnd;
    int isNum = 0;
    int isTime = 0;

    Contract() = default;
    explicit Contract(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
};

/// The summon offers, highest sort key first.
struct ContractList {
    /// Far more than the summon page offers; a longer list is cut.
    static constexpr size_t kMostContracts = 100;

    std::vector<Contract> contracts;

    explicit ContractList(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
    Contract* findById(int contractId);
    static bool compare(const Contract& a, const Contract& b) { return a.sid > b.sid; }
};
