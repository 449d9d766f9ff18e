/*
 * Checks the logic behind the map: walking and undoing a route, the objects placed on cells, which
 * scenes are open, the camera's limits, and lookups in the map tables. Cells are numbered row by
 * row, y times the width plus x, and those numbers are the keys the route and object tests
 * compare. Routes and object stores are walked with a begin call followed by next calls until a
 * pair of -1 comes back. The table tests work on the global table manager and remove what they
 * add.
 */
#include <gmock/gmock.h>

#include "Classes/logic/map/MapTables.h"
#include "Classes/logic/map/MapUnlocks.h"
#include "Classes/logic/map/cMapLoad.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/map/cMapObject.h"
#include "Classes/logic/map/cMapRoute.h"
#include "Classes/logic/talk/cTalkLogic.h"
#include "Classes/view/map/MapCamera.h"
#include "common/table/iTableManager.h"

using engine::Point;
using testing::ElementsAre;
using testing::Key;

namespace {

/// A fork at (1, 0) whose branches meet again at (3, 2), just before the end.
class Route : public testing::Test {
protected:
    // The order matters: Init, then the server's path, then the cells, and Start last, which
    // already replays that path. A failed assertion in here ends only this helper, not the calling
    // test.
    void start(const char* path = "{}") {
        // Three rows of five cells, where 0 means that no cell is added. From index 1 one branch
        // runs through 2, 3 and 8, the other through 6, 11 and 12; both reach 13 and then 14.
        constexpr uint32_t kTypes[] = {17, 10, 15, 15, 0,  //
                                       0,  15, 0,  16, 0,  //
                                       0,  15, 15, 2,  18};
        m_route.Init();
        m_route.SetPathInfo(JsonDocument::parse(path).root());
        for (int index = 0; index < 15; ++index) {
            if (kTypes[index] != 0) m_route.AddMapRoute(eRouteType::Ahead, index, {kTypes[index]});
        }
        ASSERT_TRUE(m_route.Start({0, 0}));
    }

    // The size stands before the route because members are built in the order of their declaration
    // and the route takes it.
    strMapInfo m_map{5, 3};
    cMapRoute m_route{m_map};
};

TEST_F(Route, AForkMissesOnlyWhatTheOtherBranchAloneLeadsTo) {
    start();
    ASSERT_TRUE(m_route.WalkToFront());
    EXPECT_EQ(m_route.exits(), 10u);
    // Left of the fork lies the cell the walk came from, so that is no way to choose.
    EXPECT_FALSE(m_route.SelChangeDir(eRouteDir::Left));
    ASSERT_TRUE(m_route.SelChangeDir(eRouteDir::Down));
    // Going down gives up 2, 3 and 8. Cell 13 is not missed, since the lower branch leads there as
    // well.
    EXPECT_THAT(m_route.cells(eRouteType::Missed), ElementsAre(Key(2), Key(3), Key(8)));
    EXPECT_TRUE(m_route.WalkToPos({4, 2}));
    EXPECT_TRUE(m_route.isAtEnd());
    EXPECT_FALSE(m_route.WalkToFront());

    ASSERT_TRUE(m_route.RouteToBegin(eRouteType::Missed));
    EXPECT_EQ(m_route.GetRouteIDToNext(eRouteType::Missed), std::pair(2, 15));
    EXPECT_EQ(m_route.GetRouteIDToNext(eRouteType::Missed), std::pair(3, 15));
    EXPECT_EQ(m_route.GetRouteIDToNext(eRouteType::Missed), std::pair(8, 16));
    EXPECT_EQ(m_route.GetRouteIDToNext(eRouteType::Missed), std::pair(-1, -1));
    // At the end of the route no cell is left ahead, so there is nothing to begin with.
    EXPECT_FALSE(m_route.RouteToBegin(eRouteType::Ahead));

    m_route.RecoverRoute();
    EXPECT_EQ(m_route.position(), (Point{0, 0}));
    EXPECT_FALSE(m_route.WalkToFront()) << "a route that has ended stays so";
}

TEST_F(Route, UndoReturnsToAConfirmedCellAtTheOrigin) {
    start();
    // Taken as a copy, since walking moves cells out of this list and the undo has to bring back
    // exactly these.
    const cMapRoute::Cells ahead = m_route.cells(eRouteType::Ahead);
    m_route.WalkToFront();
    m_route.SelChangeDir(eRouteDir::Right);
    m_route.WalkToFront();
    m_route.RecoverRoute();
    // The confirmed cell is (0, 0), which equals an unset point, so an undo must not take it for
    // the lack of one.
    EXPECT_EQ(m_route.position(), (Point{0, 0}));
    EXPECT_EQ(m_route.cells(eRouteType::Ahead), ahead);
    EXPECT_TRUE(m_route.cells(eRouteType::Missed).empty());
    EXPECT_EQ(m_route.GetDefaultRouteDir(), eRouteDir::Right);
}

TEST_F(Route, ReplaysTheServersPathAsFarAsItGoes) {
    // The turn with id 8 at (1, 0) takes the lower branch, where (2, 2) lies. Without a turn the
    // walk still reaches (3, 1) on the right branch. In the last case the turn leads down, (3, 1)
    // is never met, and the walk runs on to the end at (4, 2). A missing y counts as 0.
    const std::pair<const char*, Point> cases[] = {
        {R"({"turn": [{"x": 1, "y": 0, "id": 8}], "pos": {"x": 2, "y": 2}})", {2, 2}},
        {R"({"pos": {"x": 3, "y": 1}})", {3, 1}},
        {R"({"turn": [{"x": 1, "id": 8}], "pos": {"x": 3, "y": 1}})", {4, 2}},
    };
    for (const auto& [path, position] : cases) {
        // All cases share the fixture's route, so the cells and the path of the previous one have
        // to go first.
        m_route.Clear();
        start(path);
        EXPECT_EQ(m_route.position(), position) << path;
    }
}

TEST(MapObjects, KeepTheLastIconAndComeBackByKind) {
    const strMapInfo map{10, 10};
    cMapObject store(map);
    store.Init();
    // A treasure without an icon, with none before it to take over, is not added.
    EXPECT_FALSE(store.AddObject(JsonDocument::parse(R"({"treasure": [{"x": 9}]})").root()));
    store.AddObject(JsonDocument::parse(R"({"role": [{"x": 1, "y": 2, "icon": 16777217}, {"x": 3}, {"x": -1}],
                                            "treasure": [{"x": 3, "icon": 5}]})")
                        .root());
    // The role at x 3 names no icon and takes 16777217 from the entry before it, while the one at
    // x -1 lies off the map and is skipped.
    EXPECT_TRUE(store.objects(eObjectType::Role).at(3).isBoss());
    // Removal clears the cell for every kind, here a role and a treasure. The recovery with false
    // then brings back the role alone.
    store.RemoveObject(3);
    store.RecoverObject(false);
    EXPECT_THAT(store.objects(eObjectType::Role), ElementsAre(Key(3), Key(21)));
    EXPECT_TRUE(store.objects(eObjectType::Treasure).empty());

