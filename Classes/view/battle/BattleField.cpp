/*
 * Stands the cards of both armies on a grid of tiles and floats factors and health numbers up from
 * them. The tile size and row count come from a map file that init reads, and all position
 * arithmetic rests on them. Placing a card adds it to the node tree and records it with its side
 * under its index; lookups, side lists and the wiped-out test read that record. Labels start from
 * a card's tile, not from where an effect may have moved the card.
 */
#include "Classes/view/battle/BattleField.h"

#include "Classes/util/Paths.h"
#include "Classes/view/battle/ArmyItem.h"
#include "Classes/view/battle/BattleArt.h"
#include "common/text/StringFormat.h"
#include "engine/action/Actions.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/tilemap/KxTMXTiledMapEx.h"

#include <algorithm>
#include <cstdlib>

using engine::Point;

namespace {

constexpr Point kOrigin{20, 200};
constexpr float kMiddleColumn = 2;
// Row 0 of an army is its front. Own rows run down the screen from 7 (7, 8), the rival's run up
// from 2 (2, 1), so the two fronts face each other.
constexpr float kSelfFrontRow = 7;
constexpr float kRivalFrontRow = 2;
constexpr float kSelfAreaRow = 8;
constexpr float kRivalAreaRow = 0;
constexpr float kSelfScale = 1.2f;
constexpr float kRivalScale = 1.1f;

constexpr int kLabelZ = 33;
constexpr int kLabelTag = 500;
constexpr float kLabelRise = 150;
/// No label rises beyond this height of the field, which is just below the top of the screen.
constexpr float kLabelCeiling = 736;
constexpr float kNumberScale = 1.4f;
constexpr float kNumberRiseSeconds = 0.5f;
constexpr int kDigitWidth = 15;
constexpr int kDigitHeight = 20;

}  // namespace

bool BattleField::init() {
    // The map is never drawn: it only measures out the grid, and says how large a card fits on a tile.
    const auto* grid = nsTavixsuport::KxTMXTiledMapEx::create("content/ui/battle/map/battle.tmx");
    if (!grid) return false;
    m_tileSize = grid->tileSize();
    m_rows = grid->mapSize().height;
    // The property holds a whole percentage as text: "80" gives a scale of 0.8. Without it the
    // scale stays at 1.
    if (const std::string* percent = grid->propertyNamed("cardPercent")) {
        m_cardScale = static_cast<float>(std::atoi(percent->c_str())) / 100;
    }
    setContentSize(grid->contentSize());
    setPosition(kOrigin);
    m_selfArea = addArea(Operation::Self);
    m_rivalArea = addArea(Operation::Rival);
    return true;
}

engine::Node* BattleField::addArea(Operation side) {
    Node* area = Node::create();
    area->setPosition(tileCenter(kMiddleColumn, side == Operation::Self ? kSelfAreaRow : kRivalAreaRow));
    addChild(area, SkillMagic::kActingZOrder);
    return area;
}

// Rows count from the top while y grows upwards, hence the subtraction. The halves lead to the
// middle of the tile: of 10 rows, row 7 lies at 2.5 tile heights and row 0 at 9.5.
Point BattleField::tileCenter(float x, float y) const {
    return {(x + 0.5f) * m_tileSize.width, (m_rows - y - 0.5f) * m_tileSize.height};
}

Point BattleField::tileCenter(Operation side, const BattleArmy& army) const {
    const auto row = static_cast<float>(army.y);
    return tileCenter(static_cast<float>(army.x), side == Operation::Self ? kSelfFrontRow + row : kRivalFrontRow - row);
}

ArmyItem* BattleField::place(Operation side, const BattleArmy& army, bool boss, std::optional<int> zOrder) {
    // The new card is made before the old one goes, so a failure leaves the old one standing and
    // recorded.
    ArmyItem* item = ArmyItem::create(army, boss);
    if (!item) return nullptr;
    if (ArmyItem* replaced = card(army.index)) replaced->removeFromParent();
    item->setHpValueWithStep(army.hp);
    item->setPosition(tileCenter(side, army));
    item->setScale(m_cardScale * (side == Operation::Self ? kSelfScale : kRivalScale));
    addChild(item, zOrder.value_or(army.y), army.index);
    m_cards[army.index] = {side, item};
    return item;
}

ArmyItem* BattleField::card(int index) const {
    const auto found = m_cards.find(index);
    return found == m_cards.end() ? nullptr : found->second.card;
}

std::vector<ArmyItem*> BattleField::cards(Operation side) const {
    std::vector<ArmyItem*> found;
    for (const auto& [index, standing] : m_cards) {
        if (standing.side == side) found.push_back(standing.card);
    }
    return found;
}

bool BattleField::isWipedOut(Operation side) const {
    // A side without cards counts as wiped out too, since all_of holds for an empty range.
    return std::ranges::all_of(cards(side), &ArmyItem::isFallen);
}

Point BattleField::homeOf(const ArmyItem& card) const {
    // The card's index must have been placed before: at() throws for an unknown one.
    return tileCenter(m_cards.at(card.army().index).side, card.army());
}

void BattleField::showFactor(const ArmyItem& card, double factor) {
    auto* label = engine::Label::create(nsCommon::StringFormat("x %.2f", factor), kPlainFont, 20);
    label->enableStroke({0, 0, 0}, 2);
    label->setScale(1.6f);
    // The three times add up to kFactorSeconds, which BattleLayer waits before it goes on to the
    // next bonus.
    floatUp(label, card, 0.2f, 0.7f, 0.1f);
}

void BattleField::showHealthChange(const ArmyItem& card, int amount) {
    // The digit strips have no sign; the colour tells damage from healing.
    auto* number = engine::CharMapLabel::create(std::to_string(std::abs(amount)),
                                                battleArt(amount < 0 ? "charMap_red" : "charMap_green"), kDigitWidth,
                                                kDigitHeight, '0');
    if (!number) return;
    number->setScale(kNumberScale);
    floatUp(number, card, kNumberRiseSeconds, 0.5f, 0.8f);
}

void BattleField::floatUp(Node* label, const ArmyItem& card, float rise, float stay, float fade) {
    using namespace engine::actions;
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(homeOf(card));
    addChild(label, kLabelZ, kLabelTag);
    // A label that starts at 500 rises the full 150 to 650; one that starts at 640 rises only 96,
    // to the ceiling.
    const float height = std::min(kLabelRise, kLabelCeiling - label->position().y);
    label->runAction(sequence({moveBy(rise, {0, height}), delay(stay), fadeOut(fade), removeSelf()}));
}
