/*
 * Runs the training page, whose ways to train and slots for cards are both read from the garden
 * logic, which also keeps the card put in each slot. init lays out the slots once, and this has to
 * come before UpdateView, which goes over m_slots. A slot is a bare node whose content is thrown
 * away and rebuilt as locked, empty or filled whenever it is updated. Training and unlocking are
 * requests that may need consent, while putting a card in a slot just changes the garden logic and
 * redraws that slot.
 */
#include "Classes/view/garden/cPeachHookNode.h"

#include <algorithm>

#include "Classes/logic/garden/cPeachGardenLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/cards/cMyCardShow.h"
#include "Classes/view/garden/ConfirmedRequest.h"
#include "common/text/StringFormat.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"
#include "tavixsupport/ui/layout/UILayerEx.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"
#include "tavixsupport/ui/view/KxTurnPageLayer.h"

namespace {

constexpr int kWayCount = cPeachGardenLogic::kWayCount;
constexpr int kCardChoiceTag = 10;
constexpr engine::Size kSlotSize{260, 210};
constexpr float kTurnRatio = 0.25f;
constexpr float kCardScale = 0.85f;

constexpr char kLockedLayout[] = "peach_role_unopen.json";
constexpr char kEmptyLayout[] = "peach_role_choose.json";
constexpr char kFilledLayout[] = "peach_role_info.json";

cPeachGardenLogic& garden() {
    return *cPeachGardenLogic::GetInstance();
}

std::string priceText(eExspendType type, int index) {
    return garden().GetExspendDecribe(eExspendDecribe::Requirement, eExspendRequire::All, type, index);
}

// An empty slot holds kNoCard and so matches no card of the player.
bool isInSlot(int playerCardId) {
    for (int slot = 0; slot < garden().GetAttendantCount(); ++slot) {
        if (garden().GetAttendantInfo(slot)->playerCardId == playerCardId) return true;
    }
    return false;
}

}  // namespace

bool cPeachHookNode::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("peach_use.json")).in("peach_usePanel");
    m_layout.onTap("returnBtn", this, [this] { removeFromParent(); });
    m_layout.onTap("confirmButton", this, &cPeachHookNode::train);
    const LayoutBinder ways = m_layout.in("usepeach_wayPanel");
    for (int way = 0; way < kWayCount; ++way) {
        // chooseWay is given no index and reads the sender's tag, so each panel is bound together
        // with its way.
        ways.onTap({"way%dPanel", way}, this, &cPeachHookNode::chooseWay, way);
    }
    layOutSlots();
    UpdateView();
    return m_layout.complete();
}

// loadSlotLayout keeps the slot layouts parsed because each redraw loads one again. They are let
// go here, so a further slot layout has to join this list.
cPeachHookNode::~cPeachHookNode() {
    for (const char* file : {kLockedLayout, kEmptyLayout, kFilledLayout})
        cSGUIReaderEx::shareReader()->purgeAnalyseFromFile(g_GetUIName(file).c_str());
}

void cPeachHookNode::UpdateView() {
    UpdateHookWayInfo();
    UpdateHookAttendant();
}

// Ways

void cPeachHookNode::UpdateHookWayInfo() {
    for (int index = 0; index < kWayCount; ++index) {
        const strPeachHookExspend* way = garden().GetPeachHookExspend(index);
        // A way that the logic has no entry for is hidden as a whole, and its labels are not
        // written.
        m_layout.setVisible({"way%dPanel", index}, way != nullptr);
        if (!way) continue;
        if (engine::Widget* button = m_layout.widget({"way%dButton", index})) {
            button->setTag(index);
            // The chosen way is the one whose button is not bright.
            button->setBright(index != m_way);
        }
        m_layout.setNumber({"way%d_getexpLabel", index}, way->experience);
        m_layout.setText({"way%d_costLabel", index}, priceText(eExspendType::Training, index));
    }
}

void cPeachHookNode::chooseWay(engine::Widget* sender) {
    m_way = sender->tag();
    UpdateHookWayInfo();
}

void cPeachHookNode::train() {
    // The way is copied at the tap. The question names the price of this way, and the request sent
    // after consent is for the same one even if m_way has changed in between.
    g_RequestAfterConfirming(*this, eExspendType::Training, m_way,
                             [way = m_way](std::string& refusal) { return garden().RequestPeachHook(way, refusal); });
}

// Slots

void cPeachHookNode::layOutSlots() {
    using namespace nsGlobalGuiFunc;
    const engine::Widget* area = m_layout.widget("slide_areaPanel");
    // Without the area m_slots stays empty, and the updates find nothing to go over.
    if (!area) return;
    const engine::Size size = area->size();
    KxTurnPageLayer* pager = KxTurnPageLayer::create(size);
    pager->SetTurnRadio(kTurnRatio);
    // The pager's own box is that of all its pages, so the slots are clipped to a node around it.
    m_slotArea = GGF_AddNode(nullptr, {{}, size});
    m_slotArea->addChild(pager);
    m_layout.replace("slide_areaPanel", m_slotArea);

    // A page is at least as big as one slot in each direction: an area of 200 by 300 gives a page
    // of 260 by 300.
    const engine::Size pageSize{std::max(size.width, kSlotSize.width), std::max(size.height, kSlotSize.height)};
    KxAutoAveLayoutLayer* page = nullptr;
    for (int slot = 0; slot < garden().GetAttendantCount(); ++slot) {
        // Each slot is emptied in the logic as the page is built, so cards picked on an earlier
        // visit are not carried over.
        garden().ModifyAttendantCardId(slot, strAttendantInfo::kNoCard);
        // The first slot starts a page, and so does each slot that finds the last page full: with
        // a capacity of 4, slots 0 to 3 share a page and slot 4 opens the next. The nodes join
        // m_slots in slot order, which lets the slot number serve as the index.
        if (!page || page->childCount() == page->capacity())
            page = GGF_AddAutoAveLayoutLayer(pager, {}, pageSize, kSlotSize);
        m_slots.push_back(GGF_AddNode(page, {{}, kSlotSize}));
    }
}