    ASSERT_TRUE(store.ObjectToBegin(eObjectType::Role));
    EXPECT_EQ(store.GetObjectIDToNext(eObjectType::Role), std::pair(3, int64_t{16777217}));
    // Removing the cell that would come next, in the middle of a walk, must end the walk cleanly
    // with -1.
    store.RemoveObject(21);
    EXPECT_EQ(store.GetObjectIDToNext(eObjectType::Role), std::pair(-1, int64_t{-1}));
    EXPECT_FALSE(store.ObjectToBegin(eObjectType::Treasure));
    EXPECT_EQ(store.GetObjectIDToNext(eObjectType::Treasure), std::pair(-1, int64_t{-1}));
}

TEST(MapUnlocks, OrdinaryScenesOpenInOrderAndActivityScenesByStage) {
    MapUnlocks unlocks;
    unlocks.SetUnLockSceneId(0x10202);
    // No scene of section 0x20 has been set yet, and until then its scenes count as open.
    EXPECT_TRUE(unlocks.IsUnLockSceneId(0x200205));
    unlocks.SetUnLockSceneId(0x200202);
    unlocks.SetUnLockSceneId(mapId::kNone);
    // After 0x10202 every ordinary scene up to it is open, so 0x10109 is too. In section 0x20 the
    // scene 0x200101 stays closed although its number is lower than 0x200202. Setting kNone
    // changed nothing.
    const std::pair<uint32_t, bool> cases[] = {{0x10109, true},  {0x10202, true},   {0x10203, false},
                                               {0x200202, true}, {0x200203, false}, {0x200101, false}};
    for (const auto& [scene, open] : cases) EXPECT_EQ(unlocks.IsUnLockSceneId(scene), open) << std::hex << scene;
    EXPECT_FALSE(unlocks.IsUnLockStageId(0x103));
    EXPECT_FALSE(unlocks.IsUnLockSectionId(2));
    EXPECT_TRUE(unlocks.IsUnLockSectionId(33));
}

