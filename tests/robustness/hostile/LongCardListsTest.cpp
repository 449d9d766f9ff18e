// A server that names ten thousand cards as the player's own at login: the bag keeps no more than it may hold, which is
// far above what any player can own, and the card grid builds no more cells than that and still takes a touch.

#include <nlohmann/json.hpp>

#include "Classes/model/GameData.h"
#include "tests/support/journey/Journey.h"

namespace {

using nlohmann::json;

constexpr int kSent = 10000;
/// Above every id that the sandbox gives, so that no card of the honest bag has the id of a sent one.
constexpr int kFirstId = 100000;

using LongCardLists = Journey;

TEST_F(LongCardLists, TenThousandCardsAtLoginKeepAndBuildNoMoreThanTheBagHolds) {
    const size_t honest = server().player("veteran").cards.size();
    ASSERT_LT(honest * 5, cCardBag::kMostCards) << "the bound is far above an honest bag";
    server().setRewriter([](const std::string& method, const std::string& text) {
        if (method != "getPlayerLoginInfo") return text;
        json reply = json::parse(text);
        json& cards = reply["msg"]["playercard"];
        json first = cards.at(0);
        first["isHero"] = 0;
        for (int id = kFirstId; id < kFirstId + kSent; ++id) {
            first["playerCardId"] = id;
            cards.push_back(first);
        }
        return reply.dump();
    });

    logIn();
    EXPECT_EQ(g_GetCardBag()->GetAllCard().size(), cCardBag::kMostCards);
    EXPECT_NE(g_GetHeroCard(), nullptr);
    EXPECT_NE(g_GetCardBag()->GetCardByID(kFirstId), nullptr) << "the first that were sent are kept";

    tap("roleBtn");
    engine::Widget* grid = waitForWidget("AllCardScrollView");
    settle();
    saveScreen("long-card-bag");
    EXPECT_LE(grid->children().size(), cCardBag::kMostCards);

    // The page takes a touch: a card of the honest bag opens its details.
    tap("card" + std::to_string(g_GetHeroCard()->playerCardId));
    EXPECT_TRUE(sees("cardDetailPagePanel"));
}

}  // namespace
