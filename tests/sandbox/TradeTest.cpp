/*
 * Checks that trading moves cards and props between players without creating or losing any. A
 * count of all goods, including the cards held in open deals, is taken before and after a series
 * of commands and must come out equal. The veteran makes the offers and the rival answers them;
 * one test lets deals end in each possible way, the other tries to break the rules.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::HasSubstr;

class Trade : public SandboxTest {
protected:
    // Kinds of card. The offers name the same numbers as text, such as "603".
    static constexpr int kCaptain = 503;
    static constexpr int kWarden = 603;

    /// The ids of all cards, and the counts of all props, in bags, warehouses and open deals.
    std::pair<std::multiset<int>, std::map<int, int>> everything() {
        // A multiset, so that a card found in two places counts twice and a copy cannot go
        // unnoticed.
        std::multiset<int> cards;
        std::map<int, int> props;
        std::vector<int> playerIds;
        // Only the ids are collected here, so that the trade commands below run between the two
        // transactions and not inside one.
        m_server.transact([&](Game& game) {
            for (const Player* player : game.players()) playerIds.push_back(player->id);
        });
        for (const int id : playerIds) {
            const Json deals = ok("tradeService", "getPlayerTradeLog", {id})["list"];
            for (const Json& deal : deals) {
                // Status 0 is an open deal. Its card is in neither bag nor warehouse and is found
                // only in the description, which is JSON inside a string. The goods asked for
                // still belong to others and are counted there.
                if (deal["status"] != 0) continue;
                cards.insert(Json::parse(deal["des"].get<std::string>())["main"]["playerCardId"].get<int>());
            }
        }
        m_server.transact([&](Game& game) {
            for (const Player* player : game.players()) {
                for (const Card& card : player->cards) cards.insert(card.id);
                for (const auto& [id, count] : player->props) props[id] += count;
                for (const Parcel& parcel : player->warehouse) {
                    if (parcel.type == Parcel::Type::Card) cards.insert(parcel.card.id);
                    if (parcel.type == Parcel::Type::Prop) props[parcel.prop] += parcel.count;
                }
            }
        });
        return {cards, props};
    }

    int cardOf(const std::string& account, int kind) {
        // The list is kept in a local variable because `found` points into it. An account without
        // such a card gives 0.
        const std::list<Card> cards = m_server.player(account).cards;
        const auto found = std::ranges::find(cards, kind, &Card::kind);
        return found == cards.end() ? 0 : found->id;
    }

    /// The veteran offers a card. Gives the deal's id.
    int offer(int kind, const char* cards, const char* props) {
        // Cards are asked for by kind, props as prop and count: "6_2;6_3" asks for prop 6 twice, 2
        // + 3 = 5 in all. The log lists the newest deal first, so its first entry is this offer.
        ok("tradeService", "trade", {m_veteran, cardOf("veteran", kind), cards, props});
        return ok("tradeService", "getPlayerTradeLog", {m_veteran})["list"][0]["tradeId"];
    }

    const int m_rival = m_server.player("rival").id;
};

TEST_F(Trade, NoCardOrPropIsMadeOrLostHoweverADealEnds) {
    const auto before = everything();
    const int taken = offer(kCaptain, "603", "6_2;6_3");
    const int cancelled = offer(303, "", "7_1");
    const int expired = offer(403, "", "7_1");
    EXPECT_EQ(everything(), before);

    ok("tradeService", "agreeTrade", {m_rival, taken, std::to_string(cardOf("rival", kWarden))});
    ok("tradeService", "cancelTrade", {m_veteran, cancelled});
    // 25 hours end the deal that is still open. The other two were settled before and must keep
    // their own reason.
    m_server.advanceTime(25 * 3600);
    for (const auto& [deal, why] : {std::pair(taken, "taken"), {cancelled, "cancelled"}, {expired, "run out"}}) {
        EXPECT_THAT(refusal("tradeService", "agreeTrade", {m_rival, deal, ""}), HasSubstr(why));
        EXPECT_THAT(refusal("tradeService", "cancelTrade", {m_veteran, deal}), HasSubstr(why));
    }
    EXPECT_EQ(everything(), before);

    // Emptying the warehouses only moves goods into the bags, so the total stays the same.
    for (const int player : {m_veteran, m_rival}) ok("warehouseService", "removeWarehouseAll", {player, 0});
    EXPECT_EQ(everything(), before);
    // The veteran had 5 of prop 6 and received the 5 asked for.
    EXPECT_EQ(m_server.player("veteran").propCount(6), 5 + 5);
    // The card of the expired deal has come back to its owner.
    EXPECT_NE(cardOf("veteran", 403), 0);
}

TEST_F(Trade, WhatBreaksTheRulesChangesNothing) {
    const int deal = offer(kCaptain, "603", "6_2");
    // Asks for 6 of prop 6, more than the rival can pay.
    const int costly = offer(303, "603", "6_6");
    const auto before = everything();
    const int kraken = cardOf("veteran", 403);
    const std::string warden = std::to_string(cardOf("rival", kWarden));
    const std::string othersWarden = std::to_string(cardOf("veteran", kWarden));

    // Each attempt fails for a reason of its own, among them an offer that asks for nothing, a
    // count of 0, a card of another player, a payment of the wrong kind, a veteran accepting his
    // own offer and a rival cancelling it.
    const std::vector<std::pair<const char*, std::vector<Param>>> attempts = {
        {"trade", {m_veteran, kraken, "", ""}},
        {"trade", {m_veteran, kraken, "603;603", "6_1;7_1"}},
        {"trade", {m_veteran, kraken, "101", ""}},
        {"trade", {m_veteran, kraken, "", "6_0"}},
        {"trade", {m_veteran, kraken, "", "35_1"}},
        {"trade", {m_veteran, cardOf("veteran", 201), "603", ""}},
        {"trade", {m_rival, kraken, "603", ""}},
        {"agreeTrade", {m_rival, deal, ""}},
        {"agreeTrade", {m_rival, deal, std::to_string(cardOf("rival", 703))}},
        {"agreeTrade", {m_rival, deal, othersWarden}},
        {"agreeTrade", {m_veteran, deal, othersWarden}},
        {"agreeTrade", {m_rival, costly, warden}},
        {"cancelTrade", {m_rival, deal}},
    };
    for (const auto& [method, params] : attempts) refusal("tradeService", method, params);
    EXPECT_EQ(everything(), before);
    // The same deal goes through once the right card is given, so the refusals neither closed it
    // nor used anything up.
    ok("tradeService", "agreeTrade", {m_rival, deal, warden});
}

}  // namespace
}  // namespace sandbox
