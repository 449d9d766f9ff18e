/*
 * Checks how the manager runs effects side by side: chaining, removal, release of packs, callbacks
 * that change the manager, damaged data and downloads. The tests follow an effect by the handle
 * that `CreateMagic` returns, where 0 means that nothing is playing, and by what the callbacks
 * write to `heard`. Removals and the answers to failed requests are carried out in a later step,
 * so a step has to run before their results can be seen. The download tests add a local server and
 * count its requests.
 */
#include "engine/io/FileSystem.h"
#include "engine/render/TextureCache.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"
#include "tests/peers/Device.h"
#include "tests/peers/Loopback.h"
#include "tests/peers/PlainDownloadLogic.h"
#include "tests/toolkit/effect/EffectTest.h"

namespace {

using EffectManager = EffectTest;

TEST_F(EffectManager, AChainPlaysTogetherAndStopsAtACircle) {
    addRow({.name = "a", .resourcePath = "fx/flash/rgb", .chainedEffect = "b"});
    addActionList("b", R"(["call", 1, 0])", {.chainedEffect = "a"});
    play("a");
    step();
    // One child is the flash's picture; the action list works on the card itself and adds none. A
    // circle that was followed would add more.
    EXPECT_EQ(card->childCount(), 1);
    ASSERT_TRUE(stepUntilOver());
    // The frames are over after 0.3 s, but the request's single end waits for the call at 1 s in
    // the chained list.
    EXPECT_EQ(heard, "call end ");
}

TEST_F(EffectManager, ARemovedEffectGoesAtTheNextStepWithoutCallbacks) {
    addRow({.name = "glow", .resourcePath = "fx/flash/rgb", .loops = true});
    addActionList("late", R"(["call", 0.02, 0])");
    step();
    // Taken before any effect plays, to show at the end that the manager holds no reference to the
    // card.
    const int references = card->referenceCount();
    const unsigned glow = play("glow");
    const unsigned late = play("late");
    step(2);

    EXPECT_TRUE(effects->RemoveMagic(card, "late"));
    // Removal only marks the effect, which stays known until the next step. Its call entry, still
    // to come at this point, must not fire in that step either.
    EXPECT_TRUE(effects->IsHaveMagic(late));
    stepSeconds(1);
    EXPECT_FALSE(effects->IsHaveMagic(late));
    EXPECT_TRUE(effects->IsHaveMagic(glow));

    effects->RemoveMagic("glow");
    step();
    EXPECT_FALSE(effects->RemoveMagic(card));
    EXPECT_EQ(heard, "");
    EXPECT_EQ(card->childCount(), 0);
    EXPECT_EQ(card->referenceCount(), references);
}

TEST_F(EffectManager, AnEndedEffectLetsGoOfAPackThatNoOtherPlaysThoughALoopGoesOn) {
    // This loop plays no pack. It keeps the manager busy, so a release that waited for all effects
    // to end would fail here.
    addActionList("scenery", R"(["call", 1, 0])", {.loops = true});
    addRow({.name = "flash", .resourcePath = "fx/flash/rgb"});
    addRow({.name = "glow", .resourcePath = "fx/flash/rgb", .loops = true});
    const cAnimationPackLoader& packs = *cAnimationPackLoader::getInstance();
    const unsigned scenery = play("scenery");
    const unsigned glow = play("glow");
    const unsigned flash = play("flash");
    ASSERT_TRUE(stepUntil([&] { return !effects->IsHaveMagic(flash); }));
    EXPECT_NE(packs.GetAnimateelement(kFlashPack), nullptr) << "the glow still plays from it";

    // Counted while the pack is still loaded, so that exactly one texture, the sheet, has to be
    // gone afterwards.
    const size_t textures = engine::TextureCache::instance().count();
    effects->RemoveMagic(glow);
    step();
    EXPECT_EQ(packs.GetAnimateelement(kFlashPack), nullptr);
    // Removes only textures that nothing else refers to, so the count drops only if the pack has
    // really let go.
    engine::TextureCache::instance().removeUnused();
    EXPECT_EQ(engine::TextureCache::instance().count(), textures - 1) << "the sheet's texture is free to go";
    EXPECT_TRUE(effects->IsHaveMagic(scenery));

    play("flash");
    stepSeconds(0.15f);
    EXPECT_THAT(pixelAt(kCardCentre), IsColor(kGreen)) << "the pack is loaded again";
}

TEST_F(EffectManager, CallbacksMayRemoveAndStartEffects) {
    addActionList("twice", R"(["call", 0.1, 0], ["call", 0.1, 0], ["moveto", 0, 1, 9, 9])");
    addRow({.name = "flash", .resourcePath = "fx/flash/rgb"});
    // Loads the description before the objects are counted, so that loading it does not look like
    // a leak.
    ASSERT_TRUE(effects->PrepareResource("twice"));
    step();
    const size_t objects = engine::Object::liveCount();

    stMagicParam remover = request("twice");
    remover.callCallback = [&](engine::Node*, void* data) {
        // Both calls are due at the same moment. The first removes its own effect while it is
        // running, so the second must not follow, and "twice " is heard once.
        effects->RemoveAll();
        heard += stMagicParam::from(data).name + " ";
    };
    effects->CreateMagic(remover);
    stepSeconds(2);
    EXPECT_EQ(heard, "twice ");
    // The move was under way when the effect was removed, so the card has to be put back.
    EXPECT_EQ(card->position(), kCardCorner);
    EXPECT_EQ(engine::Object::liveCount(), objects);

    stMagicParam starter = request("flash");
    starter.endCallback = [&] {
        // Clears and refills the manager from inside an ending effect. The new flash must survive
        // that and show its picture at once.
        effects->RemoveAll();
        play("flash");
    };
    const unsigned first = effects->CreateMagic(starter);
    ASSERT_TRUE(stepUntil([&] { return !effects->IsHaveMagic(first); }));
    EXPECT_EQ(card->childCount(), 1);  // in the same frame
}

TEST_F(EffectManager, ADamagedEffectStillAnswers) {
    // In turn: an animation the pack lacks, one with an endless delay, a path without a folder, a
    // file that is not JSON, and a layer whose end is out of range, followed by entries that are
    // not objects.
    addRow({.name = "no animation", .resourcePath = "fx/flash/other"});
    addRow({.name = "no end", .resourcePath = "fx/flash/endless"});
    addRow({.name = "no folder", .resourcePath = "flash"});
    addComposed("no json", "{{{");
    addComposed("absurd", R"({"Image": "red", "Anchor": [0, 0], "EndTime": 1e30}, 7, null)");
    for (const std::string name : {"no animation", "no end", "no folder", "no json", "absurd"}) {
        EXPECT_EQ(play(name), 0u) << name;
        // The callbacks must not run inside `CreateMagic`, whose caller does not have its result
        // yet. They come within the next two steps, the call before the end.
        EXPECT_EQ(heard, "");
        step(2);
        EXPECT_EQ(std::exchange(heard, ""), "call end ") << name;
        EXPECT_THAT(takeMissing(), testing::ElementsAre("effect " + name));
    }

    addRow({.name = "no kind", .type = eMagicEffectType{9}});
    addActionList("no entries", R"(["moveto", 0, 1e30])");
    addComposed("no layer", R"j({"Image": "fx/flash/other(1)", "Anchor": [0, 0]})j");
    for (const char* name : {"no kind", "no entries", "no layer", ""}) play(name);
    step(2);
    // Four requests give three ends and no call.
    EXPECT_EQ(heard, "end end end ");
}

/// Serves `files` to the resource manager, and counts what it is asked for.
class EffectDownloads : public EffectTest {
protected:
    EffectDownloads() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            // The first group of the pattern is the path without its leading slash, and that is
            // the key in `files`. Unknown paths get a 404 but are still counted.
            const auto file = files.find(request.matches[1]);
            response.status = file == files.end() ? 404 : 200;
            if (file != files.end()) response.set_content(file->second, "text/plain");
        };
        server.Get("/(.*)", serve).Post("/(.*)", serve);
        server.start();
        logic.emplace(server.url("/"));
    }

    // The server's threads read this, so a test fills it before it makes a request. The server and
    // the logic are declared later and therefore destroyed first, while the map and the counter
    // still exist.
    std::map<std::string, std::string> files;
    std::atomic<int> requests = 0;
    test::LoopbackServer server;
    std::optional<test::PlainDownloadLogic> logic;
};

