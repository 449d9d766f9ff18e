/*
 * Walks the screen's nodes in drawing order and turns those that take touches into named
 * rectangles in world coordinates. Each new target marks the earlier ones whose centre it contains
 * as covered, so the result depends on that order. Nodes of other kinds, and targets centred
 * outside the window, are left out.
 */
#include "tests/robustness/careless/Tappable.h"

#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/guide/cNewbieGuideView.h"
#include "Classes/view/talk/cTalkLayer.h"
#include "engine/control/Control.h"
#include "engine/control/MenuItem.h"
#include "engine/control/TableCell.h"
#include "engine/scene/Director.h"
#include "engine/widget/WidgetRenderer.h"
#include "tests/support/journey/Screen.h"

using engine::Node;
using engine::Rect;

namespace {

Rect window() {
    return {{}, engine::Director::instance().windowSize()};
}

Rect inWorld(const Node& space, const Rect& area) {
    const engine::Point corner = space.toWorldSpace(area.origin);
    const engine::Point extent = space.toWorldSpace({area.maxX(), area.maxY()}) - corner;
    return {corner, engine::Size{extent.x, extent.y}};
}

std::optional<Tappable> targetOf(const engine::Widget* widget) {
    if (!widget || !widget->isTouchEnabled() || !widget->isEnabled()) return std::nullopt;
    const Rect area = inWorld(*widget->renderer(), widget->bounds());
    // A widget scrolled out of its clipping parent may still have bounds within the window.
    if (!widget->isInsideClippingAncestors(area.center())) return std::nullopt;
    return Tappable{widget->name(), area};
}

std::optional<Tappable> targetOf(const Node& node) {
    // A renderer is judged by its widget alone: if that is refused, no later kind is tried.
    if (const auto* renderer = dynamic_cast<const engine::WidgetRenderer*>(&node)) return targetOf(renderer->widget());
    if (dynamic_cast<const engine::MenuItem*>(&node)) return Tappable{"menu item", node.worldBoundingBox()};
    if (dynamic_cast<const engine::Control*>(&node)) return Tappable{"control", node.worldBoundingBox()};
    if (dynamic_cast<const engine::TableCell*>(&node)) return Tappable{"row", node.worldBoundingBox()};
    // Counts as the whole window, and so covers everything drawn before it.
    if (dynamic_cast<const cTalkLayer*>(&node)) return Tappable{"dialogue", window()};
    if (dynamic_cast<const cMessageBoxTip*>(&node)) return Tappable{"message box", window()};
    return std::nullopt;
}

}  // namespace

std::vector<Tappable> targetsOnScreen() {
    std::vector<Tappable> targets;
    const auto add = [&](Tappable target) {
        if (!window().contains(target.area.center())) return;
        // Marking comes before adding, or each target would cover itself.
        for (Tappable& below : targets) below.covered |= target.area.contains(below.area.center());
        targets.push_back(std::move(target));
    };
    for (const Node* node : screen::nodes()) {
        if (const auto* guide = dynamic_cast<const cNewbieGuideView*>(node)) {
            add({"guide", window()});
            // Added after the guide, the hole stays uncovered, while a button beneath it is
            // already covered by the guide's window-sized area.
            if (guide->awaitsTapInHole()) add({"hole", inWorld(*guide, guide->hole())});
        } else if (auto target = targetOf(*node)) {
            add(std::move(*target));
        }
    }
    return targets;
}
