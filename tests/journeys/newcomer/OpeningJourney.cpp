/*
 * Tests what a new player meets around the first lessons: the opening video, the carousel of
 * roles, the naming of the hero and the comics, and also the form for gift codes. Tests of the
 * carousel begin with the new account "ann" and openCarousel(), which gets past the video and the
 * greeting on top of it. The video's loading state and the comic's pages are tested by putting the
 * node on the running scene by hand, after an ordinary login. Several tests tap where a tap must
 * do nothing, and then check that no page opened or no request was sent.
 */
#include "Classes/util/Nodes.h"
#include "Classes/util/Texts.h"
#include "Classes/view/newcomer/ConfirmCreatePage.h"
#include "Classes/view/newcomer/CreateRolePage.h"
#include "Classes/view/newcomer/cCartoonNode.h"
#include "Classes/view/newcomer/cLoadVedioLayer.h"
#include "tests/journeys/newcomer/NewcomerJourney.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

class Opening : public NewcomerJourney {
protected:
    void openCarousel() {
        watchVideo("ann");
        followStep();
    }

    /// Once the carousel has come to rest.
    int roleInTheMiddle() {
        // A turn of the carousel takes time, and the position is meaningful only once it has
        // stopped.
        wait(0.6f);
        const int role = screen::find<CreateRolePage>()->selectedRole();
        const engine::Point middle = ContentPoint{320, 0};
        // The selected number alone could be right while the picture is not, so the role's widget
        // must also stand in the middle, to within one unit.
        EXPECT_NEAR(screen::widget("role" + std::to_string(role))->worldCenter().x, middle.x, 1);
        return role;
    }

    KxTurnPageLayer* openComic(int& endings) {
        // The callback refers to the caller's counter, which must therefore outlive the comic.
        // "2(6)" asks for comic 2 with six pages.
        g_AddToRunningScene(cCartoonNode::Create("2(6)", [&] { ++endings; }));
        return waitForNode<KxTurnPageLayer>();
    }
};

TEST_F(Opening, TheVideoTakesEveryTouchAndOffersItsButtonOnlyAtTheEnd) {
    submitLogin("ann");
    const engine::Node* button = waitForNode<cLoadVedioLayer>()->continueButton();
    for (int shot = 0; shot < 3; ++shot) {
        // Looks at the video after about 2, 5 and 8 seconds. Each time it taps the place of the
        // hidden button and that of chooseBtn underneath, and neither tap may have an effect.
        wait(shot == 0 ? 2 : 3);
        saveScreen("video-" + std::to_string(shot));
        EXPECT_FALSE(button->isVisible());
        tap(button);
        tap(screen::widget("chooseBtn")->worldCenter());
    }
    EXPECT_FALSE(screen::find<ConfirmCreatePage>());
    waitFor([=] { return button->isVisible(); }, "the video to end");
    wait(3);
    saveScreen("video-title");
    tap(button);
    EXPECT_FALSE(screen::find<cLoadVedioLayer>());
    EXPECT_TRUE(overlay());
}

TEST_F(Opening, TheVideoSaysItIsLoadingUntilItsFirstShotIsOnTheScreen) {
    logIn();
    // The effect loads its pictures in the next frame, which on a slow device may take seconds.
    cLoadVedioLayer* video = cLoadVedioLayer::Create("openmovie", {});
    g_AddToRunningScene(video);
    // Asked right after the video is added, before a further frame can load the pictures and end
    // the loading state.
    EXPECT_TRUE(video->showsLoading());
    EXPECT_FALSE(video->showsShots());
    saveScreen("video-loading");
    waitFor([=] { return video->showsShots(); }, "the first shot");
    EXPECT_FALSE(video->showsLoading());
}

TEST_F(Opening, TheCarouselTurnsByArrowAndSwipeOneTurnAtATime) {
    openCarousel();
    // The carousel starts at role 1, so turning right gives 2, 0 and 1. The second tap on the
    // arrow and the one on chooseBtn fall within the turn and must be ignored, or the role would
    // move on by two or the name page would open.
    for (const int expected : {2, 0, 1}) {
        tap("arrowRight");
        tap("arrowRight");
        tap("chooseBtn");
        EXPECT_EQ(roleInTheMiddle(), expected);
        EXPECT_FALSE(screen::find<ConfirmCreatePage>());
        saveScreen("role-" + std::to_string(expected));
    }
    // Each swipe starts from the role the one before has left. A distance of 30 is too short and
    // 31 is enough: to the right it goes from 1 to 0, to the left from 0 back to 1. Even 250 turns
    // by one role only.
    const std::pair<float, int> swipes[] = {{30, 1}, {31, 0}, {-30, 0}, {-31, 1}, {250, 0}};
    for (const auto& [distance, expected] : swipes) {
        drag(ContentPoint{320, 600}, ContentPoint{320 + distance, 600});
        EXPECT_EQ(roleInTheMiddle(), expected) << distance;
    }
    tap("arrowLeft");
    EXPECT_EQ(roleInTheMiddle(), 2);

    createHero("Annwyn");
    EXPECT_THAT(lastRequest("addHeroPlayerCard"), ElementsAre(_, "2", "Annwyn"));
    waitForGround();
}

