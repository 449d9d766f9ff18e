// The client's route maps and the server's stops come from one source; this checks that each reads it alike.

#include "Classes/logic/map/MapTables.h"
#include "Classes/logic/map/cMapRoute.h"
#include "tests/support/EngineTest.h"
#include "velmora/Settings.h"

namespace {

engine::Point placeOf(Json stop) {
    return {stop["x"].integer(), stop["y"].integer()};
}

/// Takes every way from a stop to the end, each on its own copy of the route.
void expectSameWays(const cMapRoute& route, Json stops, int here) {
    const Json stop = stops[here];
    ASSERT_EQ(route.position(), placeOf(stop));
    ASSERT_EQ(route.GetRouteDirCout(), stop["exits"].size());
    EXPECT_EQ(route.isAtEnd(), stop["exits"].size() == 0);
    for (const auto& [exit, next] : stop["exits"].members()) {
        cMapRoute onward = route;
        ASSERT_TRUE(onward.SelChangeDir(cMapRoute::GetRouteDir(std::stoi(exit))));
        do {
            ASSERT_TRUE(onward.WalkToFront());
        } while (onward.isOnPlainPath());
        expectSameWays(onward, stops, next.integer());
    }
}

using Scenes = EngineTest;

TEST_F(Scenes, TheHeroHaltsWhereTheServerExpectsOnEveryWay) {
    const std::filesystem::path pack = velmora::settings::kPackDir;
    std::filesystem::create_directories(packagedFolder() / "content");
    for (const char* tree : {"package", "download"}) {
        std::filesystem::copy(pack / tree / "content/map", packagedFolder() / "content/map",
                              std::filesystem::copy_options::recursive);
    }
    const JsonDocument scenes = JsonDocument::load(pack / "world/scenes.json");
    ASSERT_GT(scenes.root().size(), 0);

    for (const Json scene : scenes.root()) {
        SCOPED_TRACE(scene["name"].text());
        const strMapInfo size{scene["side"].id(), scene["side"].id()};
        cMapRoute route(size);
        route.Init();
        ASSERT_TRUE(route.AddRouteInfo(g_GetMapRouteName(mapRowKey(scene["id"].id()))));
        ASSERT_TRUE(route.Start(placeOf(scene["stops"][0])));
        expectSameWays(route, scene["stops"], 0);
    }
}

}  // namespace
