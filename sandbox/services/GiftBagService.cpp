// The gift bags: lists of presents, with those marked that the player has had.

#include "sandbox/Service.h"
#include "sandbox/core/Days.h"
#include "sandbox/services/Milestones.h"

namespace sandbox {
namespace {

/// Numbered as the client's bag types.
enum class Bag {
    Opening = 1,
    Daily = 5,
    Festival = 7,
    Level = 8,
    FirstPayment = 10,
    Spending = 11,
    MysteryShop = 20,
};

/// Mirrors content/giftbag/world/giftbags.yaml.
struct GiftBags {
    int seasonDays = 1;
    std::map<int, Reward> opening;
    std::map<int, Reward> festival;
};
SANDBOX_RECORD(GiftBags, seasonDays, opening, festival)

/// The days on which a player has come, and up to which of them a bag has been handed out.
struct Attendance {
    int days = 0;
    int given = 0;
};
SANDBOX_RECORD(Attendance, days, given)

struct BagAttendance {
    int lastDay = 0;
    Attendance ever;
    Attendance season;
};
SANDBOX_RECORD(BagAttendance, lastDay, ever, season)

const GiftBags& bags(const Game& game) {
    return game.world().read<GiftBags>("giftbags");
}

int firstDayOfSeason(const Game& game) {
    return game.today() - game.today() % bags(game).seasonDays;
}

void countToday(Game& game, Player& player) {
    auto& attendance = game.state<BagAttendance>(player);
    if (attendance.lastDay >= game.today()) return;
    if (attendance.lastDay < firstDayOfSeason(game)) attendance.season = {};
    attendance.lastDay = game.today();
    ++attendance.ever.days;
    ++attendance.season.days;
}

/// These bags have no button to collect them: looking into one sends what is due to the warehouse.
std::vector<Milestone> handOut(Game& game, Player& player, const std::map<int, Reward>& gifts, Attendance& attendance,
                               const std::string& note) {
    std::vector<Milestone> list;
    for (const auto& [day, gift] : gifts) {
        if (day > attendance.given && day <= attendance.days) deposit(game, player, gift, Shelf::General, note);
        list.push_back({day, gift, day <= attendance.days});
    }
    attendance.given = attendance.days;
    return list;
}

Json describeGoods(const World& world, const Reward& reward) {
    constexpr int kPropGood = 1;
    constexpr int kCardGood = 2;
    Json goods = Json::array();
    for (const RewardItem& item : itemsOf(world, reward)) {
        const bool isCard = item.kind == RewardItem::Kind::Card || item.kind == RewardItem::Kind::Piece;
        // A bag shows no count on a card's picture.
        const std::string name =
            item.kind == RewardItem::Kind::Piece ? std::to_string(item.count) + " Pieces" : item.name;
        goods.push_back(
            {{"type", isCard ? kCardGood : kPropGood}, {"icon", item.icon}, {"num", item.count}, {"name", name}});
    }
    return goods;
}

/// An entry's text is its mark, between `before` and `after`.
Json describeBag(const Game& game, const std::vector<Milestone>& milestones, const std::string& before,
                 const std::string& after = {}) {
    Json entries = Json::array();
    for (const Milestone& milestone : milestones)
        entries.push_back({{"des", before + std::to_string(milestone.mark) + after},
                           {"status", milestone.given ? 1 : 0},
                           {"info", describeGoods(game.world(), milestone.reward)}});
    const int first = firstDayOfSeason(game);
    return {{"startTime", startOfDay(first)}, {"endTime", startOfDay(first + bags(game).seasonDays)}, {"all", entries}};
}

Json getGiftMsg(Game& game, Player& player, int type) {
    countToday(game, player);
    auto& came = game.state<BagAttendance>(player);
    switch (static_cast<Bag>(type)) {
        case Bag::Level: return describeBag(game, levelPresents(game, player), "Reach level ");
        case Bag::Daily: return describeBag(game, dailyPresents(game, player), "Day ");
        case Bag::Spending: return describeBag(game, spendingPresents(game, player), "Spend ", " gems");
        case Bag::FirstPayment: return describeBag(game, {firstPaymentPresent(game, player)}, "Recharge no. ");
        case Bag::Opening:
            return describeBag(game, handOut(game, player, bags(game).opening, came.ever, "Opening gift"), "Day ",
                               " in Velmora");
        case Bag::Festival:
            return describeBag(game, handOut(game, player, bags(game).festival, came.season, "Festival gift"),
                               "Festival visit ");
        default: refuse("There is no such gift bag.");
    }
}

Json hasGiftMsg(Game&, Player&) {
    Json types;
    for (const Bag bag : {Bag::FirstPayment, Bag::Spending, Bag::Daily, Bag::Festival, Bag::MysteryShop})
        types.push_back({{"type", bag}});
    return types;
}

}  // namespace

void registerGiftBagService(Registry& registry) {
    registry.command("playerRewadMsgService", "hasGiftMsg", hasGiftMsg);
    registry.command("playerRewadMsgService", "getGiftMsg", getGiftMsg);
    registry.on(Registry::Event::LoggedIn, countToday);
}

}  // namespace sandbox
