/*
 * Plays conversations on the message board through the game's screens and compares what is drawn
 * with what the sandbox server holds. The logged-in player acts by taps and typed text, while the
 * other side acts by direct service calls, whose effects are read after receivePushes() or once a
 * screen is opened. post() needs an open board; shown() then gives the drawn texts and
 * serverBoard() the stored ones, in opposite orders.
 */
#include "Classes/logic/social/cMsgBoardLogic.h"
#include "Classes/view/social/cMsgBoardNode.h"
#include "tavixsupport/ui/view/KxTabSimpleNode.h"
#include "tests/journeys/social/SocialJourney.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Board : public SocialJourney {
protected:
    static engine::Node* visitorsTab() { return screen::find<KxTabSimpleNode>()->GetItemNode(0); }

    void post(const std::string& text) {
        tap("msgTextButton");
        typeInto("ThirdBg_Intermediate_TextField", text);
        tap("ThirdBg_BG_Sure_TextButton");
    }
    // Reads the board as its own owner, so the id is passed twice. Lines stay in the reply's
    // order, oldest first, the reverse of shown().
    std::vector<std::string> serverBoard(const std::string& account) {
        std::vector<std::string> lines;
        const auto board = call("playerMessageService", "getPlayerMessage", {idOf(account), idOf(account)});
        for (const auto& line : board["playerMessage"]) lines.push_back(line["content"]);
        return lines;
    }
    /// The messages as they are drawn, from the top.
    static std::vector<std::string> shown() {
        auto widgets = screen::widgets("msgTextArea");
        // Widgets need not be found in drawing order. y grows upwards, so heights 500 and 300
        // become -500 and -300 and the upper one sorts first.
        std::ranges::sort(widgets, {}, [](const engine::Widget* widget) { return -widget->worldCenter().y; });
        std::vector<std::string> lines;
        for (engine::Widget* widget : widgets) lines.push_back(LayoutBinder(widget).text("msgTextArea"));
        return lines;
    }
};

TEST_F(Board, AMessageReachesAFriendWhoseAnswerRaisesTheBadge) {
    befriend("veteran", "rival");
    logIn();
    receivePushes();
    openFromMenu("friendBtn");
    tapInCell("rightTextButton", "rival");
    EXPECT_THAT(shown(), IsEmpty());
    post("");
    EXPECT_THAT(server().requests("addPlayerMessage"), IsEmpty());
    post("Ready for a rematch?");
    EXPECT_THAT(shown(), ElementsAre("Ready for a rematch?"));
    EXPECT_THAT(serverBoard("rival"), ElementsAre("Ready for a rematch?"));
    tap("Exchange_Top_Button");
    tap("FriendList_TOP_Button");

    // A later time puts the answer clearly above the first message, as the last check expects.
    server().advanceTime(60);
    call("playerMessageService", "addPlayerMessage", {idOf("rival"), idOf("veteran"), "Name the place."});
    receivePushes();
    openFromMenu("friendBtn");
    EXPECT_EQ(badgeOn(visitorsTab()), "2") << "one was waiting at login";
    tap(visitorsTab());
    EXPECT_EQ(badgeOn(visitorsTab()), "");
    EXPECT_THAT(textsOf("rolenameLabel"), ElementsAre("Rival", "Isolde", "Garrick"));
    saveCalmScreen("visitors");
    tapInCell("checkTextButton", "rival");
    EXPECT_THAT(shown(), ElementsAre("Name the place.", "Ready for a rematch?"));
    saveScreen("board");
}

TEST_F(Board, OddNamesAndMessagesArriveAsTheyWereWritten) {
    const std::string name = "#龍 \"%s\" <b>#WWWWWWWW";
    const std::string odd = "你好 🐉 <c>{a}[b] \"q\" \\ %s%n #2 a&b=c+d";
    server().arrange("rival", [&](sandbox::Player& rival) { rival.name = name; });
    befriend("veteran", "rival");
    logIn();
    openFromMenu("friendBtn");
    tapInCell("rightTextButton", "rival");
    tap("msgTextButton");
    EXPECT_EQ(textOf("ThirdBg_Top_Label"), "Write to " + name);
    typeInto("ThirdBg_Intermediate_TextField", "a draft");
    // Closes the dialog from code instead of by its Cancel button; that way must drop the draft
    // too.
    screen::find<cMsgBoardNode>()->CloseAnwsertUI();
    EXPECT_FALSE(sees("ThirdBg_Intermediate_TextField"));
    tap("msgTextButton");
    EXPECT_EQ(textOf("ThirdBg_Intermediate_TextField"), "") << "a closed dialog keeps no draft";
    tap("ThirdBg_BG_Cancel_TextButton");

    std::string wall;
    // Posting the wall twice over gives 108 characters, and exactly 54 must survive on the server
    // and on screen, with no character split.
    for (int i = 0; i < 54; ++i) wall += "龍";
    post(odd);
    post(wall + wall);
    EXPECT_THAT(serverBoard("rival"), ElementsAre(odd, wall));
    EXPECT_THAT(shown(), ElementsAre(wall, odd));
    saveCalmScreen("board-odd-text");
}

TEST_F(Board, ALongBoardOpensOnItsNewestMessage) {
    for (int i = 1; i <= 12; ++i) {
        // One second apart, so that the order of the twelve is certain.
        server().advanceTime(1);
        call("playerMessageService", "addPlayerMessage", {idOf("rival"), idOf("veteran"), std::to_string(i)});
    }
    logIn();
    tap("heroiconPanel");
    tap("PersonalInfo_ExchangePlate_TextBtn");
    EXPECT_EQ(shown().at(0), "12");
    post("Enough!");
    EXPECT_EQ(shown().at(0), "Enough!");
}

TEST_F(Board, AnAnswerNeverGoesToTheOwnerOfThePreviousBoard) {
    server().arrange("ann", [](sandbox::Player&) {});
    logIn();
    cMsgBoardLogic* boards = cMsgBoardLogic::GetInstance();
    boards->RequestGetMsg(idOf("ann"), "Ann");
    post("For Ann");
    tap("Exchange_Top_Button");

    // No settle() stands before the next check: the old board has to vanish with the request, not
    // with its reply, and the next post must follow the new id.
    boards->RequestGetMsg(idOf("rival"), "");
    EXPECT_THAT(shown(), IsEmpty()) << "even before the reply";
    post("For the nameless");
    EXPECT_THAT(serverBoard("ann"), ElementsAre("For Ann"));
    EXPECT_THAT(serverBoard("rival"), ElementsAre("For the nameless"));
}

}  // namespace
