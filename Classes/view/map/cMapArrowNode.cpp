/*
 * Keeps two menu items for each direction, a plain and a selected one at the same place, and
 * switches between them by visibility. UpdateArrow moves the whole menu to a cell and picks the
 * default direction; UpdateSelArrowDir then changes the choice. A tap hides the arrows and passes
 * its direction to the map logic, without changing m_selected itself.
 */
#include "Classes/view/map/cMapArrowNode.h"

#include "Classes/logic/map/MapTables.h"
#include "Classes/logic/map/cMapLogic.h"
#include "engine/action/Actions.h"

using engine::MenuItem;
using engine::Point;

namespace {

constexpr engine::Size kArrowSize{80, 40};
/// By direction: each arrow has one quadrant of the menu, and the same quadrant of the pictures.
constexpr Point kPlaces[] = {{0, 40}, {80, 0}, {80, 40}, {0, 0}};

Point placeOf(eRouteDir dir) {
    return kPlaces[static_cast<size_t>(dir)];
}

engine::Ref<engine::Action> bobbing() {
    using namespace engine::actions;
    // The two moves cancel out, so each round of 1.2 seconds ends where it began.
    return repeatForever(sequence({moveBy(0.5f, {0, 10}), delay(0.1f), moveBy(0.5f, {0, -10}), delay(0.1f)}));
}

}  // namespace

bool cMapArrowNode::init(const MapGrid& grid) {
    m_grid = grid;
    m_menu = engine::Menu::create();
    m_menu->setIgnoreAnchorForPosition(false);
    m_menu->setContentSize(kArrowSize * 2);
    m_menu->setAnchor({0.5f, 0.5f});
    // The arrows lie on the ground, so whatever is open over the map is asked first.
    m_menu->setTouchPriority(1);
    addChild(m_menu);
    for (const eRouteDir dir : kRouteDirs) {
        Pair& pair = m_arrows[static_cast<size_t>(dir)];
        // The pair is indexed by the bool: [0] is plain, [1] is selected.
        pair = {addArrow(dir, false), addArrow(dir, true)};
        if (!pair[0] || !pair[1]) return false;
    }
    ShowArrow(false);
    return true;
}

MenuItem* cMapArrowNode::addArrow(eRouteDir dir, bool selected) {
    // Places count up from the bottom and picture rows down from the top, so place (0, 40) takes
    // the quadrant at (0, 0), and place (0, 0) the one at (0, 40).
    const engine::Rect quadrant{{placeOf(dir).x, kArrowSize.height - placeOf(dir).y}, kArrowSize};
    auto* normal = engine::Sprite::create(g_GetMapUIName(selected ? "arrow_sel.png" : "arrow_normal.png"), quadrant);
    auto* pressed = engine::Sprite::create(g_GetMapUIName("arrow_light.png"), quadrant);
    if (!normal || !pressed) return nullptr;

    const auto onTap = [this, dir] {
        // Hidden before the logic is told, so that arrows shown in answer to the new direction
        // stay visible.
        ShowArrow(false);
        cMapLogic::GetInstance()->DoChangeDir(dir);
    };
    MenuItem* item = engine::SpriteMenuItem::create(normal, pressed, nullptr, {this, onTap});
    item->setAnchor({0, 0});
    // The bool serves as the z-order, which lays the selected look over the plain one when
    // ShowArrow shows both.
    m_menu->addChild(item, selected);
    return item;
}

void cMapArrowNode::UpdateArrow(Point cell, uint32_t exits) {
    m_menu->setPosition(m_grid.centerOf(cell));
    m_selected = cMapRoute::GetDefaultRouteDir(exits);
    for (const eRouteDir dir : kRouteDirs) {
        const bool isExit = exits & exitBit(dir);
        reset(dir, isExit);
        if (isExit) {
            showLook(dir, dir == m_selected);
        } else {
            for (const auto& item : m_arrows[static_cast<size_t>(dir)]) item->setVisible(false);
        }
    }
}

void cMapArrowNode::UpdateSelArrowDir(eRouteDir dir) {
    const eRouteDir old = std::exchange(m_selected, dir);
    // None has no pair to index. If `dir` equals the old direction, it turns plain and then
    // selected again.
    if (old != eRouteDir::None) showLook(old, false);
    if (dir != eRouteDir::None) showLook(dir, true);
}

void cMapArrowNode::ShowArrow(bool show) {
    for (const eRouteDir dir : kRouteDirs) {
        if (show) reset(dir, true);
        for (const auto& item : m_arrows[static_cast<size_t>(dir)]) item->setVisible(show);
    }
}

void cMapArrowNode::reset(eRouteDir dir, bool bobs) {
    for (const auto& item : m_arrows[static_cast<size_t>(dir)]) {
        item->stopAllActions();
        // The moves are relative, so an arrow stopped halfway would bob around a shifted place
        // without this.
        item->setPosition(placeOf(dir));
        if (bobs) item->runAction(bobbing());
    }
}

void cMapArrowNode::showLook(eRouteDir dir, bool selected) {
    const Pair& pair = m_arrows[static_cast<size_t>(dir)];
    pair[selected]->setVisible(true);
    pair[!selected]->setVisible(false);
}

MenuItem* cMapArrowNode::arrow(eRouteDir dir) const {
    if (dir == eRouteDir::None) return nullptr;
    const Pair& pair = m_arrows[static_cast<size_t>(dir)];
    for (const bool selected : {true, false}) {
        if (pair[selected]->isVisible()) return pair[selected].get();
    }
    return nullptr;
}
