/*
 * Tests the parts around the game itself: the stamina estimate, time texts, recent servers, the
 * tables and settings of the client, and small helpers that add nodes to a scene. The Shell
 * fixture starts on the real package with its strings loaded, and tests that need their own files
 * point the packaged root at a folder of the test instead. Copies and saved tables go to the
 * writable folder, so a table can be damaged, saved and loaded again within one test.
 */
#include <fstream>

#include "Classes/app/cActionRecovery.h"
#include "Classes/app/cClientConfig.h"
#include "Classes/logic/login/RecentServers.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/login/cPlatformNode.h"
#include "common/table/iTableManager.h"
#include "engine/io/FileSystem.h"
#include "engine/render/View.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedVariable.h"
#include "velmora/Settings.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

const fs::path kPackage = fs::path(velmora::settings::kPackDir) / "package";

class Shell : public EngineTest {
protected:
    Shell() {
        // The root comes first, since the path of the strings is looked up under it.
        engine::FileSystem::instance().setPackagedRoot(kPackage);
        ResourceLoader::getInstance()->loadStringResource("config/strings.xml");
    }
};

TEST(Recovery, TheEstimateCountsDownAndFollowsTheServer) {
    cActionRecovery recovery;
    // Lets the minutes pass first and then reports the server's stamina. The calls below build on
    // one another, so their order matters: three minutes at 25 bring 24 down to 21, and a report
    // of 26 right then sets 19. At 30 nothing is left to wait for.
    const auto minutesAfter = [&](int minutes, int stamina) {
        for (int i = 0; i < minutes; ++i) recovery.TimeReCovery();
        recovery.SetAction(stamina);
        return recovery.GetActionMin();
    };
    EXPECT_EQ(minutesAfter(0, 25), 24);
    EXPECT_EQ(minutesAfter(3, 25), 21);
    EXPECT_EQ(minutesAfter(0, 26), 19);
    EXPECT_EQ(minutesAfter(6, 27), 13);
    EXPECT_EQ(minutesAfter(2, 20), 48);
    EXPECT_EQ(minutesAfter(1, 30), 0);
}

TEST_F(Shell, AnAgeReadsTheSameInEveryZone) {
    const std::pair<int, std::string> cases[] = {
        {500, ""},
        {20 * kSecondsPerMinute, "20" + g_Text("time_min_full")},
        {90 * kSecondsPerMinute, "1" + g_Text("time_houre_full")},
        {23 * kSecondsPerHour, "23" + g_Text("time_houre_full")},
        {3 * kSecondsPerDay, "3" + g_Text("time_date")},
        {70 * kSecondsPerDay, "2" + g_Text("time_month")},
        {800 * kSecondsPerDay, "2" + g_Text("time_year")},
    };
    ScopedZone local("UTC0");
    // In this notation the sign counts westwards, so WEST5 is five hours behind UTC and EAST-8
    // eight hours ahead.
    for (const char* zone : {"UTC0", "WEST5", "EAST-8"}) {
        local.set(zone);
        for (const auto& [age, text] : cases)
            EXPECT_EQ(g_GetStringIntervalTime(g_GetCurTime() - age, 600), text) << zone;
    }
    // The loop leaves EAST-8 in force, and the next texts rely on it: the moment is 23:03:09 UTC
    // on January 4, hence 07:03:09 on the 5th.
    EXPECT_EQ(g_GetStringYMDHMS(1357340589), "2013-01-05 07:03:09");
    EXPECT_EQ(g_GetStringMS(1357340589), " 3: 9");
    // This is the time left until local midnight: 24:00:00 less 07:03:09 is 16:56:51.
    EXPECT_EQ(g_GetStringTHMS(1357340589), "16/56/51");
    // A duration does not wrap at a day: 90061 seconds are 25 hours, 1 minute and 1 second.
    EXPECT_EQ(g_GetStringRelativeTimeHMS(90061), "25/01/01");
}

TEST_F(Shell, TheMostRecentServersAreKept) {
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) g_RememberServer(name);
    EXPECT_THAT(g_GetRecentServers(), ElementsAre("f", "e", "d", "c", "b"));
    g_RememberServer("f");
    EXPECT_THAT(g_GetRecentServers(), ElementsAre("f", "e", "d", "c", "b")) << "the most recent again";
    // The first four are f, e, d, c. Without d they are three, and d goes in front, so the list
    // shrinks to four and b is lost.
    g_RememberServer("d");
    EXPECT_THAT(g_GetRecentServers(), ElementsAre("d", "f", "e", "c")) << "the new list comes from the first four";
}

