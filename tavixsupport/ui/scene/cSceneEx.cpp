/*
 * Fits content laid out for 640 x 960 onto screens of other shapes. `init` compares the screen's
 * ratio with 2:3, covers the spare strips with bars and records the size of one strip in
 * `m_offset`. `addChild` then moves a child by that offset, so `init` has to run first. The bars
 * and the menu that blocks taps go in through `Scene::addChild` instead, which leaves them in
 * screen coordinates.
 */
#include "tavixsupport/ui/scene/cSceneEx.h"

#include <algorithm>

#include "engine/control/Menu.h"
#include "engine/render/View.h"
#include "engine/scene/NineSlice.h"
#include "tavixsupport/ui/builder/MenuBuilders.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

constexpr float kContentRatio = 0.6666667f;
constexpr int kBarZOrder = 1000;

// A bar thinner than its picture is squeezed rather than cut.
constexpr float kSideBarWidth = 98;
constexpr float kEndBarHeight = 190;
constexpr Rect kSideBarInsets{50, 100, 1, 40};
constexpr Rect kEndBarInsets{77, 1, 173, 81};

/// A bar's picture, and the corner of the screen that it is anchored in.
struct Bar {
    const char* file;
    Point corner;
};
constexpr Bar kSideBars[] = {{"wightadapter1.png", {0, 0}}, {"wightadapter2.png", {1, 0}}};
constexpr Bar kEndBars[] = {{"heightadapter1.png", {0, 1}},
                            {"heightadapter2.png", {1, 1}},
                            {"heightadapter3.png", {0, 0}},
                            {"heightadapter4.png", {1, 0}}};

}  // namespace

bool cSceneEx::init() {
    const Size screen = engine::View::instance().designSize();
    const float ratio = screen.width / screen.height;
    // A 640 x 960 screen meets neither condition and gets no bars.
    if (ratio > kContentRatio) addSideBars(screen);
    if (ratio < kContentRatio) addTopAndBottomBars(screen);
    return true;
}

Rect cSceneEx::contentArea() {
    const Size screen = engine::View::instance().designSize();
    const float scale = std::min(screen.width / kContentSize.width, screen.height / kContentSize.height);
    const Size content(kContentSize.width * scale, kContentSize.height * scale);
    return {screen.center() - content.center(), content};
}

void cSceneEx::addChild(engine::Node* child, int zOrder, int tag) {
    if (!child) return;
    // The offset is added once, to the position the child has now; a position set later must
    // include `contentOffset()` itself.
    child->setPosition(child->position() + m_offset);
    Scene::addChild(child, zOrder, tag);
}

void cSceneEx::addSideBars(Size screen) {
    // On a 768 x 1024 screen the content takes 682.67, which leaves 42.67 on each side; the bar is
    // laid out 98 wide and scaled by about 0.44.
    const float width = (screen.width - screen.height * kContentSize.width / kContentSize.height) / 2;
    m_offset.x = width;

    // Takes the taps on the bars, which would otherwise reach whatever has slid under them.
    engine::Menu* shield = engine::Menu::create();
    shield->setAnchor({0, 0});
    Scene::addChild(shield, 0, kDefaultTag);

    const Size size(std::max(width, kSideBarWidth), screen.height);
    for (const Bar& side : kSideBars) {
        engine::Node* bar = addBar(side.file, kSideBarInsets, size, side.corner);
        if (!bar) continue;
        bar->setScaleX(width / size.width);
        nsGlobalGuiFunc::GGF_AddNullButton(shield, bar->boundingBox());
    }
}

void cSceneEx::addTopAndBottomBars(Size screen) {
    const float height = (screen.height - screen.width * kContentSize.height / kContentSize.width) / 2;
    m_offset.y = height;

    // Two bars share each edge and meet in the middle. At 640 x 1136 a strip is 88 high, so a bar
    // is laid out at 320 x 190 and scaled by about 0.46.
    const Size size(screen.width / 2, std::max(height, kEndBarHeight));
    for (const Bar& end : kEndBars) {
        if (engine::Node* bar = addBar(end.file, kEndBarInsets, size, end.corner)) bar->setScaleY(height / size.height);
    }
}

engine::Node* cSceneEx::addBar(const char* file, const Rect& capInsets, Size size, Point corner) {
    engine::NineSlice* bar = engine::NineSlice::create(file, capInsets);
    if (!bar) return nullptr;
    const Size screen = engine::View::instance().designSize();
    bar->setPreferredSize(size);
    // The corner is both the anchor and a fraction of the screen: {1, 0} puts the bar's bottom
    // right corner at (width, 0), so the bar reaches inward.
    bar->setAnchor(corner);
    bar->setPosition(corner.x * screen.width, corner.y * screen.height);
    Scene::addChild(bar, kBarZOrder, kDefaultTag);
    return bar;
}
