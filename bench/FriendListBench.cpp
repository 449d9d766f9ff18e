// What the friend page costs with a full list: opening it, and a frame while the list scrolls.

#include "Classes/model/GameData.h"
#include "Classes/model/social/cFriendManager.h"
#include "Classes/view/social/cFriendNode.h"
#include "bench/GameStage.h"
#include "common/json/Json.h"
#include "engine/control/ScrollView.h"
#include "engine/render/PageSlot.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"

namespace {

/// As many friends as the sandbox lets a player have.
constexpr int kFriendCount = 30;
constexpr float kScrollPerFrame = 20;

// Writes the list as JSON text and feeds it through Reload, so the manager builds the friends from
// parsed data. The ids run from 1000 to 1029 and the levels from 10 to 39.
void makeFriends() {
    std::string list = "[";
    for (int index = 0; index < kFriendCount; ++index) {
        // The comma goes before each entry but the first, which keeps the array valid without
        // trimming its end.
        list += (index > 0 ? "," : "") + std::string(R"({"targetId":)") + std::to_string(1000 + index) +
                R"(,"targetName":"Friend )" + std::to_string(index) + R"(","level":)" + std::to_string(10 + index) +
                R"(,"icon":1,"lastLoginTime":0})";
    }
    const JsonDocument friends = JsonDocument::parse(list + "]");
    cFriendManager& manager = *g_GetFriendManager();
    manager.setQuota(eFriendType::Normal, {0, kFriendCount});
    manager.Reload(eFriendType::Normal, eFriendStatue::Friend, friends.root());
}

cFriendNode* openPage(const bench::GameStage& stage) {
    cFriendNode* page = cFriendNode::Create(eFriendType::Normal, eFriendTab::Friends);
    page->UpdateInit(eFriendType::Normal, eFriendTab::Friends);
    stage.scene()->addChild(page);
    return page;
}

/// The scroll view of the shown list: the visible one that holds the most.
engine::ScrollView* shownList(engine::Node& node) {
    engine::ScrollView* best = nullptr;
    // No view counts as -1, so even an empty view of height 0 beats none.
    const auto size = [](engine::ScrollView* view) { return view ? view->contentSize().height : -1; };
    if (auto* view = dynamic_cast<engine::ScrollView*>(&node); view && node.isVisibleInTree()) best = view;
    for (const auto& child : node.children()) {
        // Only a strictly larger view replaces the best: of the heights 0, 400 and 400 the first
        // 400 wins. Children are searched even below a view that already qualifies, and the result
        // is null if no visible scroll view exists.
        if (engine::ScrollView* found = shownList(*child); size(found) > size(best)) best = found;
    }
    return best;
}

/// The labels that have been drawn, and so hold a picture on a texture page.
int picturedLabels(const engine::Node& node) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    // A label without a texture is not counted, though its children are still visited.
    int count = label && label->texture() ? 1 : 0;
    for (const auto& child : node.children()) count += picturedLabels(*child);
    return count;
}

void scrollList(benchmark::State& state) {
    // One card is enough, as the friends come from their own manager.
    const bench::GameStage stage(1);
    makeFriends();
    cFriendNode* page = openPage(stage);
    // The page runs a frame before its offset is read, so that the top remembered below is the one
    // where the list has settled.
    bench::Stage::runFrame();
    engine::ScrollView* view = shownList(*page);
    const float top = view->contentOffset().y;
    bench::measureWarm(state, [view, top] {
        view->setContentOffset(view->contentOffset() + engine::Point{0, kScrollPerFrame});
        // Past 0 the list is set back to the remembered top. From -10, a step of 20 gives 10 and
        // triggers it.
        if (view->contentOffset().y > 0) view->setContentOffset({0, top});
        bench::Stage::paintFrame();
    });
    state.counters["pages"] = static_cast<double>(engine::PageSlot::pageCount());
}

void openList(benchmark::State& state) {
    const bench::GameStage stage(1);
    makeFriends();
    // Kept outside the measured body so that the count of the last opening is still there for the
    // counter.
    int labels = 0;
    bench::measureWarm(state, [&] {
        engine::Node* page = openPage(stage);
        bench::Stage::runFrame();
        // Counted after the frame, since labels get their picture by being drawn, and before the
        // page is taken out of the scene.
        labels = picturedLabels(*page);
        page->removeFromParent();
    });
    state.counters["draws"] = engine::Renderer::instance().drawCallCount();
    state.counters["labels"] = labels;
}

BENCHMARK(scrollList)->Name("Painted/FriendList")->Apply(bench::byWallClock);
BENCHMARK(openList)->Name("Open/FriendList")->Apply(bench::byWallClock);

}  // namespace
