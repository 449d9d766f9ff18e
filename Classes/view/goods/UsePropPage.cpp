/*
 * Shows one prop with its count and sends the request to use it. A stamina or energy prop gets a
 * gauge, a healing or reviving prop a strip of cards to pick from; both set the remaining count
 * and the use button through nextNumLAAndUseBtnInit. Only the prop's id is stored, and the prop
 * and its backpack entry are looked up again for each draw, so the numbers shown are the present
 * ones.
 */
#include "Classes/view/goods/UsePropPage.h"

#include "Classes/logic/goods/PropLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/model/goods/Props.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Percent.h"
#include "Classes/util/Sounds.h"
#include "Classes/view/goods/GoodsLook.h"
#include "Classes/view/goods/LifePropTableView.h"

namespace {

constexpr int kLayoutTag = 40000;
constexpr int kPickerTag = 1234;
constexpr int kPickerZOrder = 40000;
/// The `param` of a prop of which one serves every card.
constexpr char kServesAll[] = "1";

// With a fullHp of 100, a card at 40 is listed for healing, one at 0 for reviving, and one at 100
// for neither. A card at 0 is left out of healing because it has to be revived first.
std::vector<int> cardsInNeedOf(PropType type) {
    std::vector<int> ids;
    for (const auto& card : g_GetCardBag()->GetAllCard()) {
        const bool wounded = card->hp > 0 && card->hp < card->fullHp;
        if (type == PropType::Healing ? wounded : card->hp == 0) ids.push_back(card->playerCardId);
    }
    return ids;
}

}  // namespace

/// Stamina or energy, and the widgets that show it.
struct UsePropPage::Gauge {
    const char* panel;
    const char* bar;
    const char* label;
    int points;
    int maximum;
};

bool UsePropPage::init(int treasureId, engine::Node* node) {
    m_treasureId = treasureId;
    m_node = node;
    m_layout =
        LayoutBinder(*this, "content/ui/usePropPage.json", {.tag = kLayoutTag}).in("usePropPagePanel").in("usePanel");
    m_layout.onTap("closeBtn", this, [this] {
        g_PlaySoundPress(1);
        removeFromParent();
    });
    // Stamina and energy move with the clock's refresh and with other screens' replies while the dialog is open.
    g_Listen(NotificationId::CurrencyChanged, {this, &UsePropPage::showGauges});
    return m_layout.complete();
}

void UsePropPage::uiInit() {
    const Treasurepack* entry = nullptr;
    const Treasure* prop = nullptr;
    // If the prop or its backpack entry is not found, the dialog keeps what it last showed.
    if (!g_TreasureDataById(&entry, &prop, m_treasureId) || !entry || !prop) return;

    // A strip from an earlier draw holds old card ids and picks. It goes first, so that use finds
    // at most one strip under the tag.
    removeChildByTag(kPickerTag);
    m_layout.setText("titleLb", prop->name);
    goodsLook::showPicture(m_layout, "propImageView", prop->icon);
    m_layout.setText("introduceLb", prop->description);
    m_layout.setNumber("nowNumLA", entry->num);

    const PropType type = typeOf(*prop);
    if (type == PropType::Healing || type == PropType::Reviving) return showCards(*prop, entry->num);
    showGauges();
}

void UsePropPage::showGauges() {
    const Treasurepack* entry = nullptr;
    const Treasure* prop = nullptr;
    if (!g_TreasureDataById(&entry, &prop, m_treasureId) || !entry || !prop) return;

    // Only a gauge is redrawn: the card picker of the other props would drop the cards the player has picked.
    const PropType type = typeOf(*prop);
    if (type != PropType::Stamina && type != PropType::Energy) return;
    const stPlayerData& player = *g_GetPlayerData();
    m_layout.setNumber("nowNumLA", entry->num);
    showGauge(type == PropType::Stamina
                  ? Gauge{"powerPanel", "powerLoadingBar", "powerLA_1", player.stamina, player.kMaxStamina}
                  : Gauge{"energyPanel", "energyLoadingBar", "energyLA_1", player.energy, player.kMaxEnergy},
              entry->num);
}

// This is also the listener of the card strip, so the parameters must match what that reports: the
// picks left over, and whether any card is picked.
void UsePropPage::nextNumLAAndUseBtnInit(int next, bool usable) {
    m_layout.setNumber("nextNumLA", next);
    m_layout.onTap("useBtn", this, &UsePropPage::use);
    m_layout.setAvailable("useBtn", usable);
}

void UsePropPage::showGauge(const Gauge& gauge, int held) {
    const bool usable = gauge.points < gauge.maximum && held > 0;
    // With 30 of 100 points and 3 props held, 2 is shown as what will remain and the button works.
    // At 100 of 100, or with none held, the count is shown unreduced and the button is off.
    nextNumLAAndUseBtnInit(usable ? held - 1 : held, usable);
    m_layout.setVisible(gauge.panel, true);
    m_layout.setPercent(gauge.bar, g_PercentOf(gauge.points, gauge.maximum));
    m_layout.setNumber(gauge.label, gauge.points);
}

void UsePropPage::showCards(const Treasure& prop, int held) {
    // No card is picked yet, so nothing is deducted and the button is off until the strip reports
    // a pick.
    nextNumLAAndUseBtnInit(held, false);
    const engine::Widget* panel = m_layout.setVisible("lifePanel", true);
    engine::Widget* area = m_layout.widget("lifeScrollView");
    if (!panel || !area) return;
    area->removeAllChildren();

    auto* picker = LifePropTableView::create({area->position(), area->size()}, cardsInNeedOf(typeOf(prop)), held,
                                             prop.param == kServesAll, {this, &UsePropPage::nextNumLAAndUseBtnInit});
    // The strip already places its table at the area's position within the panel, so the strip
    // itself has only to be moved to where the panel lies in this dialog.
    picker->setPosition(toNodeSpace(panel->worldPosition()));
    addChild(picker, kPickerZOrder, kPickerTag);
}

void UsePropPage::use() {
    g_PlaySoundPress(0);
    const Treasure* prop = g_FindTreasure(m_treasureId);
    if (!prop) return;
    const std::vector<int> none;
    const auto* picker = childByTag<LifePropTableView>(kPickerTag);
    PropLoading::getInstance()->setM_usePropPage(this);
    // The ids and flags go out as parallel lists, with the unpicked cards included under a flag of
    // 0. A prop without a strip sends both lists empty.
    PropLoading::getInstance()->loadUseTreasure(g_GetPlayerId(), m_treasureId, prop->type,
                                                picker ? picker->cardIds() : none, picker ? picker->flags() : none);
}
