#pragma once

#include "Classes/util/Nodes.h"
#include "engine/text/Label.h"
#include "engine/widget/Widget.h"
#include "sandbox/Service.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tests/support/journey/Journey.h"

/// A journey in which other players act too, as their own clients would.
class SocialJourney : public Journey {
protected:
    int idOf(const std::string& account) { return server().player(account).id; }

    /// Runs a command that must succeed, and gives its "msg".
    sandbox::Json call(const std::string& service, const std::string& method, std::vector<sandbox::Param> params) {
        const auto reply = sandbox::Json::parse(server().call(service, method, std::move(params)));
        EXPECT_EQ(reply.value("errorCode", 0), 0) << reply;
        return reply["msg"];
    }

    /// The names in one of an account's lists on the server: 0 friends, 1 sent, 2 received.
    std::vector<std::string> serverList(const std::string& account, int status) {
        std::vector<std::string> names;
        for (const auto& entry : call("friendsService", "getFriendsList", {idOf(account), status})) {
            names.push_back(entry["targetName"]);
        }
        return names;
    }

    void befriend(const std::string& one, const std::string& other) {
        call("friendsService", "addFriends", {idOf(one), idOf(other)});
        call("friendsService", "agreeFriends", {idOf(other), idOf(one)});
    }

    void openFromMenu(const std::string& button) {
        tap("moreBtn");
        wait(0.5f);
        tap(button);
    }

    /// Taps the button of this name in the cell of that account's player.
    void tapInCell(const std::string& button, const std::string& account) {
        settle();
        for (engine::Widget* candidate : screen::widgets(button)) {
            if (candidate->tag() == idOf(account)) return tap(candidate);
        }
        fail("no " + button + " for " + account);
    }

    static std::vector<std::string> textsOf(const std::string& path) {
        std::vector<std::string> texts;
        for (engine::Widget* widget : screen::widgets(path)) texts.push_back(LayoutBinder(widget).text(widget->name()));
        return texts;
    }

    /// The number on a node's badge; empty while none shows.
    static std::string badgeOn(const engine::Node* node) {
        const engine::Node* badge = node->childByTag(kBadgeTag);
        if (!badge || !badge->isVisible()) return {};
        for (const auto& child : badge->children()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) return label->text();
        }
        return {};
    }

    /// Lets a toast pass first.
    void saveCalmScreen(const std::string& name) {
        wait(3);
        saveScreen(name);
    }
};
