// Choosing where to go, and downloading what it takes to get there.

#include "Classes/logic/map/MapTables.h"
#include "Classes/view/scene/cMainScene.h"
#include "common/table/iTableManager.h"
#include "tests/journeys/map/MapJourney.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

// The digits are read as hexadecimal: this scene is 20101 in its file name, just as 0x10201 has
// the table key 10201.
constexpr int kSnowLine = 0x20101;
constexpr char kSnowLineGround[] = "content/map/ground/20101.tmx";

using Selection = MapJourney;

TEST_F(Selection, OffersWhatIsUnlocked) {
    arrangeTraveller(0x10202);
    logIn("ann");
    tap("adventureBtn");
    waitForText("The beasts of the meadow");
    wait(1);
    saveScreen("map_selection");
    EXPECT_FALSE(seesText("First Steps"));
    EXPECT_FALSE(screen::widgets("icon_Panel").back()->isTouchEnabled());
    EXPECT_FALSE(screen::widgets("sel_Button").back()->isTouchEnabled());
    EXPECT_TRUE(seesText("600"));

    // The last entry was locked, but the first can be chosen, and the number on the screen changes
    // from 600 to 500 with it.
    tap(screen::widgets("sel_Button").front());
    EXPECT_TRUE(seesText("500"));
    tap("world_button");
    EXPECT_FALSE(screen::widget("sel_Button")->isTouchEnabled());
    EXPECT_FALSE(seesText("Festival Isle"));
    tap("WorldMap_BackButton");
    tap("back_Button");
    waitForNode<cMainScene>();
}

TEST_F(Selection, ALongListOfRewardsScrolls) {
    logIn("veteran");
    tap("adventureBtn");
    waitForWidget("normal_reward/left_ImageView");
    EXPECT_FALSE(sees("normal_reward/right_ImageView"));
    EXPECT_FALSE(sees("first_reward/left_ImageView"));
    saveScreen("map_selection_rewards");
    // Dragging 230 to the left brings the reward beyond the right edge into view.
    drag(ContentPoint{590, 66}, ContentPoint{360, 66});
    wait(2);
    EXPECT_TRUE(sees("normal_reward/right_ImageView"));
}

TEST_F(Selection, DownloadsASectionWhenItIsFirstNeeded) {
    arrangeTraveller(kSnowLine);
    logIn("ann");
    // The scene is unlocked for the account, yet its table row is missing until the section has
    // been downloaded.
    EXPECT_FALSE(MapSceneRow::find(kSnowLine));
    tap("adventureBtn");
    waitForText("The only road north");
    tap("world_button");
    EXPECT_EQ(textOf("section_name_Label"), "Frostreach");
    tap("sel_Button");
    saveScreen("map_world");
    tap("enter_Button");
    EXPECT_EQ(textOf("raid_name"), "Greenvale");
    tap("world_button");
    tap("sel_Button");
    tap("enter_Button");

    // Looking through the sections must not fetch the ground. It is asked for only once the
    // journey sets out.
    EXPECT_THAT(server().requests(kSnowLineGround), testing::IsEmpty());
    tap("enter_Button");
    tap("adventure");
    waitForGround();
    saveScreen("map_snow");
    EXPECT_THAT(server().requests(kSnowLineGround), testing::Not(testing::IsEmpty()));
    walk();
    EXPECT_TRUE(seesText("Old Hermit"));
}

TEST_F(Selection, AFailedDownloadReturnsToTheHubAndCanBeTriedAgain) {
    arrangeTraveller(kSnowLine);
    logIn("ann");
    // The fault lasts until it is cleared, so repeated tries by the client cannot hide the failure
    // that leads back to the hub.
    server().inject({sandbox::Fault::Kind::Answer500, kSnowLineGround, sandbox::Fault::kUntilCleared});
    tap("adventureBtn");
    tap("enter_Button");
    tap("adventure");
    waitForNode<cMainScene>();
    server().clearFaults();
    // The same route is taken again after the fault is lifted, which shows that the failed
    // download left nothing behind that blocks a second one.
    setOff();
    EXPECT_EQ(map().currentScene(), static_cast<uint32_t>(kSnowLine));
}

TEST_F(Selection, ARowThatNamesAFileOutsideTheGameFailsItsLoad) {
    constexpr size_t kGroundColumn = 64;
    constexpr char kName[] = "../../../../outside";
    arrangeTraveller(0x10201);
    logIn("ann");
    // The cell is changed after the login and before the map loads, so the load reads the new
    // name. The size includes the closing zero: 20 bytes for 19 characters.
    nsCommon::GetTableManager()
        ->GetPropertyTable(MapSceneRow::kTable)
        ->GetProperty("10201")
        ->write(kGroundColumn, kName, sizeof kName);
    tap("adventureBtn");
    tap("enter_Button");
    tap("adventure");
    waitForNode<cMainScene>();
    // File requests are recorded with their path as the method, so a download of the changed name
    // would appear here.
    for (const sandbox::Request& request : server().requests())
        EXPECT_THAT(request.method, testing::Not(testing::HasSubstr("outside")));
}

TEST_F(Selection, AsksTheServerHowFarAnActivityStageIsUnlocked) {
    server().arrange("veteran",
                     [](sandbox::Game& game, sandbox::Player& player) { unlockScene(game, player, 0x200102); });
    logIn("veteran");
    tap("adventureBtn");
    waitForWidget("enter_Button");
    // The test jumps straight to the activity section and does not tap its way there.
    map().SwitchMapNode(MapScreen::RaidSelection, mapId::kFirstActivitySection);
    waitForText("A harder climb");
    tap(screen::widgets("icon_Panel").front());
    waitFor([] { return screen::widgets("sel_Button").size() == 2; }, "the stage's scenes");
    // The stage is the scene's number without its last two hexadecimal digits: 0x200102 gives
    // 0x2001, which is sent in decimal as 8193.
    EXPECT_EQ(lastRequest("getActivityOpenMapId").back(), std::to_string(0x2001));
    EXPECT_FALSE(screen::widgets("sel_Button").back()->isTouchEnabled());
    saveScreen("map_activity_selection");

    tap("enter_Button");
    tap("adventure");
    waitForGround();
    EXPECT_EQ(map().currentScene(), 0x200102u);
    saveScreen("map_festival");
}

}  // namespace
