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
        pair = {addArrow(dir, false), addArrow(dir, true)};
        if (!pair[0] || !pair[1]) return false;
    }
    HideArrows();
    return true;
}

MenuItem* cMapArrowNode::addArrow(eRouteDir dir, bool selected) {
    const engine::Rect quadrant{{placeOf(dir).x, kArrowSize.height - placeOf(dir).y}, kArrowSize};
    auto* normal = engine::Sprite::create(g_GetMapUIName(selected ? "arrow_sel.png" : "arrow_normal.png"), quadrant);
    auto* pressed = engine::Sprite::create(g_GetMapUIName("arrow_light.png"), quadrant);
    if (!normal || !pressed) return nullptr;

    const auto onTap = [this, dir] {
        HideArrows();
        cMapLogic::GetInstance()->DoChangeDir(dir);
    };
    MenuItem* item = engine::SpriteMenuItem::create(normal, pressed, nullptr, {this, onTap});
    item->setAnchor({0, 0});
    m_menu->addChild(item, selected);
    return item;
}

void cMapArrowNode::UpdateArrow(Point cell, uint32_t exits) {
    m_menu->setPosition(m_grid.centerOf(cell));
    m_selected = cMapRoute::GetDefaultRouteDir(exits);
    for (const eRouteDir dir : kRouteDirs) {
        for (const auto& item : m_arrows[static_cast<size_t>(dir)]) {
            item->stopAllActions();
            item->setPosition(placeOf(dir));
            if (exits & exitBit(dir)) item->runAction(bobbing());
        }
    }
    show(exits);
}

void cMapArrowNode::UpdateSelArrowDir(eRouteDir dir) {
    m_selected = dir;
    show(m_shown);
}

void cMapArrowNode::show(uint32_t exits) {
    m_shown = exits;
    for (const eRouteDir dir : kRouteDirs) {
        for (const auto& item : m_arrows[static_cast<size_t>(dir)]) item->setVisible(item == arrow(dir));
    }
}

MenuItem* cMapArrowNode::arrow(eRouteDir dir) const {
    return m_shown & exitBit(dir) ? m_arrows[static_cast<size_t>(dir)][dir == m_selected].get() : nullptr;
}
