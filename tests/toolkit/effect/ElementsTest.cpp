/*
 * Plays each kind of effect on the card and checks what it shows, when it calls back and what it
 * leaves behind. Most tests write a row and a description through the fixture, play it, step to a
 * chosen moment and sample pixels or the card's state. The sampling times are picked to fall
 * between changes, so moving one can change which frame or entry is seen. The rest check path
 * building, saving and the pack loader directly.
 */
#include "common/text/StringFormat.h"
#include "tavixsupport/ui/effect/EffectPaths.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"
#include "tavixsupport/ui/effect/cMagicEffectAction.h"
#include "tests/toolkit/effect/EffectTest.h"

using engine::Point;
using testing::ElementsAre;

namespace {

using EffectElements = EffectTest;

TEST(EffectPaths, NameTheFilesOfEachKind) {
    // The last part names the animation, and the folder before it also names the file. The first
    // folder takes the "_pvr" ending; in "a/b" that one folder serves as both.
    const stAnimationPath fire = GetAllAniPath("skill/fire/burn").value();
    EXPECT_EQ(fire.xml, "content/effect/skill/fire/fire.xml");
    EXPECT_EQ(fire.pvrXml, "content/effect/skill_pvr/fire/fire.xml");
    EXPECT_EQ(GetAllAniPath("a/b")->pvrXml, "content/effect/a_pvr/a/a.xml");
    EXPECT_EQ(GetActionPath("ui/reward/shine")->json, "content/effect/ui/reward.json");
    EXPECT_EQ(GetComposeImage("ui/reward/shine", "star"), "content/effect/ui/star.png");
    EXPECT_EQ(GetComposeImage("reward/shine", "star"), "");
    // An empty folder name, a path without a folder, and brackets in the wrong order must each
    // give no value.
    EXPECT_FALSE(GetAllAniPath("/a") || GetActionPath("a") || GetRepeatedAnimation("a)3("));
}

TEST_F(EffectElements, AFrameAnimationPlaysOnItsAnchorAndLeavesNothingBehind) {
    addRow({.name = "flash",
            .resourcePath = "fx/flash/rgb",
            .targetAnchor = enNodeAnchor::TopRight,
            .elementAnchor = enNodeAnchor::BottomLeft});
    // The frame's bottom left sits on the card's top right, at 100, 140 from the corner. A 20 by
    // 20 frame has its centre 10 further each way.
    const Point spot = kCardCorner + Point{110, 150};
    ASSERT_NE(play("flash"), 0u);
    // Half a frame's time, so the samples fall at 0.05, 0.15 and 0.25 s, in the middle of each
    // colour.
    stepSeconds(0.05f);
    for (const engine::Color4 color : {kRed, kGreen, kBlue}) {
        EXPECT_THAT(pixelAt(spot), IsColor(color));
        EXPECT_EQ(heard, "");
        stepSeconds(0.1f);
    }
    EXPECT_EQ(heard, "end ");
    EXPECT_EQ(card->childCount(), 0);
    // The pack is let go with the last effect that played from it, so the second play below has to
    // load it again.
    EXPECT_EQ(cAnimationPackLoader::getInstance()->GetAnimateelement(kFlashPack), nullptr);

    play("flash");
    stepSeconds(0.15f);
    EXPECT_THAT(pixelAt(spot), IsColor(kGreen));
}

TEST_F(EffectElements, AnActionListLungesCallsAndPutsTheCardBack) {
    addActionList("lunge", R"(["move", 0, 0.5, 0, 1], ["scale", 0, 0.5, 2, 2], ["rotate", 0, 0.5, 30, 30],
        ["alpha", 0, 0.5, 0, 0.5], ["call", 0.5, 0], ["call", 0.6, 1], ["moveto", 0.4, 0.2, 50, 50], ["move", 1, 2])");
    // The entry's scale multiplies the card's own: 2 x 0.5 gives the 1 expected below, and the end
    // must restore 0.5.
    card->setScale(0.5);
    stMagicParam lunge = request("lunge");
    lunge.speed = 2;
    effects->CreateMagic(lunge);

    // At speed 2 this is 0.8 s of effect time, past the entries that end at 0.5.
    stepSeconds(0.4f);
    EXPECT_EQ(heard, "call ");
    // The target 300, 600 plus half the card's size, 50 and 70: during the effect the card is
    // placed by its centre. Opacity is 0.5 x 255, cut to 127.
    EXPECT_THAT(card->position(), IsNear({350, 670}));
    EXPECT_EQ(std::tuple(card->scale(), card->rotation(), card->opacity()), std::tuple(1, 30, 127));

    stepSeconds(0.7f);
    EXPECT_EQ(heard, "call end ");
    EXPECT_EQ(std::pair(card->position(), card->anchor()), std::pair(kCardCorner, Point()));
    EXPECT_EQ(std::tuple(card->scale(), card->rotation(), card->opacity()), std::tuple(0.5, 0, 255));
}

TEST_F(EffectElements, ComposedLayersComeAndGoInSecondsAndFrames) {
    // Digits after the point count frames, not hundredths of a second: 0.10 is ten frames, and has
    // not yet come at 0.35 s. Likewise 1.10 is one second and ten frames, so the effect is still
    // running at 1.30 s and over by 1.45 s. The third layer has no anchor; it neither shows on the
    // card nor holds the effect open until 9.
    addComposed("show", R"j(
        {"Image": "red", "Anchor": [0, 0], "EndTime": 1.10,
         "Actions": [["moveto", 0, 0, 0, 100], ["scale", 0, 0, 2, 2], ["alpha", 1, 1.10, 0, 0]]},
        {"Image": "fx/flash/rgb(2)", "Anchor": [10, 10], "BeginTime": 0.10, "EndTime": 1},
        {"Image": "red", "EndTime": 9})j");
    // The 40 by 20 picture starts centred on the card, rises 100 and doubles about its lower left
    // corner. The point 75, 35 lies just inside the far corner at 80, 40.
    const Point farCornerOfRed = kCardCentre + Point{-20 + 75, -10 + 100 + 35};
    play("show");
    stepSeconds(0.35f);
    EXPECT_THAT(pixelAt(farCornerOfRed), IsColor(kRed));
    EXPECT_THAT(pixelAt(kCardCentre), IsColor(kWhite));
    stepSeconds(0.5f);
    EXPECT_THAT(pixelAt(kCardCentre), IsColor(kGreen));  // the second round
    stepSeconds(0.45f);
    EXPECT_THAT(pixelAt(kCardCentre), IsColor(kWhite));
    EXPECT_EQ(heard, "");
    stepSeconds(0.15f);
    EXPECT_EQ(heard, "end ");
}

TEST_F(EffectElements, ALoopStartsOverFromItsFirstState) {
    addComposed("drift", R"({"Image": "red", "Anchor": [20, 10], "EndTime": 1,
        "Actions": [["moveto", 0, 1, 200, 0], ["color", 0.15, 1, 0, 0], ["call", 0.05, 0]]})",
                {.loops = true});
    play("drift");
    // This is 0.55 s into the third round: the picture has moved 200 x 0.55 = 110 and covers 90 to
    // 130. The colour entry ran in both earlier rounds, so plain red shows that the round began
    // afresh.
    stepSeconds(2.55f);
    EXPECT_THAT(pixelAt(kCardCentre + Point{100, 0}), IsColor(kRed));
    EXPECT_EQ(heard, "call call call ");
}

