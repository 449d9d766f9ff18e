// A frame of a scrolling grid should cost the same however many rows it has.

#include "bench/Stage.h"
#include "tavixsupport/ui/builder/GlobalGuiFunc.h"

namespace bench {
namespace {

using namespace engine;
using namespace nsGlobalGuiFunc;

constexpr int kRowHeight = 52;
// A full round of 2 * 4000 points takes 400 frames.
constexpr int kPointsPerFrame = 20;
/// Both lists go to and fro over the same distance, which the shorter one just has.
constexpr int kTravel = 4000;

Image plainPicture(Color4 color) {
    Image image(32, 32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, color);
    }
    return image;
}

// The argument is the number of rows. The filling of the grid lies outside the timed loop, so only
// scrolling and drawing count. With 100 rows the content is 5200 high, which leaves 4240 beyond
// the window's 960 for the travel of 4000.
void scrollTable(benchmark::State& state) {
    const Stage stage;
    stage.writeImage("even.png", plainPicture({40, 50, 80}));
    stage.writeImage("odd.png", plainPicture({50, 60, 95}));
    stage.writeImage("icon.png", plainPicture({220, 180, 70}));

    const auto rows = static_cast<int>(state.range(0));
    cGameTableView* grid = GGF_AddGameTableView(stage.scene(), {0, 0, Stage::kWidth, Stage::kHeight}, rows, 2, 0);
    grid->SetTableRowBK("", "even.png", "odd.png");
    grid->SetTableHeadData(0, GGF_GetTableHeadFromSprite("", 100));
    // Starting from 100000 keeps the number at six digits for up to 10000 rows, so the labels are
    // equally long in both runs.
    grid->SetTableHeadData(1, GGF_GetTableHeadFromUserDefine("", 500, [](int row, int, void*) {
                               return GGF_AddLabel(nullptr, "Player " + std::to_string(100000 + row), 26,
                                                   colors::kWhite, Point{});
                           }));
    for (int row = 0; row < rows; ++row) grid->SetTableData(row, 0, GGF_GetTableElementFromSprite("icon.png"));
    grid->setRowHeight(kRowHeight);
    grid->CommitData();

    const Point middle = grid->table()->minContainerOffset() / 2;
    int travelled = 0;
    measureWarm(state, [&] {
        // `travelled` climbs to 7980 and wraps to 0, and the absolute value folds that into a path
        // to and fro: 0 gives 2000 from the middle, 2000 gives 0, 4000 gives -2000, and 6000 gives
        // 0 again.
        travelled = (travelled + kPointsPerFrame) % (2 * kTravel);
        grid->table()->setContentOffset(
            {0, middle.y + static_cast<float>(std::abs(travelled - kTravel) - kTravel / 2)});
        Stage::runFrame();
    });
}

BENCHMARK(scrollTable)->Name("Table")->Arg(100)->Arg(10000)->Apply(byWallClock);

}  // namespace
}  // namespace bench
