// A server that answers a list with far more than a screen may show: the game keeps and builds what an honest page of
// that list does, and the page takes a touch as soon.

#include <nlohmann/json.hpp>

#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/logic/social/cMsgBoardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/social/cFriendManager.h"
#include "Classes/view/social/cFriendNode.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/view/KxTabSimpleNode.h"
#include "tests/journeys/social/SocialJourney.h"

namespace {

using nlohmann::json;

/// What a page has built: its nodes, its labels, and those among them that have been drawn and so hold a picture.
struct Built {
    int nodes = 0;
    int labels = 0;
    int drawnLabels = 0;
};

Built builtUnder(const engine::Node& node) {
    Built built{1, 0, 0};
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        ++built.labels;
        if (label->texture()) ++built.drawnLabels;
    }
    for (const auto& child : node.children()) {
        const Built inner = builtUnder(*child);
        built.nodes += inner.nodes;
        built.labels += inner.labels;
        built.drawnLabels += inner.drawnLabels;
    }
    return built;
}

/// `count` players, as a friend list or a board's visitors name them.
json players(int count, const char* nameKey) {
    json list = json::array();
    for (int index = 0; index < count; ++index) {
        list.push_back({{"targetId", 900000 + index},
                        {nameKey, "Stranger " + std::to_string(index)},
                        {"level", 10 + index % 50},
                        {"icon", 1},
                        {"lastLoginTime", 0},
                        {"lastTime", 1000 + index}});
    }
    return list;
}

class LongLists : public SocialJourney {
protected:
    /// The texts of one row of these lists.
    static constexpr int kLabelsOfARow = 6;

    /// Answers every list of `method` with `count` players.
    void answer(const std::string& method, int count, const char* nameKey) {
        const std::string list = players(count, nameKey).dump();
        server().setRewriter([=](const std::string& sent, const std::string& text) {
            if (sent != method) return text;
            json reply = json::parse(text);
            reply["msg"] = json::parse(list);
            return reply.dump();
        });
    }

    static engine::Node* tab(eFriendTab which) {
        return screen::find<KxTabSimpleNode>()->GetItemNode(static_cast<int>(which));
    }

    /// Opens the friend page on a tab, and gives what it built once drawn.
    Built openOn(eFriendTab which) {
        openFromMenu("friendBtn");
        if (which != eFriendTab::Friends) tap(tab(which));
        settle();
        saveScreen("long-list-" + std::to_string(static_cast<int>(which)));
        return builtUnder(*waitForNode<cFriendNode>());
    }

    /// The page takes a touch: its close button closes it.
    void closePage() {
        tap("FriendList_TOP_Button");
        settle();
        EXPECT_EQ(screen::find<cFriendNode>(), nullptr);
    }
};

TEST_F(LongLists, TenThousandFriendsKeepAndBuildWhatTheThirtyThatThePlayerMayHaveDo) {
    logIn();
    const int most = cFriendLogic::GetInstance()->GetNormalFriendMaxNum();
    ASSERT_EQ(most, 30) << "the sandbox's quota";

    answer("getFriendsList", most, "targetName");
    const Built honest = openOn(eFriendTab::Friends);
    // Four rows show at once: the others' texts are never drawn, and so take no room on a texture page.
    EXPECT_LT(honest.drawnLabels, 8 * kLabelsOfARow);
    closePage();

    answer("getFriendsList", 10000, "targetName");
    const Built flooded = openOn(eFriendTab::Friends);
    EXPECT_EQ(g_GetFriendManager()->GetFriendCount(eFriendType::Normal, eFriendStatue::Friend), most);
    EXPECT_EQ(textsOf("rolenameLabel").size(), static_cast<size_t>(most));
    EXPECT_EQ(textOf("Friend_Label"), "30/30");
    EXPECT_EQ(flooded.nodes, honest.nodes);
    EXPECT_LE(flooded.drawnLabels, honest.labels);
    closePage();
}

TEST_F(LongLists, TenThousandRequestsOrVisitorsKeepAndBuildAPageOfCells) {
    const std::pair<eFriendTab, std::size_t> lists[] = {
        {eFriendTab::Received, cFriendManager::kMostListed},
        {eFriendTab::Visitors, cMsgBoardLogic::kMostVisitors},
    };
    logIn();
    for (const auto& [which, most] : lists) {
        SCOPED_TRACE(static_cast<int>(which));
        const bool visitors = which == eFriendTab::Visitors;
        const std::string method = visitors ? "getTargetMessageList" : "getFriendsList";
        const char* nameKey = visitors ? "name" : "targetName";

        answer(method, static_cast<int>(most), nameKey);
        const Built honest = openOn(which);
        closePage();

        answer(method, 10000, nameKey);
        const Built flooded = openOn(which);
        const int kept = visitors ? cMsgBoardLogic::GetInstance()->GetMsgLeaverInfoCount()
                                  : g_GetFriendManager()->GetFriendCount(eFriendType::Normal, eFriendStatue::Received);
        EXPECT_EQ(kept, static_cast<int>(most));
        EXPECT_EQ(textsOf("rolenameLabel").size(), most);
        EXPECT_EQ(flooded.nodes, honest.nodes);
        // Which rows have been drawn depends on which frames of the page's opening were drawn, so the pictures are
        // held to what the honest page's rows could take at most.
        EXPECT_LE(flooded.drawnLabels, honest.labels);
        closePage();
    }
}

}  // namespace
