/*
 * Plays the invitation pages as a player would, and checks what the screen shows against what the
 * sandbox server holds. A code typed into the redeem tab goes to the server, and its rewards come
 * back as screens to tap away. The inviter's side is checked against the parcels in the warehouse.
 * Where a test needs a code redeemed beforehand, it calls the service directly before logging in.
 */
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/logic/social/cInviteLogic.h"
#include "Classes/model/GameData.h"
#include "tests/journeys/social/SocialJourney.h"

namespace {

constexpr char kService[] = "systemInviteGiftService";
constexpr char kRedeemTab[] = "under_info4_TextButton";

class Invitations : public SocialJourney {
protected:
    void redeem(const std::string& code) {
        typeInto("sendcode_TextField", code);
        tap("sendCode_Button");
    }
    void expectRefusal(const std::string& text) {
        waitForText(text);
        if (sees("tbSure")) tap("tbSure");
    }
    // Taps once a second, and not at all when the reward has already ended. After 20 taps the test
    // fails instead of looping for good.
    void tapThroughRewards() {
        for (int taps = 0; !cRewardLogic::GetInstance()->IsEnd(); ++taps) {
            if (taps == 20) fail("the reward never ends");
            wait(1);
            tapText("OK");
        }
    }
    std::string redeemBadge() { return badgeOn(waitForWidget(kRedeemTab)->renderer()); }
};

TEST_F(Invitations, TheInvitedPlayerIsRewardedForTheCodeAndAgainAtLevel30) {
    logIn("rival");
    const int gems = g_GetPlayerData()->money;
    openFromMenu("inviteBtn");
    EXPECT_EQ(redeemBadge(), "1");
    tap(kRedeemTab);
    saveScreen("invite-redeem");
    // A multi-byte character, a quote, a format directive and a hash must all reach the server
    // unchanged.
    redeem("龍\"%s#");
    EXPECT_EQ(lastRequest("playerUseInviteCode").back(), "龍\"%s#");
    expectRefusal("That is nobody's invitation code.");
    redeem(server().player("rival").inviteCode());
    expectRefusal("That is your own code.");

    redeem(server().player("veteran").inviteCode());
    tapThroughRewards();
    EXPECT_EQ(g_GetPlayerData()->money, gems + 100);
    EXPECT_FALSE(sees("sendCode_Button"));
    saveCalmScreen("invite-claim");

    tap("get_Button");
    tapThroughRewards();
    // The claim brings 300 on top of the 100 for the code; both are counted from the gems at the
    // start.
    EXPECT_EQ(g_GetPlayerData()->money, gems + 400);
    EXPECT_EQ(server().player("rival").money, gems + 400);
    EXPECT_FALSE(waitForWidget("get_Button")->isTouchEnabled());
    EXPECT_EQ(redeemBadge(), "");

    tap("homeButton");
    openFromMenu("inviteBtn");
    tap("under_info3_TextButton");
    EXPECT_EQ(textOf("friendLabel"), "Veteran");
    saveScreen("invite-circle");
}

TEST_F(Invitations, BelowLevel30TheClaimShowsNoBadgeAndIsRefused) {
    // One level below the limit of 30, to test its edge.
    server().arrange("ann", [](sandbox::Player& ann) { ann.hero().level = 29; });
    call(kService, "playerUseInviteCode", {idOf("ann"), server().player("veteran").inviteCode()});
    logIn("ann");
    openFromMenu("inviteBtn");
    EXPECT_EQ(redeemBadge(), "");
    tap(kRedeemTab);
    tap("get_Button");
    expectRefusal("level 30.");
    EXPECT_EQ(cInviteLogic::GetInstance()->invitedStage(), 30);
}

TEST_F(Invitations, TheInviterSeesTheCountsAndHasWhatThePagePromises) {
    const std::string code = server().player("veteran").inviteCode();
    const std::size_t parcelsBefore = server().player("veteran").warehouse.size();
    server().arrange("ann", [](sandbox::Player&) {});
    for (const char* account : {"ann", "rival"}) call(kService, "playerUseInviteCode", {idOf(account), code});
    logIn();
    openFromMenu("inviteBtn");
    EXPECT_EQ(textOf("codeLabel"), code);
    saveScreen("invite-code");
    tap("under_info1_TextButton");
    saveScreen("invite-rules");
    tap("under_info2_TextButton");
    EXPECT_EQ(textOf("invitenum_Edit_Label"), "2");
    EXPECT_EQ(textOf("lvnum_Edit_Label"), "1");
    saveScreen("invite-rewards");

    std::vector<int> promised;
    const JsonDocument page = JsonDocument::load("content/ui/invite/inviteReward.json");
    for (const Json stage : page["inviteDetailReward"]) {
        if (cInviteLogic::GetInstance()->GetInviteRewardStage(stage["systemInviteGiftId"].integer())->given) {
            promised.push_back(stage["treasureList"][0]["icon"].integer());
        }
    }
    std::vector<int> received;
    const sandbox::Player inviter = server().player("veteran");
    // New parcels are expected at the end, so the earlier ones are skipped by count. The span
    // views the vector inside `inviter`, so that copy must outlive the loop.
    for (const sandbox::Parcel& parcel : std::span(inviter.warehouse).subspan(parcelsBefore))
        received.push_back(parcel.prop);
    // Two empty lists would be equal as well, hence the count. The comparison after it also
    // demands the same order.
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(received, promised);
}

}  // namespace
