// The daily paper.

#include "sandbox/Service.h"
#include "sandbox/services/ActivityService.h"

namespace sandbox {
namespace {

constexpr int kActivityNews = 3;

/// An entry of content/notice/world/paper.yaml. All fields are sent, or the client would repeat the entry before's.
struct Article {
    int type = 0;
    std::string title;
    std::string url;
    std::string download;
    int activityId = 0;
};
SANDBOX_RECORD(Article, type, title, url, download, activityId)

struct PaperReader {
    int lastDay = 0;
};
SANDBOX_RECORD(PaperReader, lastDay)

/// 1 for a player who has not been handed today's issue yet.
int getVossDaily(Game& game, Player& player) {
    return std::exchange(game.state<PaperReader>(player).lastDay, game.today()) != game.today() ? 1 : 0;
}

Json getVossDailyMsg(Game& game) {
    auto articles = game.world().read<std::vector<Article>>("paper");
    if (game.server() == Activity::kServer) {
        const Activity activity = Activity::at(game.now());
        articles.push_back({.type = kActivityNews, .title = nameOf(game, activity.kind()), .activityId = activity.id});
    }
    return {{"list", articles}};
}

}  // namespace

void registerPaperService(Registry& registry) {
    registry.command("vossDailyService", "getVossDaily", getVossDaily);
    registry.command("vossDailyService", "getVossDailyMsg", getVossDailyMsg);
    // A client opens the paper after a login without asking.
    registry.on(Registry::Event::LoggedIn, [](Game& game, Player& player) { getVossDaily(game, player); });
}

}  // namespace sandbox