TEST_F(Opening, AnEmptyOrTakenNameIsRefusedAndARolledOneAccepted) {
    openCarousel();
    tap("chooseBtn");
    wait(0.3f);
    saveScreen("name");
    tap("botton_change_name_close");
    EXPECT_FALSE(sees(kNameField));

    tap("chooseBtn");
    wait(0.3f);
    EXPECT_NE(textOf(kNameField), "");
    // The page opens with a name already filled in, so the field has to be cleared to try an empty
    // one.
    tap("button_input_clear");
    tap("button_change_name_ok");
    waitForText(g_Text("tip_username_empty"));
    // An empty name is refused without asking the server.
    EXPECT_THAT(server().requests("addHeroPlayerCard"), IsEmpty());

    typeInto(kNameField, "Veteran");
    tap("button_change_name_ok");
    waitForText("That name is taken.");

    tap("nameBtn");
    // Read before confirming, while the field is still there to be read.
    const std::string rolled = textOf(kNameField);
    tap("button_change_name_ok");
    waitForGround();
    EXPECT_EQ(server().player("ann").name, rolled);
}

TEST_F(Opening, TheComicEndsBeyondItsLastPageOrWhenSkipped) {
    logIn();
    int endings = 0;
    const KxTurnPageLayer* book = openComic(endings);
    tap(screen::widget("moreBtn")->worldCenter());
    EXPECT_FALSE(sees("buttonPanel")) << "the hub lies under the comic";
    // There is no page before the first, so the loop below must still find page 0.
    turnPage(false);
    for (int page = 0; page < 6; ++page) {
        EXPECT_EQ(book->currentPage(), page);
        EXPECT_FALSE(sees("end_Panel"));
        saveScreen("comic-" + std::to_string(page));
        // The sixth turn, from page 5, goes past the last page and brings up the end panel.
        turnPage();
    }
    saveScreen("comic-end");
    tap("startButton");
    EXPECT_EQ(endings, 1);

    openComic(endings);
    tap("skipButton");
    EXPECT_EQ(endings, 2);
    EXPECT_FALSE(screen::find<cCartoonNode>());

    // Wrong forms give no comic: no number of pages, unclosed or reversed brackets, no name, a
    // count that is empty or negative, and a count beyond the pictures that exist.
    for (const char* text : {"", "2", "2(6", "2)6(", "(6)", "2()", "2(-1)", "2(7)"})
        EXPECT_FALSE(cCartoonNode::Create(text)) << text;
    // Pages are counted from 0, so seven pages would need 6.png. It is the only picture reported
    // missing, so the malformed texts did not get as far as looking for one.
    EXPECT_THAT(takeMissing(), ElementsAre(testing::HasSubstr("cartoon/2/6.png")));
}

TEST_F(Opening, ANewSectionOpensWithItsDownloadedComic) {
    constexpr int kLastSceneOfGreenvale = 0x10302;
    // Starts at the last scene of a section, so that playing on opens the next one. The name read
    // at the end shows that the map has moved there.
    arrangeTraveller(kLastSceneOfGreenvale, 60);
    logIn("ann");
    setOff();
    playUntil([] { return screen::find<cCartoonNode>() != nullptr; }, "the comic");
    saveScreen("comic-section");
    turnPage();
    turnPage();
    tap("startButton");
    EXPECT_FALSE(screen::find<cCartoonNode>());
    EXPECT_EQ(textOf("raid_name"), "Frostreach");
}

TEST_F(Opening, AGiftCodeWorksOnce) {
    const auto redeem = [this](const std::string& code) {
        typeInto("cd_key_Intermediate_TextField", code);
        tap("cd_key_Sure_TextButton");
    };
    logIn();
    const size_t parcels = server().player("veteran").warehouse.size();
    tap("moreBtn");
    tap("cdkeyBtn");
    saveScreen("gift-code");
    redeem("");
    // An empty code is not sent at all, unlike the unknown one after it, which is answered with a
    // message.
    EXPECT_THAT(server().requests("checkActiveCode"), IsEmpty());
    redeem("NONSENSE");
    waitForText("That code is not valid.");

    redeem("WELCOME");
    waitForText("Your gift is waiting");
    tapText("OK");
    const size_t parcelsWithGift = server().player("veteran").warehouse.size();
    EXPECT_GT(parcelsWithGift, parcels);
    EXPECT_EQ(textOf("warehouseNum"), std::to_string(parcelsWithGift)) << "the Depot's badge counts the gift";

    redeem("WELCOME");
    waitForText("You have already used that code.");
    // The second attempt must not add another parcel.
    EXPECT_EQ(server().player("veteran").warehouse.size(), parcelsWithGift);
    tap("cd_key_Top_Button");
    EXPECT_FALSE(sees("cd_key_Panel"));
}

}  // namespace
