/*
 * Sends gifts to a friend through the gift page, whose three slots take props, gold or cards, and
 * checks the sums on both sides. openGiftPage() comes first; choose() then opens a slot's chooser,
 * a tap on one of offers() or on the gold button picks what to give, and enterAmount() sets how
 * much, which cards do not need. An amount is held against what the other slots leave, and after
 * sending, the client's data has to equal the server's.
 */
#include "Classes/logic/social/cGiftLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/view/social/cGiftChooseNode.h"
#include "tavixsupport/ui/control/KxControlButtonEx.h"
#include "tests/journeys/social/SocialJourney.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

using sandbox::Parcel;
using testing::IsEmpty;

constexpr int kBread = 6;
constexpr char kProps[] = "Category_First_Panel";
constexpr char kGold[] = "Category_Second_Panel";
constexpr char kCards[] = "Category_ThirdGift_Panel";

class Gifts : public SocialJourney {
protected:
    // The friendship is made before login, so that the list holds the rival and the rival's page
    // offers SendGift.
    void openGiftPage() {
        befriend("veteran", "rival");
        logIn();
        openFromMenu("friendBtn");
        tapInCell("leftTextButton", "rival");
        tap("PersonalInfo_SendGift_TextBtn");
    }
    // Slots lie 172 apart from the top down: y is 632 for slot 0, 460 for slot 1 and 288 for slot
    // 2.
    void tapSlot(int slot) { tap(ContentPoint{320, 632 - 172 * static_cast<float>(slot)}); }
    void choose(int slot, const char* category) {
        tapSlot(slot);
        tap(category);
    }
    /// The chooser's buttons, which are tagged with what they offer.
    static std::vector<engine::Node*> offers() {
        auto nodes = screen::nodes();
        const engine::Node* chooser = screen::find<cGiftChooseNode>();
        // Keeps just the buttons inside the open chooser. The pointers belong to the live screen,
        // so tests call this again after a change.
        std::erase_if(nodes, [=](engine::Node* node) {
            return !dynamic_cast<KxControlButtonEx*>(node) || !node->isDescendantOf(chooser);
        });
        return nodes;
    }
    void enterAmount(const std::string& amount) {
        typeInto("Quantity_Middle_Num_TextField", amount);
        tap("Quantity_Buttom_B_TextButton");
    }
    static const strGiftData& slot(int index) { return *cGiftLogic::GetInstance()->GetSelGift(index); }
};

TEST_F(Gifts, APropGoldAndACardLeaveThePlayerAndReachTheFriend) {
    openGiftPage();
    // A copy, as the figures from before the gift are needed after the server has changed them.
    const sandbox::Player before = server().player("veteran");
    const std::size_t parcelsBefore = server().player("rival").warehouse.size();
    saveScreen("gift-empty");

    tapSlot(0);
    saveScreen("gift-category");
    tap(kProps);
    saveScreen("gift-props");
    ASSERT_EQ(offers().at(0)->tag(), kBread);
    tap(offers().at(0));
    saveScreen("gift-quantity");
    enterAmount("2");

    choose(1, kGold);
    saveScreen("gift-gold");
    tap("MoneyChoose_Choose_TextButton");
    enterAmount("1500");

    choose(2, kCards);
    saveScreen("gift-cards");
    const int cardId = offers().at(0)->tag();
    tap(offers().at(0));
    saveScreen("gift-filled");
    int announced = 0;
    // Registered just before sending, so changes made while filling the slots are not counted.
    g_Listen(NotificationId::CurrencyChanged, [&] { ++announced; });
    const std::size_t since = server().requests().size();
    tap("Gift_Bottom_TextButton");
    waitForText("Your gift is on its way to Rival.");
    settle();
    EXPECT_EQ(announced, 1) << "one reply, one announcement";
    EXPECT_EQ(std::ranges::count_if(server().requestsAfter(since),
                                    [](const auto& request) { return request.method == "getPlayerWareHouseCount"; }),
              1);
    // Each slot adds category, id and number: two of prop 6 give "0:6:2;", and a card goes with
    // the number 1.
    EXPECT_EQ(lastRequest("sendGift").back(), "0:6:2;1:24:1500;2:" + std::to_string(cardId) + ":1;");

    const sandbox::Player after = server().player("veteran");
    EXPECT_EQ(after.gold, before.gold - 1500);
    EXPECT_EQ(after.propCount(kBread), before.propCount(kBread) - 2);
    EXPECT_FALSE(after.findCard(cardId));
    EXPECT_EQ(g_GetPlayerData()->gold, after.gold);
    EXPECT_EQ(g_GetBackpack()->countOf(kBread), after.propCount(kBread));
    EXPECT_FALSE(g_GetCardBag()->GetCardByID(cardId));

    const std::vector<Parcel> parcels = server().player("rival").warehouse;
    // The gift adds one parcel per slot, in slot order, behind those already there.
    ASSERT_EQ(parcels.size(), parcelsBefore + 3);
    EXPECT_EQ(parcels[parcelsBefore].count, 2);
    EXPECT_EQ(parcels[parcelsBefore + 1].count, 1500);
    EXPECT_EQ(parcels[parcelsBefore + 2].card.id, cardId);
}