void cPeachHookNode::UpdateHookAttendant() {
    for (int slot = 0; slot < std::ssize(m_slots); ++slot) UpdateHookAttendantItem(slot);
}

void cPeachHookNode::UpdateHookAttendantItem(int slot) {
    m_slots[slot]->removeAllChildren();
    const strAttendantInfo* attendant = garden().GetAttendantInfo(slot);
    if (!attendant) return;
    // The lock is looked at before the card. A slot whose card id finds nothing in the bag, as
    // with kNoCard, falls through to the empty layout.
    if (attendant->locked) return showLocked(slot);
    if (const stCard* card = g_GetCardBag()->GetCardByID(attendant->playerCardId)) return showCard(slot, *card);
    loadSlotLayout(slot, kEmptyLayout)
        .onTap(
            "card_choosePanel", this, [this, slot] { openCardChoice(slot); }, slot);
}

LayoutBinder cPeachHookNode::loadSlotLayout(int slot, const char* file) const {
    // The pager beneath has to see the touches too, or a drag that starts on a slot could not turn the page.
    engine::Widget* root = nullptr;
    g_AddUILayer(g_GetUIName(file), m_slots[slot], &root,
                 {.keepParsed = true, .swallowTouches = false, .clipNode = m_slotArea});
    return LayoutBinder(root);
}

void cPeachHookNode::showLocked(int slot) {
    const LayoutBinder layout = loadSlotLayout(slot, kLockedLayout);
    layout.onTap(
        "openButton", this, [this, slot] { unlock(slot); }, slot);
    layout.setText("openTextArea", priceText(eExspendType::UnlockSlot, slot));
}

void cPeachHookNode::showCard(int slot, const stCard& card) {
    const LayoutBinder layout = loadSlotLayout(slot, kFilledLayout);
    cCardSprite* picture =
        cCardSprite::Create(static_cast<uint32_t>(card.icon), eCardForm::Avatar, eCardBGForm::Square);
    picture->setAnchor({0, 0});
    // The factor comes on top of the scale that the sprite was made with: 0.5 would become 0.425.
    picture->setScale(picture->scale() * kCardScale);
    layout.replace("cardiconPanel", picture);
    layout.onTap(
        "cancelButton", this, [this, slot] { putCard(slot, strAttendantInfo::kNoCard); }, slot);

    const int64_t needed = card.maxExp;
    // Experience beyond the maximum would run the bar past its end and leave a negative amount to go.
    const int64_t gained = std::min(card.exp, card.maxExp);
    layout.setText("levelLabelAtlas", nsCommon::StringFormat("%d/%d", card.level, card.maxLevel));
    // Multiplied before the division, which would otherwise cut the fraction to 0. With 250 of
    // 1000 the bar stands at 25 and 750 are to go; with 1200 of 1000 it stands at 100 with 0 to
    // go. A maximum of 0 gives an empty bar instead of a division by zero.
    layout.setPercent("expnumLoadingBar", needed == 0 ? 0 : static_cast<int>(gained * 100 / needed));
    layout.setNumber("expnumLabelAtlas", needed - gained);
}

void cPeachHookNode::openCardChoice(int slot) {
    removeChildByTag(kCardChoiceTag);
    cMyCardShow* list = cMyCardShow::create(eMyCardShowFrom::StandAlone);
    if (!list) return;
    CardList cards = g_GetCardBag()->GetAllCard();
    // Heroes are not offered, nor are cards that already sit in a slot, so the list cannot put one
    // card in two slots.
    std::erase_if(cards, [](const auto& card) { return card->isHero || isInSlot(card->playerCardId); });
    list->LoadCards(cards);

    const auto onChosen = [this, slot](engine::Widget* card) {
        // The tag of the chosen item is taken as the card's id. It is read before the list is
        // removed, as the item goes with the list.
        putCard(slot, card->tag());
        removeChildByTag(kCardChoiceTag);
    };
    list->addItemClickEventListener({this, onChosen});
    addChild(list, 0, kCardChoiceTag);
}

void cPeachHookNode::putCard(int slot, int playerCardId) {
    // The logic is changed first because the redraw reads the slot's card back from it.
    garden().ModifyAttendantCardId(slot, playerCardId);
    UpdateHookAttendantItem(slot);
}

void cPeachHookNode::unlock(int slot) {
    // This method redraws nothing itself; the slot's new state shows when UpdateView next reads it
    // from the logic.
    g_RequestAfterConfirming(*this, eExspendType::UnlockSlot, slot, [slot](std::string& refusal) {
        return garden().RequestPeachAttendantUnLock(slot, refusal);
    });
}
