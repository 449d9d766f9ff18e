/*
 * Lights points on the destiny board and compares the labels with the requests sent and with the
 * sandbox player. Each test logs in and opens the board from the hub through the "more" button, so
 * a test that has left the board can simply open it again. The last test skips the server and
 * hands boards built from JSON straight to the layer.
 */
#include "Classes/model/Destiny.h"
#include "Classes/model/GameData.h"
#include "Classes/view/summon/DestinyLayer.h"
#include "tests/support/journey/Journey.h"

namespace {

class DestinyBoard : public Journey {
protected:
    void open() {
        tap("moreBtn");
        tap("gestinyBtn");
    }

    static std::string point(int number) { return "fate_point_" + std::to_string(number) + "_image"; }
};

TEST_F(DestinyBoard, PointsAreLitInTurnAndTheEighthOpensTheNextType) {
    logIn();
    open();
    waitForText(" Health:+10 Speed:+5");
    EXPECT_EQ(textOf("need_point_Label_num"), "20");
    EXPECT_TRUE(sees("need_point_ImageView_icon"));
    EXPECT_EQ(textOf("everytime_reward_num_Label"), "----");
    // The second point is not the next in turn, so the tap must stay without a request.
    tap(point(2));
    EXPECT_TRUE(server().requests("lightsPlayerDestiny").empty());

    for (int number = 1; number <= 7; ++number) tap(point(number));
    wait(2.5f);
    // The first seven points cost destiny points, the eighth costs gold. The second type stays
    // closed until that one is lit too.
    EXPECT_EQ(textOf("need_point_Label_gold"), "5000");
    EXPECT_FALSE(sees("opened_fate_type_2"));
    saveScreen("destiny");
    tap(point(8));
    EXPECT_TRUE(sees("opened_fate_type_2"));
    tap(point(1));
    // Ids run on from type to type: after the eight points of the first type, point 1 of the
    // second has the id 8 + 1 = 9.
    EXPECT_EQ(lastRequest("lightsPlayerDestiny").back(), "9");

    const sandbox::Player player = server().player("veteran");
    EXPECT_EQ(textOf("all_fate_hp_num_Label"), "+100");
    EXPECT_EQ(player.destiny.hp, 100);
    EXPECT_EQ(textOf("player_fate_num"), std::to_string(player.gold));
    EXPECT_EQ(textOf("player_money_num"), std::to_string(player.destinyPoints));

    tap("homeButton");
    // Emptied while the board is closed. Opened again, it must show the second type with its first
    // point still lit, and then refuse the next point for want of destiny.
    server().arrange("veteran", [](sandbox::Player& poor) { poor.destinyPoints = 0; });
    open();
    wait(1);
    // A lit point no longer shows this picture. The refused second point below keeps it.
    EXPECT_FALSE(sees(point(1)));
    saveScreen("destiny-second-type");
    tap(point(2));
    waitForText("You need more destiny");
    EXPECT_TRUE(sees(point(2)));
}

TEST_F(DestinyBoard, TheHubsPowerFollowsALitPoint) {
    logIn();
    settle();
    const int veteran = server().player("veteran").id;
    // Asks the server anew at each call, so the same lambda gives the power before and after the
    // point is lit.
    const auto serverPower = [&] {
        return JsonDocument::parse(server().call("playerService", "getPlayerPower", {veteran}))["msg"].id();
    };
    EXPECT_EQ(textOf("fightnumLabelAtlas"), std::to_string(serverPower()));
    const uint32_t before = serverPower();
    open();
    waitForText(" Health:+10 Speed:+5");
    tap(point(1));
    settle();
    // Had the power not changed, a hub label that was never refreshed would pass the last check.
    ASSERT_NE(serverPower(), before);
    tap("homeButton");
    settle();
    EXPECT_EQ(textOf("fightnumLabelAtlas"), std::to_string(serverPower()));
}

TEST_F(DestinyBoard, TheGoldShownFollowsAPresentThatArrivesWhileThePageIsOpen) {
    server().arrange("veteran", [](sandbox::Player& player) { player.gold = 1000; });
    logIn();
    open();
    waitFor([&] { return textOf("player_fate_num") == "1000"; }, "the board");
    receiveGoldPresent(500);
    EXPECT_EQ(textOf("player_fate_num"), "1500");
}

TEST_F(DestinyBoard, StrayIdsAndMissingTypesAreIgnored) {
    logIn();
    open();
    const auto showBoard = [&](const char* json) {
        PlayerDestiny board(JsonDocument::parse(json).root());
        waitForNode<DestinyLayer>()->DestinyInit(board);
    };
    // Type 1 starts after id 0, so ids 0 and 9 lie outside its points 1 to 8, and only id 1
    // counts. The second field of its "des", 7, is what the label shows as attack.
    showBoard(R"({"info": {"type": 1, "typeStart": {"1": 0}, "1": [
        {"id": 0, "status": 1}, {"id": 9, "status": 1}, {"id": 1, "status": 0, "des": "0:7:0:0:0:0:0:300"}]}})");
    EXPECT_TRUE(seesText(" Attack:+7"));
    EXPECT_TRUE(sees("need_point_Label_icon_gold"));

    // With no type at all the board shows the seventh type as opened and has no price panel.
    showBoard("{}");
    EXPECT_TRUE(sees("opened_fate_type_7"));
    EXPECT_FALSE(sees("need_point_Panel_2"));
}

}  // namespace