TEST_F(EffectElements, AScrollingLayerWrapsItsPicture) {
    addComposed("scroll", R"({"Image": "flash/sheet", "Anchor": [30, 10], "EndTime": 2,
        "Actions": [["shiftcenterto", 0, 1, 30, 10, -30, 10]]})");
    play("scroll");
    // Unshifted, the two samples would be red and blue. Once the picture has slid left by 10 to
    // 30, the left one is green and the right one has wrapped round to red.
    step(21);
    const engine::Image frame = capture();
    EXPECT_THAT(pixelAt(frame, kCardCentre - Point{20, 0}), IsColor(kGreen));
    EXPECT_THAT(pixelAt(frame, kCardCentre + Point{20, 0}), IsColor(kRed));
}

TEST_F(EffectElements, EachCallbackFiresOnceAtAnyFrameLength) {
    addActionList("list", R"(["moveto", 0, 0.3, 9, 9], ["call", 0.3, 0])");
    addActionList("instant", R"(["call", 0, 0])");
    // The second call lies beyond the layer's end and must stay silent, while the one exactly at
    // the end must be heard.
    addComposed("layers", R"({"Image": "red", "Anchor": [0, 0], "EndTime": 0.15,
        "Actions": [["moveto", 0, 3, 9, 9], ["call", 0.15, 0], ["call", 0.20, 0]]})");
    for (const char* name : {"list", "instant", "layers"}) {
        // The longest frame skips the whole effect in one step; the shortest still finishes within
        // the 1000 steps allowed.
        for (const float frame : {0.001f, kFrame, 0.1f, 0.3f, 50.f}) {
            heard.clear();
            const unsigned handle = play(name);
            for (int i = 0; i < 1000 && effects->IsHaveMagic(handle); ++i) engine::Director::instance().step(frame);
            EXPECT_EQ(heard, "call end ") << name << " at " << frame;
        }
    }
}

