#pragma once

#include <gmock/gmock.h>

#include "Classes/view/market/MarketLayer.h"
#include "tests/journeys/cards/OwnCards.h"
#include "tests/journeys/goods/GoodsJourney.h"

/// The steps that visits to the market share.
class MarketJourney : public GoodsJourney {
protected:
    // Card kinds
    static constexpr int kOwl = 303;
    static constexpr int kKraken = 403;
    static constexpr int kCaptain = 503;
    static constexpr int kWarden = 603;
    static constexpr int kCrocodile = 703;

    // The first deals of content/market/world/market.yaml
    static constexpr int kOwlForBread = 1;
    static constexpr int kCrocodileForKrakenAndTea = 2;
    static constexpr int kCaptainForTwoWardens = 3;
    static constexpr int kOwlForBreadTwice = 4;
    /// The id of the first deal that a player makes.
    static constexpr int kNewDeal = 17;

    static std::string part(const std::string& name, int id) { return name + "_" + std::to_string(id); }
    static std::string buttonOf(int id) { return part("textButton", id); }
    static size_t openPages() { return screen::find<MarketLayer>()->children().size(); }

    void enterMarket(const std::string& account = "veteran") {
        logIn(account);
        tap("tradeBtn");
    }

    /// Taps a cell of the topmost page.
    void choose(int cell) { tap(part("cellPanel", cell)); }

    void startOffer(int kind) {
        tap("proposedDeal");
        tap(cellOf(ownCard(kind)));
        tap("confirmBtn");
    }

    void searchName(const std::string& name) {
        typeInto("tfName", name);
        tap("findBtn");
    }

    void wantByName(int slot, const std::string& name, int kind) {
        choose(slot);
        choose(0);
        choose(2);
        searchName(name);
        tap(buttonOf(kind));
        tap("confirmBtn");
    }

    /// Leaves the count panel open.
    void startWantingProp(int slot, int prop) {
        choose(slot);
        choose(1);
        tap(buttonOf(prop));
    }

    /// From a list of deals, past the card's details.
    void openDeal(int tradeId) {
        tap(buttonOf(tradeId));
        tap("confirmBtn");
    }

    void confirmDeal() {
        tap("confirmDealBtn");
        tap("confirmBtnA");
    }

    /// From the market's front page.
    void collectFromWarehouse() {
        tap("homeBtn");
        tap("warehouseBtn");
        tap("getAllBtn");
    }

    /// The id of an account's first card of a kind, as the server has it; 0 for none.
    int cardOf(const std::string& account, int kind) {
        for (const sandbox::Card& card : server().player(account).cards) {
            if (card.kind == kind) return card.id;
        }
        return 0;
    }

    /// Runs a command of the trade service as another player's client would.
    void tradeAs(const std::string& account, const std::string& method, std::vector<sandbox::Param> params) {
        params.insert(params.begin(), server().player(account).id);
        const std::string reply = server().call("tradeService", method, std::move(params));
        ASSERT_EQ(JsonDocument::parse(reply).root()["errorCode"].integer(-1), 0) << reply;
    }
};