TEST_F(Gifts, NoSlotTakesMoreThanTheOthersLeave) {
    server().arrange("veteran", [](sandbox::Player& player) {
        player.props = {{kBread, 150}};
        player.gold = 200'000'000;
    });
    openGiftPage();
    choose(0, kProps);
    // 100 is refused although 150 are owned, while 99 passes below.
    for (const char* refused : {"100", "0", ""}) {
        tap(offers().at(0));
        enterAmount(refused);
        EXPECT_TRUE(slot(0).isEmpty()) << refused;
    }
    waitForText("You cannot give that amount.");
    tap(offers().at(0));
    enterAmount("99");

    choose(1, kProps);
    tap(offers().at(0));
    // Slot 0 holds 99 of the 150, so 51 are left: 52 fails, 51 fits, and the third slot finds
    // nothing to offer.
    enterAmount("52");
    EXPECT_TRUE(slot(1).isEmpty());
    tap(offers().at(0));
    enterAmount("51");
    EXPECT_EQ(slot(1).num, 51);
    choose(2, kProps);
    waitForText("You have no items to give.");
    tap("GiftChoose_TOP_Button");

    choose(2, kGold);
    tap("MoneyChoose_Choose_TextButton");
    // Half of the gold owned, so it is a limit on the amount and not a lack of gold that refuses
    // it.
    enterAmount("100000000");
    EXPECT_TRUE(slot(2).isEmpty());
    tap("GiftChoose_TOP_Button");

    choose(0, kCards);
    const std::size_t cards = offers().size();
    tap(offers().at(0));
    choose(1, kCards);
    EXPECT_EQ(offers().size(), cards - 1);
    tap("GiftChoose_TOP_Button");
    choose(0, kCards);
    EXPECT_EQ(offers().size(), cards) << "the slot being chosen does not count";
}

TEST_F(Gifts, NothingIsLostWhenTheSlotsAreEmptyOrTheServerRefuses) {
    openGiftPage();
    EXPECT_EQ(textOf("Gift_FriendInfo_Name_Label"), "Rival");
    tap("Gift_Bottom_TextButton");
    EXPECT_THAT(server().requests("sendGift"), IsEmpty());
    EXPECT_FALSE(cGiftLogic::GetInstance()->ReadySendGift(/*a stranger*/ 1));

    tap("PersonalInfo_SendGift_TextBtn");
    choose(0, kGold);
    tap("MoneyChoose_Choose_TextButton");
    enterAmount("10");
    // Ends the friendship on the server while the client has not heard of it, so the refusal comes
    // from the server. Gold must stay and the slot must be emptied.
    call("friendsService", "removeFriends", {idOf("rival"), idOf("veteran")});
    tap("Gift_Bottom_TextButton");
    waitForText("Gifts can only go to friends.");
    EXPECT_EQ(g_GetPlayerData()->gold, server().player("veteran").gold);
    EXPECT_TRUE(slot(0).isEmpty());
}

}  // namespace