TEST_F(Shell, ADamagedCopyOfATableIsReplacedAndAChangedTableIsSaved) {
    const fs::path copy = writableFolder() / "content/table/firstName.json";
    fs::create_directories(copy.parent_path());
    // Text that does not parse, put where the client keeps its own copy of the table, so Init has
    // to fall back on the packaged one.
    std::ofstream(copy) << "[[";
    cClientConfig config;
    ASSERT_TRUE(config.Init());

    // Asks the manager again on each use, so no pointer from before a reload is used after it.
    const auto names = [] { return nsCommon::GetTableManager()->GetPropertyTable(gameTable::kFirstName); };
    ASSERT_TRUE(names()->AddProperty(nsCommon::TextRow{"Downloaded"}));
    config.AppToBackground();
    // Empties the table in memory, so that the row found at the end can only come from the file
    // saved on the way to the background.
    names()->ClearProperty();
    ASSERT_TRUE(config.ReloadTableProperty());
    EXPECT_NE(names()->GetProperty("Downloaded"), nullptr);
}

TEST_F(Shell, APackagedTableThatDoesNotLoadGetsNoCopyAndStopsNothingElse) {
    fs::create_directories(packagedFolder() / "content");
    // Without the recursive option this copies the files of the folder but nothing from folders
    // below it. Its target's parent has to exist, hence the line before.
    fs::copy(kPackage / "content/table", packagedFolder() / "content/table");
    writeFile("content/table/mapstage.json", "not a table");
    engine::FileSystem::instance().setPackagedRoot(packagedFolder());

    cClientConfig config;
    EXPECT_TRUE(config.Init());
    EXPECT_FALSE(fs::exists(writableFolder() / "content/table/mapstage.json"));
    EXPECT_TRUE(fs::exists(writableFolder() / "content/table/secondName.json"));
    EXPECT_TRUE(config.IsPlayMuiscEffect()) << "the stored settings were skipped";
    EXPECT_TRUE(config.ReloadTable(gameTable::kFirstName)) << "no copy is kept for saving";
}

TEST_F(Shell, ABadgeHidesAtZeroAndStopsAt99) {
    const engine::Node* badge = g_AddConnerSignNode(scene(), {100, 100}, 0, true);
    EXPECT_FALSE(badge->isVisible());
    // The badge is found through its parent and updated in place, so the pointer from the first
    // call stays good.
    g_UpdateConnerSignNodeByParent(scene(), 120);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->childByTag<engine::Label>(10)->text(), "99");
}

TEST_F(Shell, AParticleRunsRoundItsNodeOncePerPeriod) {
    engine::Node* node = show(engine::Node::create());
    node->setContentSize({120, 120});
    // The period is 4 seconds and the inset 10, so on a node of 120 each side is 100 long and
    // takes one second. The particle starts at {10, 10} and goes up first.
    ASSERT_TRUE(g_AddParticleEffect(node, 4, {10, 10}, {}, eParticleMoveType::Rectangle));
    EXPECT_FALSE(g_AddParticleEffect(node, 4, {}, {}, eParticleMoveType::Ellipse));
    engine::Node* other = show(engine::Node::create());
    // An unknown kind of movement and a period of 0 are both refused before a child is added.
    EXPECT_FALSE(g_AddParticleEffect(other, 4, {}, {}, eParticleMoveType{2}));
    EXPECT_FALSE(g_AddParticleEffect(other, 0, {}, {}, eParticleMoveType::Rectangle));
    EXPECT_EQ(other->childCount(), 0);
    for (const engine::Point corner : {engine::Point{10, 110}, {110, 110}, {110, 10}, {10, 10}}) {
        stepSeconds(1);
        EXPECT_THAT(node->children().front()->position(), IsNear(corner, 3));
    }
}

TEST_F(Shell, ThePlatformStripSlidesOutByItsEventsAndStaysOffTheBars) {
    // Leaves the real package, so that the picture written next is the one the strip loads.
    engine::FileSystem::instance().setPackagedRoot(packagedFolder());
    writeImage("content/ui/platform/event.png", 92, 84);
    // The usual shape, a wide window with side bars and a tall one with bars above and below.
    for (const engine::Size screen : {engine::Size{640, 960}, {1536, 960}, {640, 1136}}) {
        engine::View::instance().setDesignSize(screen);
        // The corner of the centred 640 by 960 area: a width of 1536 gives x 448, a height of 1136
        // gives y 88.
        const engine::Point content{(screen.width - 640) / 2, (screen.height - 960) / 2};
        cPlatformNode* strip = show(cPlatformNode::Create());
        for (const int tag : {1, 2, 2}) strip->AddEvent("event.png", "event.png", tag, nullptr);
        EXPECT_EQ(strip->GetEventCount(), 1);
        EXPECT_THAT(strip->position(), IsNear(content + engine::Point{640 - 92, 800}, 0.01f)) << screen.width;
        strip->onSwitch();
        stepSeconds(0.5f);
        // Closed, the strip shows one picture's width of 92; open, it shows 184. On the wide
        // screen its x goes from 996 to 904.
        EXPECT_FLOAT_EQ(strip->position().x, content.x + 640 - 184) << screen.width;
        strip->removeFromParent();
    }
}

}  // namespace
