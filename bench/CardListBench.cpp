// What the card list costs: a frame while it scrolls, and opening it.

#include "Classes/model/GameData.h"
#include "Classes/view/cards/cCardExtra.h"
#include "Classes/view/cards/cMyCardShow.h"
#include "bench/GameStage.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kCardCount = 300;
constexpr float kScrollPerFrame = 20;

/// Some of the sample cards are fetched on demand, and there is no server here.
void usePackagedPictures() {
    const auto& cards = g_GetCardBag()->GetAllCard();
    constexpr size_t kPackagedKinds = 20;
    // Cards from the 21st on borrow an icon from the first 20, which stay as they are: card 47
    // takes that of card 7. A bag of 20 or fewer is left unchanged.
    for (size_t i = kPackagedKinds; i < cards.size(); ++i) cards[i]->icon = cards[i % kPackagedKinds]->icon;
}

void scrollList(benchmark::State& state, bool painted) {
    const bench::GameStage stage(kCardCount);
    // Must come after the stage has filled the bag and before the page reads the icons.
    usePackagedPictures();
    auto* page = cMyCardShow::create(eMyCardShowFrom::StandAlone);
    page->LoadCards(g_GetCardBag()->GetAllCard());
    stage.scene()->addChild(page);

    auto* view = page->rootWidget()->find<engine::ScrollPanel>("AllCardScrollView");
    bench::measureWarm(state, [view, painted] {
        view->container()->setPosition(view->container()->position() + engine::Point{0, kScrollPerFrame});
        // The position rises by 20 a frame and 0 is the end of the list: from -10 it reaches 10
        // and goes back to the top, so the scrolling lasts for any number of frames.
        if (view->container()->position().y > 0) view->scrollToTop();
        painted ? bench::Stage::paintFrame() : bench::Stage::runFrame();
    });
    state.counters["draws"] = engine::Renderer::instance().drawCallCount();
}

void openList(benchmark::State& state) {
    const bench::GameStage stage(static_cast<int>(state.range(0)));
    usePackagedPictures();
    bench::measureWarm(state, [&] {
        // Creating, the first frame and removal are all inside the measured body. Without the
        // removal the pages would pile up in the scene and slow down later rounds.
        engine::Node* page = cCardExtra::create(eCardExternType::MyCards, /*withReturn=*/false);
        stage.scene()->addChild(page);
        bench::Stage::runFrame();
        page->removeFromParent();
    });
}

BENCHMARK_CAPTURE(scrollList, , false)->Name("Frame/CardList")->Apply(bench::byWallClock);
BENCHMARK_CAPTURE(scrollList, , true)->Name("Painted/CardList")->Apply(bench::byWallClock);
// Steps of four in the number of cards show whether the cost of opening grows with the list.
BENCHMARK(openList)->Name("Open/CardList")->Arg(75)->Arg(300)->Arg(1200)->Apply(bench::byWallClock);

}  // namespace
