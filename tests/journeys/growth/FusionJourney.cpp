/*
 * Fuses cards of matching kinds and checks stars, price, inherited stats and which cards the list
 * still offers. The cards are given before the screen is opened, because opening it logs in and
 * the client takes its bag from there. Each fusion runs from the main card to an assist, the
 * button, the dialog and the confirmed result. Stars are counted in the drawn nodes themselves, by
 * the texture that a lit star uses.
 */
#include "Classes/util/Paths.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/journeys/growth/GrowthJourney.h"

namespace {

using Fusion = GrowthJourney;
using sandbox::Card;

// Counts through the whole subtree by comparing texture pointers, so stars drawn with another
// texture add nothing. The texture must not be null, or each sprite without a texture would count
// as lit.
int litStarsUnder(const engine::Node& node, const engine::Texture* lit) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    int count = sprite && sprite->texture() == lit ? 1 : 0;
    for (const auto& child : node.children()) count += litStarsUnder(*child, lit);
    return count;
}

/// The lit stars of the card that a widget shows.
int litStars(const std::string& path) {
    const engine::Widget* widget = screen::widget(path);
    // -1 keeps a missing widget apart from a card without lit stars. When the cache has no such
    // texture the answer is 0.
    if (!widget) return -1;
    const engine::Texture* lit = engine::TextureCache::instance().find(g_GetUICommonName("star1.png"));
    return lit ? litStarsUnder(*widget->renderer(), lit) : 0;
}

TEST_F(Fusion, ACardGainsStarsUntilItHasThemAll) {
    const int main = give(kWolf);
    const int grown = give(kFox, [](Card& card) { card.level = 50; });
    const int young = give(kFox);
    const int goldBefore = veteran().gold;
    open("MenuBt_Compose");
    saveScreen("fusion");
    tap(cell(main));
    tap(cell(grown));
    EXPECT_EQ(textOf("Money"), "3000");
    saveScreen("fusion-chosen");
    tap("SureButton");
    EXPECT_EQ(textOf("taInfo1"), g_Text("composeMaxInfo"));
    saveScreen("fusion-dialog");
    tap("tbSure");
    wait(3);
    EXPECT_TRUE(sees("ivinherit10"));
    // The gain is compared with the server's card and the new total with the client's, so the
    // effect has to agree with both sides.
    EXPECT_EQ(textOf("lbinheritAttack"), "+" + std::to_string(veteran().card(main).inherited.atk));
    EXPECT_EQ(textOf("laAttackValue"), std::to_string(g_GetCardBag()->GetCardByID(main)->atk));
    saveScreen("fusion-effect");
    waitForWidget("confirmBtn");
    saveScreen("fusion-result");
    tap("confirmBtn");
    EXPECT_TRUE(sees(cell(main) + "/FrameImg"));

    tap(cell(young));
    tap("SureButton");
    tap("tbSure");
    tap("confirmBtn");
    EXPECT_EQ(veteran().card(main).star, 3);
    // The second fusion takes the card from two stars to three, its last. It leaves the list, and
    // the screen asks for a new main card.
    EXPECT_FALSE(sees(cell(main)));
    EXPECT_EQ(textOf("lbTip"), g_Text("composeSelectMain"));
    // Two fusions at 3000 each.
    EXPECT_EQ(goldBefore - veteran().gold, 6000);
    expectToAgreeWithServer();
}

TEST_F(Fusion, TheMainCardShowsTheStarThatItHasGainedFromTheReplyOn) {
    const int main = giveTeacher(kWolf);
    const int assist = give(kFox);
    // Left over on purpose: with no match remaining, the main card would be released after the
    // fusion and its picture could not be checked.
    const int spare = give(kFox);
    open("MenuBt_Compose");
    tap(cell(main));
    EXPECT_EQ(litStars("CardImg"), 1);
    tap(cell(assist));
    tap("SureButton");
    tap("tbSure");
    // This widget belongs to the running effect, so the star is checked before the result can be
    // confirmed.
    waitForWidget("ivinherit5");
    EXPECT_EQ(litStars("CardImg"), 2) << "while the gains are counted";
    saveScreen("fusion-star-gained");
    waitForWidget("confirmBtn");
    tap("confirmBtn");
    EXPECT_EQ(litStars("CardImg"), 2);
    EXPECT_TRUE(sees(cell(spare)));
    EXPECT_EQ(veteran().card(main).star, 2);

    switchTo("MenuBt_AddSkill");
    tap(cell(main));
    EXPECT_EQ(litStars("AssistImg"), 2) << "another screen of the menu";
    saveScreen("fusion-star-elsewhere");
}

// Choosing an order builds the list anew, which must keep the filter of the moment. With a main
// card chosen, that shuts out another series, a card with more stars and a card with all its
// stars. Without one, only the card with all its stars stays away.
TEST_F(Fusion, SortingNeverBringsBackCardsThatDoNotFit) {
    const int main = give(kWolf);
    const int otherSeries = give(kBoar);
    const int moreStars = give(kFox, [](Card& card) { card.star = 2; });
    const int allStars = give(kFox, [](Card& card) { card.star = 3; });
    open("MenuBt_Compose");
    tap(cell(main));
    tap("txbtSort");
    tap("choice1");
    for (const int id : {otherSeries, moreStars, allStars}) EXPECT_FALSE(sees(cell(id)));

    // A tap on the main card's picture lets it go.
    tap("CardImg");
    tap("txbtSort");
    tap("choice2");
    EXPECT_TRUE(sees(cell(otherSeries)));
    EXPECT_FALSE(sees(cell(allStars)));
}

TEST_F(Fusion, AMainCardThatHasAbsorbedItsLastMatchIsReleased) {
    // Runs before the two cards are given, so they keep the stars they are made with. The cards
    // that the veteran already had are full and cannot serve as further matches, which makes the
    // fox the only one.
    server().arrange("veteran", [](sandbox::Player& player) {
        for (Card& card : player.cards) card.star = 3;
    });
    const int main = give(kWolf);
    const int assist = give(kFox);
    open("MenuBt_Compose");
    tap(cell(main));
    tap(cell(assist));
    tap("SureButton");
    tap("tbSure");
    tap("confirmBtn");
    EXPECT_EQ(veteran().card(main).star, 2);
    EXPECT_EQ(textOf("lbTip"), g_Text("composeSelectMain"));
}

TEST_F(Fusion, ACardWithNothingToAbsorbSaysSo) {
    // With two stars each, the veteran's own cards have more than the new wolf and do not fit it.
    server().arrange("veteran", [](sandbox::Player& player) {
        for (Card& card : player.cards) card.star = 2;
    });
    const int main = give(kWolf);
    open("MenuBt_Compose");
    tap(cell(main));
    EXPECT_EQ(textOf("lbTip"), g_Text("composeNoCard"));
    EXPECT_TRUE(seesText(g_Text("composeSelectWarning")));
    saveScreen("fusion-nothing");
}

}  // namespace