TEST(MapCamera, KeepsTheViewInsideTheDiamond) {
    constexpr engine::Size kMap{2000, 1000};
    constexpr engine::Size kView{400, 400};
    EXPECT_EQ(AdjustPos({1000, 500}, kMap, kView), (Point{1000, 500}));
    // The upper left edge is y = 500 + x / 2, and the view's corner slides down its diagonal onto it.
    const Point pushed = AdjustPos({800, 750}, kMap, kView);
    // The view's upper left corner starts at (600, 950), where the edge is at 800. Moving it by
    // 100 right and 100 down puts it at (700, 850), exactly on the edge, and the centre moves by
    // the same amount.
    EXPECT_NEAR(pushed.x, 900, 0.1);
    EXPECT_NEAR(pushed.y, 650, 0.1);
}

TEST(MapLoad, NamesATableOnlyForTheRowsOfSectionsStagesAndScenes) {
    const std::pair<eMapLoadType, int> cases[] = {{eMapLoadType::SectionTable, -1}, {eMapLoadType::Section, 1},
                                                  {eMapLoadType::Stage, 2},         {eMapLoadType::Scene, 3},
                                                  {eMapLoadType::Effect, -1},       {eMapLoadType::None, -1}};
    for (const auto& [type, table] : cases) EXPECT_EQ(cMapLoad::GetPropertyId(type), table) << static_cast<int>(type);
}

/// A table of stages and one of scenes, each of two rows.
class MapRows : public testing::Test {
protected:
    void SetUp() override {
        for (const uint32_t number : {MapStageRow::kTable, MapSceneRow::kTable}) {
            nsCommon::iPropertyTable* table = nsCommon::GetTableManager()->AddPropertyTable(number);
            // The column has to exist before the rows, whose single text fills it.
            table->AddItem({"key", "string", 32, nsCommon::eTableItemType::String});
            for (const char* key : {"10201", "10202"}) ASSERT_TRUE(table->AddProperty(nsCommon::TextRow{key}));
        }
    }
    // The table manager is global, so tables left behind would be found by later tests in the same
    // process.
    void TearDown() override {
        for (const uint32_t number : {MapStageRow::kTable, MapSceneRow::kTable})
            nsCommon::GetTableManager()->RemovePropertyTable(number);
    }

    // Turns a null row into a text, so that hits and misses can stand in one list of cases.
    static std::string keyOf(const nsCommon::stProperty* row) { return row ? row->key() : "none"; }
};

TEST_F(MapRows, AreFoundByKeyOrPlaceAndMissingOnesAreNull) {
    const std::tuple<uint32_t, std::string, std::string> byKey[] = {
        {MapStageRow::kTable, "10202", "10202"},
        {MapSceneRow::kTable, "10201", "10201"},
        {MapSceneRow::kTable, "10203", "none"},
        {MapSectionRow::kTable, "10201", "none"},
    };
    for (const auto& [table, key, found] : byKey)
        EXPECT_EQ(keyOf(cMapLogic::GetMapProperty(table, key)), found) << table << " " << key;

    const std::tuple<uint32_t, unsigned, std::string> byIndex[] = {
        {MapSceneRow::kTable, 0, "10201"},
        {MapSceneRow::kTable, 1, "10202"},
        {MapSceneRow::kTable, 2, "none"},
        {MapSectionRow::kTable, 0, "none"},
    };
    for (const auto& [table, index, found] : byIndex)
        EXPECT_EQ(keyOf(cMapLogic::GetMapProperty(table, index)), found) << table << " " << index;

    EXPECT_EQ(cMapLogic::GetMapPropertyCount(MapSceneRow::kTable), 2u);
    EXPECT_EQ(cMapLogic::GetMapPropertyCount(MapSectionRow::kTable), 0u);
    EXPECT_EQ(keyOf(cMapLogic::GetMapSceneProperty("10202")), "10202");
    // The row was found just before, so a lookup that remembered its result would still return it
    // here.
    ASSERT_TRUE(nsCommon::GetTableManager()->GetPropertyTable(MapSceneRow::kTable)->DeleteProperty("10202"));
    EXPECT_EQ(keyOf(cMapLogic::GetMapSceneProperty("10202")), "none");
    EXPECT_EQ(keyOf(cMapLogic::GetMapProperty(MapStageRow::kTable, "10202")), "10202") << "the stages are apart";
}

TEST(TalkLine, NamesItsEmotion) {
    // An emotion that is not known and one that is missing both give face 0.
    const std::pair<const char*, int> cases[] = {{R"({"expr": "cry"})", 9}, {R"({"expr": "glee"})", 0}, {"{}", 0}};
    for (const auto& [line, face] : cases) EXPECT_EQ(strTalkInfo(JsonDocument::parse(line).root()).face, face) << line;
}

}  // namespace