TEST_F(EffectDownloads, AMissingEffectAnswersAtOnceAndPlaysAtTheNextRequest) {
    // The row arrives as its 13 cells joined by @, in the order of the table's header.
    files["far"] = R"({"errorCode": 0, "msg": "far@0@0@fx/far/main@0@0@2@0@4@4@0@0@0"})";
    files["content/effect/fx/far.json"] = R"({"main": [{"Image": "star", "Anchor": [0, 0]}]})";
    files["content/effect/fx/star.png"] = *engine::readFile(packagedFolder() / "content/effect/fx/red.png");

    {
        // The test's own reference ends with this block. Reading the tag, 42, in the callback
        // shows that the waiting request has kept the node alive.
        const auto doomed = engine::make<engine::Node>();
        doomed->setTag(42);
        stMagicParam waiting = request("far");
        waiting.node = doomed;
        waiting.endCallback = {doomed.get(),
                               [this](engine::Node* node, void*) { heard += std::to_string(node->tag()); }};
        EXPECT_EQ(effects->CreateMagic(waiting), 0u);
    }
    step();
    EXPECT_EQ(heard, "call 42");

    // Asked again and again, because each answer reveals the next file that is needed.
    ASSERT_TRUE(test::tickUntil([&] { return effects->PrepareResource("far"); }));
    EXPECT_NE(play("far"), 0u);
    step();
    EXPECT_THAT(pixelAt(kCardCentre), IsColor(kRed));
    EXPECT_EQ(requests, 3);  // the row, then its description, then the picture
}

TEST_F(EffectDownloads, FiveAreFetchedAtATimeAndAFailedOneAgainAtTheNextRequest) {
    for (const std::string name : {"a", "b", "c", "d", "e", "f"}) {
        addRow({.name = name, .resourcePath = name + "/main", .type = eMagicEffectType::ActionList});
        play(name);
    }
    // Six effects are requested, and after settling the count must still be five. The last one
    // waits for a free place.
    ASSERT_TRUE(test::tickUntil([&] { return requests >= 5; }));
    test::settle();
    EXPECT_EQ(requests, 5);

    // Nothing is ever served, so `PrepareResource` stays false and the count grows past five
    // through new requests.
    EXPECT_TRUE(test::tickUntil([&] { return !effects->PrepareResource("a") && requests > 5; }));
}

TEST_F(EffectDownloads, AnArchiveWithoutThePackIsNotAskedForAgainAndAgain) {
    files["content/effect/fx/hollow.zip"] = test::zipOf({{"readme.txt", "no pack here"}});
    addRow({.name = "hollow", .resourcePath = "fx/hollow/main"});
    play("hollow");
    ASSERT_TRUE(test::tickUntil([&] { return requests > 0; }));
    // The archive arrives but holds no pack. Had that been taken for a failed download, the count
    // would rise above one.
    test::settle();
    EXPECT_EQ(requests, 1);
}

}  // namespace
