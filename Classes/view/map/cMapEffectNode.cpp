/*
 * Puts an empty node at each effect's position and plays the effect on it, a row's cells being
 * turned into tile corners first.
 */
#include "Classes/view/map/cMapEffectNode.h"

#include "Classes/util/Effects.h"

void cMapEffectNode::AddEffect(const MapEffectRow& row, const MapGrid& grid) {
    for (const auto& [cell, effect] : row.ground) AddEffect(effect, grid.cornerOf(cell));
}

void cMapEffectNode::AddEffect(const std::string& name, engine::Point position) {
    Node* spot = Node::create();
    spot->setPosition(position);
    addChild(spot);
    g_PlayEffectAtRunNode(name, spot);
}