TEST_F(EffectElements, EveryKindEndsWhenItsTargetIsCleanedUp) {
    // A loop and two effects of 100 seconds, so that an early end can only come from the clean-up.
    addRow({.name = "frames", .resourcePath = "fx/flash/rgb", .loops = true});
    addActionList("list", R"(["moveto", 0, 100, 9, 9])");
    addComposed("layers",
                R"({"Image": "red", "Anchor": [0, 0], "EndTime": 100, "Actions": [["moveto", 0, 100, 9, 9]]})");
    for (const char* name : {"frames", "list", "layers"}) play(name);
    step(5);
    // `card` holds its own reference, so the sprite survives the removal and can be shown again.
    card->removeFromParent();
    show(card.get());
    EXPECT_TRUE(stepUntilOver());
    EXPECT_EQ(heard, "end end end ");
}

TEST_F(EffectElements, ADelayedSoundPlaysOnceUnlessTheEffectIsRemoved) {
    std::vector<std::string> sounds;
    GetMagicEffectSound() = {[&](const std::string& file) { return sounds.push_back(file), 7u; },
                             [&](unsigned id) { sounds.push_back(nsCommon::StringFormat("stop %u", id)); }};
    addActionList("boom", R"(["moveto", 0, 2, 9, 9])", {.sound = "boom", .soundDelayMs = 500});
    addActionList("silent", R"(["moveto", 0, 2, 9, 9])");

    const unsigned removed = play("boom");
    stepSeconds(0.4f);
    effects->RemoveMagic(removed);
    play("silent");
    play("boom");
    // Only 0.45 s of the second boom's half second has passed, and the first was removed at 0.4 s,
    // so nothing has sounded yet.
    stepSeconds(0.45f);
    EXPECT_THAT(sounds, ElementsAre());
    ASSERT_TRUE(stepUntilOver());
    // The stop carries the 7 that the play hook returned. The silent effect neither plays nor
    // stops anything.
    EXPECT_THAT(sounds, ElementsAre("content/audio/boom.mp3", "stop 7"));
}

TEST_F(EffectElements, SavingATimelineKeepsTheOtherEffectsOfItsFile) {
    addActionList("edit", R"(["scale", 0, 0.5, 2])");
    const auto set = engine::make<cMagicEffectSet>(request("edit"));
    const auto element = engine::make<cMagicEffectAction>(*effects, *stMagicEffectProperty::find("edit"));
    element->SetEffectSet(set);
    set->AddMagic(element);
    ASSERT_TRUE(set->Init() && element->SaveActions());
    // The missing second scale value is written out as 0, and "other" survives because the save
    // replaces this effect's entry alone.
    EXPECT_EQ(JsonDocument::load("content/effect/fx/edit.json").print(),
              R"({"main":[["scale",0,0.5,2,0]],"other":[]})");
}

TEST_F(EffectElements, APackNamesItsTexturesBeforeLoadingAndFlipsItsSequences) {
    cAnimationPackLoader& packs = *cAnimationPackLoader::getInstance();
    std::vector<std::string> textures;
    packs.PreLoading(kFlashPack);
    packs.AddTextureResource(textures);
    EXPECT_THAT(textures, ElementsAre(testing::EndsWith("fx/flash/sheet.png")));
    // Preloading gives the texture names without making animations; `loadAnimations` does that.
    EXPECT_FALSE(packs.getAnimate(kFlashPack, "rgb"));

    ASSERT_TRUE(packs.loadAnimations(kFlashPack));
    card->runAction(packs.getSequence(std::string(kFlashPack) + "rgb"));
    step();
    // Only the lower-case "true" counts as a flip, so the pack's TRUE for x has no effect.
    EXPECT_EQ(std::pair(card->isFlippedX(), card->isFlippedY()), std::pair(false, true));
}

}  // namespace
