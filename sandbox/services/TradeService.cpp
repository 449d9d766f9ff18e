// The market. It holds an offered card until its deal ends, and pays everyone out through the warehouse.

#include "sandbox/Service.h"

#include <cctype>

namespace sandbox {
namespace {

// Counts card kinds and item entries together: two cards and one item fill a deal, whatever the
// number asked of that item.
constexpr std::size_t kMostWanted = 3;
constexpr int kMostOfOneProp = 9999;
// Being 64 bits wide, it makes the products of hours and seconds 64 bits wide too.
constexpr std::int64_t kHour = 3600;

struct WantedProp {
    int id = 0;
    int count = 0;
};
SANDBOX_RECORD(WantedProp, id, count)

struct Deal {
    /// Numbered as the client's "status".
    enum class Status { Open, Done, Cancelled, Expired };

    int id = 0;
    int seller = 0;
    /// Once the deal has ended, only a likeness of the card.
    Card card;
    // The order counts, since agreeTrade compares this list with the kinds given, position by
    // position. A kind listed twice asks for two cards.
    std::vector<int> wantedKinds;
    std::vector<WantedProp> wantedProps;
    Status status = Status::Open;
    std::int64_t created = 0;
    /// When it will end, or did.
    std::int64_t finish = 0;

    // Looks at the status alone. A deal whose time has run out stays open in this sense until
    // expireDeals reaches it, so code that must not accept a late deal also has to compare finish.
    bool isOpen() const { return status == Status::Open; }
};
SANDBOX_RECORD(Deal, id, seller, card, wantedKinds, wantedProps, status, created, finish)

struct FirstDeal {
    int kind = 0;
    int level = 1;
    int star = 1;
    std::vector<int> cards;
    std::vector<WantedProp> props;
    int hoursAgo = 0;
    bool done = false;
};
SANDBOX_RECORD(FirstDeal, kind, level, star, cards, props, hoursAgo, done)

struct Market {
    // How long a player's deal runs.
    int hours = 0;
    // The same for the seeded deals, counted from their backdated creation.
    int firstDealHours = 0;
    std::vector<FirstDeal> firstDeals;
};
SANDBOX_RECORD(Market, hours, firstDealHours, firstDeals)

const Market& market(const Game& game) {
    return game.world().read<Market>("market");
}

// Judges the kind by a sample of it. The actual card that changes hands is tested separately, in
// takeForTrade.
bool isTradableKind(const World& world, int kind) {
    return isTradable(world, sampleCard(world, kind));
}

Json describeKind(const CardKind& kind) {
    return {{"cardId", kind.id}, {"qualityId", kind.quality}, {"icon", kind.id}, {"name", kind.name}};
}

Json describeDeal(const World& world, const Deal& deal) {
    Json items{{"main", describe(world, deal.card)}, {"cardIds", Json::array()}, {"treasureIds", Json::array()}};
    for (const int kind : deal.wantedKinds) items["cardIds"].push_back(describeKind(world.card(kind)));
    for (const WantedProp& prop : deal.wantedProps)
        items["treasureIds"].push_back({{"id", prop.id}, {"icon", prop.id}, {"num", prop.count}});
    // The wanted things and the offered card go out as JSON printed into the text field des, not
    // as nested objects.
    return {{"tradeId", deal.id},
            {"status", deal.status},
            {"createTime", deal.created},
            {"finishTime", deal.finish},
            {"des", print(items)}};
}

/// Ends a deal, and leaves its card in a player's warehouse.
void close(Game& game, Deal& deal, Deal::Status status, Player& receiver, const std::string& note) {
    // Leaving Open is what keeps a card from being handed out twice: openDeal and expireDeals both
    // pass over a deal that has ended. The card itself stays in the record, for the logs to show.
    deal.status = status;
    // A deal taken or cancelled early gets the present time, while an expired one keeps the moment
    // at which it ran out, even if that is noticed hours later.
    deal.finish = std::min(deal.finish, game.now());
    deposit(game, receiver, deal.card, Shelf::General, note);
}

void expireDeals(Game& game) {
    for (Deal* deal : game.all<Deal>()) {
        // Strictly less, to match openDeal, which still accepts a deal in the very second of its
        // finish.
        if (deal->isOpen() && deal->finish < game.now())
            close(game, *deal, Deal::Status::Expired, game.player(deal->seller), "Your deal ran out");
    }
}

Deal& openDeal(Game& game, int id) {
    Deal* deal = game.find<Deal>(id);
    require(deal != nullptr, "There is no such deal.");
    // Tested one by one so that the refusal can name the reason. The last test covers deals marked
    // as expired as well as late ones that expireDeals has not reached yet.
    require(deal->status != Deal::Status::Done, "That deal has already been taken.");
    require(deal->status != Deal::Status::Cancelled, "That deal has been cancelled.");
    require(deal->isOpen() && deal->finish >= game.now(), "That deal has run out.");
    return *deal;
}

Deal& addDeal(Game& game, Deal deal) {
    // The id is set before storing, because it is also the key under which find looks the deal up.
    // The returned reference is to the stored deal and not to the parameter.
    deal.id = game.nextId("deal");
    return game.state<Deal>(deal.id) = deal;
}

Card takeForTrade(Game& game, Player& player, int cardId) {
    // The card leaves the player here, so the caller has to pass it on: trade puts it into the
    // deal, agreeTrade into the seller's warehouse.
    Card card = player.takeCard(cardId);
    require(isTradable(game.world(), card), "That card cannot be traded.");
    return card;
}

std::vector<WantedProp> wantedPropsIn(const World& world, const std::string& text) {
    const std::vector<int> numbers = numbersIn(text);
    // The numbers are read in pairs of item and count: 7, 2, 26, 3 asks for two of item 7 and
    // three of item 26. An odd number leaves an item without its count. An empty list is fine
    // here, as a deal may ask for cards alone.
    require(numbers.size() % 2 == 0, "Say how many of each item you want.");
    std::vector<WantedProp> props;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        const WantedProp prop{numbers[i], numbers[i + 1]};
        require(world.prop(prop.id).trade, "That item cannot be traded.");
        require(prop.count >= 1 && prop.count <= kMostOfOneProp, "You cannot ask for that many.");
        props.push_back(prop);
    }
    return props;
}

void trade(Game& game, Player& seller, int cardId, std::string cardsText, std::string propsText) {
    const Deal& deal = addDeal(game, {.seller = seller.id,
                                      .card = takeForTrade(game, seller, cardId),
                                      .wantedKinds = numbersIn(cardsText),
                                      .wantedProps = wantedPropsIn(game.world(), propsText),
                                      .created = game.now(),
                                      .finish = game.now() + market(game).hours * kHour});
    const std::size_t wanted = deal.wantedKinds.size() + deal.wantedProps.size();
    require(wanted >= 1 && wanted <= kMostWanted, "Ask for one to three things.");
    for (const int kind : deal.wantedKinds) require(isTradableKind(game.world(), kind), "That card cannot be traded.");
}

void agreeTrade(Game& game, Player& buyer, int dealId, std::string givenText) {
    Deal& deal = openDeal(game, dealId);
    // Selling to oneself would only move the card through the warehouse, yet enter the log of
    // completed deals.
    require(deal.seller != buyer.id, "That is your own deal.");
    Player& seller = game.player(deal.seller);
    const std::string note = "Traded with " + buyer.name;

    std::vector<int> givenKinds;
    for (const int cardId : numbersIn(givenText)) {
        const Card given = takeForTrade(game, buyer, cardId);
        givenKinds.push_back(given.kind);
        deposit(game, seller, given, Shelf::General, note);
    }
    // Compares number, kinds and order. If the deal asks for kinds 602 and 802, giving 802 first
    // is refused, as is one card too many.
    require(givenKinds == deal.wantedKinds, "Those are not the cards that this deal asks for.");
    for (const WantedProp& prop : deal.wantedProps) {
        buyer.spendProp(prop.id, prop.count);
        deposit(game, seller, {.props = {{prop.id, prop.count}}}, Shelf::General, note);
    }
    // Comes last, so that the offered card is released only after all that was asked for has been
    // handed over. Each side's note names the other.
    close(game, deal, Deal::Status::Done, buyer, "Traded with " + seller.name);
}

void cancelTrade(Game& game, Player& seller, int dealId) {
    // Because openDeal comes first, a deal that has run out cannot be cancelled; its card returns
    // through expireDeals instead.
    Deal& deal = openDeal(game, dealId);
    require(deal.seller == seller.id, "That is not your deal.");
    close(game, deal, Deal::Status::Cancelled, seller, "Your deal was cancelled");
}

/// The newest first.
Json listDeals(Game& game, const std::function<bool(const Deal&)>& matches) {
    // Comes before the deals are read, so that none is listed as open after its time.
    expireDeals(game);
    std::vector<Deal*> deals = game.all<Deal>();
    // The id decides between deals of the same second. It would not do on its own, because seeded
    // deals are created with a time in the past.
    std::ranges::sort(deals, std::greater(), [](const Deal* deal) { return std::pair(deal->created, deal->id); });
    Json list = Json::array();
    for (const Deal* deal : deals)
        if (matches(*deal)) list.push_back(describeDeal(game.world(), *deal));
    return {{"list", list}};
}

Json listOffersTo(Game& game, const Player& player, const std::function<bool(const Deal&)>& matches) {
    // Leaves out the player's own deals, which agreeTrade would refuse. Capturing by reference is
    // fine, since listDeals calls the test before it returns.
    return listDeals(game,
                     [&](const Deal& deal) { return deal.isOpen() && deal.seller != player.id && matches(deal); });
}

Json getPlayerTradeLog(Game& game, Player& player) {
    // Shows deals of every status, unlike the offers to other players.
    return listDeals(game, [&](const Deal& deal) { return deal.seller == player.id; });
}

Json getAllTradeLog(Game& game, int kind) {
    return listDeals(game,
                     [&](const Deal& deal) { return deal.status == Deal::Status::Done && deal.card.kind == kind; });
}

Json getTradeListByCardId(Game& game, int offeredKind, Player& player) {
    return listOffersTo(game, player, [&](const Deal& deal) { return deal.card.kind == offeredKind; });
}

Json getTradeListByCardIds(Game& game, int wantedKind, Player& player) {
    return listOffersTo(game, player,
                        [&](const Deal& deal) { return std::ranges::count(deal.wantedKinds, wantedKind) > 0; });
}

Json getTradeListByStarQualityId(Game& game, int star, int quality, Player& player) {
    return listOffersTo(game, player, [&](const Deal& deal) {
        // The star is that of the offered card itself, while the quality belongs to its kind.
        return deal.card.star == star && game.world().card(deal.card.kind).quality == quality;
    });
}

Json listKinds(const World& world, const std::function<bool(const CardKind&)>& matches) {
    Json list = Json::array();
    for (const CardKind& kind : world.cards())
        if (isTradableKind(world, kind.id) && matches(kind)) list.push_back(describeKind(kind));
    return {{"cardIds", list}};
}

/// The kinds whose cards can have that many stars.
Json getCardListByStarQ(Game& game, int quality, int star) {
    return listKinds(game.world(), [&](const CardKind& kind) {
        // A kind that starts at 2 stars and can reach 5 matches 2, 3, 4 and 5.
        return kind.quality == quality && kind.star <= star && star <= kind.maxStar;
    });
}

std::string lowered(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of non-English letters can have where char is signed.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

Json getCardListByName(Game& game, std::string part) {
    // An empty part is found in every name, so it lists all tradable kinds.
    return listKinds(game.world(),
                     [&](const CardKind& kind) { return lowered(kind.name).find(lowered(part)) != std::string::npos; });
}

/// The townsfolk take turns as sellers.
void seed(Game& game) {
    const std::vector<Player*> sellers = townsfolk(game);
    std::size_t turn = 0;
    for (const FirstDeal& first : market(game).firstDeals) {
        Card card = makeCard(game, first.kind, first.level);
        card.star = first.star;
        const std::int64_t created = game.now() - first.hoursAgo * kHour;
        // With three sellers, the fourth deal goes to the first again. There must be at least one,
        // or the remainder would divide by zero. A deal created 10 hours ago with firstDealHours
        // of 72 has 62 hours left, while a finished one ends at the moment of its creation.
        addDeal(game, {.seller = sellers.at(turn++ % sellers.size())->id,
                       .card = card,
                       .wantedKinds = first.cards,
                       .wantedProps = first.props,
                       .status = first.done ? Deal::Status::Done : Deal::Status::Open,
                       .created = created,
                       .finish = first.done ? created : created + market(game).firstDealHours * kHour});
    }
}

}  // namespace

void registerTradeService(Registry& registry) {
    registry.command("tradeService", "trade", trade);
    registry.command("tradeService", "agreeTrade", agreeTrade);
    registry.command("tradeService", "cancelTrade", cancelTrade);
    registry.command("tradeService", "getPlayerTradeLog", getPlayerTradeLog);
    registry.command("tradeService", "getAllTradeLog", getAllTradeLog);
    registry.command("tradeService", "getTradeListByCardId", getTradeListByCardId);
    registry.command("tradeService", "getTradeListByCardIds", getTradeListByCardIds);
    registry.command("tradeService", "getTradeListByStarQualityId", getTradeListByStarQualityId);
    registry.command("cardService", "getCardListByStarQ", getCardListByStarQ);
    registry.command("cardService", "getCardListByName", getCardListByName);
    // So that a card comes back even if nobody visits the market again.
    registry.on(Registry::Event::Heartbeat, [](Game& game, Player&) { expireDeals(game); });
    registry.seed("market", seed);
}

}  // namespace sandbox
