/*
 * Provides what the growth screens share: the frame with its menu, the bag of cards, the gold and
 * the request to the server. A screen calls setUp() first and then fills the grid; taps come back
 * to it through DoSelectCard() and DoSure(). The main card, the assists and the cost are the state
 * that marks, checks and payment work from. submit() sends a request, and consumeAssists() settles
 * cards and gold after a success.
 */
#include "Classes/view/growth/cAdvancedLayerCustom.h"

#include <algorithm>
#include <cmath>

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/GoldAmount.h"
#include "Classes/view/cards/cCardShowConfig.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/scene/cMainScene.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace {

constexpr engine::Point kPanelPosition{0, 452};
constexpr float kMenuClosedX = 547;
constexpr float kMenuOpenX = 179;
constexpr float kMenuSeconds = 0.3f;
constexpr int kLargestPlainBalance = 100'000;

}  // namespace

bool cAdvancedLayerCustom::setUp(const char* panelFile) {
    const bool isOnMap = cMapLogic::GetInstance()->openMap() != mapId::kNone;
    // While a map is open, the screen needs a main deployment and is not created without one.
    if (isOnMap && !DeploymentLogic::getInstance()->getMainDeployment()) return false;

    m_frame = LayoutBinder(*this, g_GetUIName("advancedCustom.json"));
    // The bag and the panel are both attached to the frame's root, so the frame must have loaded.
    if (!m_frame.complete()) return false;
    m_frame.onTap("BackBt", this, &cAdvancedLayerCustom::Back);
    bindMenu();

    m_bag = LayoutBinder(*m_frame.root(), g_GetUIName("cCardBag.json"));
    m_bag.onTap("SureButton", this, &cAdvancedLayerCustom::Sure);
    m_bag.onTap("txbtSort", this, &cAdvancedLayerCustom::CardSort);
    m_bag.setText("lbmfSort", m_sort.label());
    engine::ScrollPanel* cards = m_bag.scrollPanel("ScrollView");
    m_grid.attach(cards, CardGrid::Style::Heads, {this, &cAdvancedLayerCustom::OnSelect},
                  {this, &cAdvancedLayerCustom::OnLongTouch});
    if (cards) cards->onScrollToBottom({this, &cAdvancedLayerCustom::OnScrollToBottom});
    SetAllMoney();
    g_Listen(NotificationId::CurrencyChanged, {this, &cAdvancedLayerCustom::SetAllMoney});
    // Nothing is chosen yet, and a cost of 0 keeps the confirm button disabled.
    SetMoney(0);

    m_panel = LayoutBinder(*m_frame.root(), g_GetUIName(panelFile));
    // The frame is asked again because the menu was bound after the first check.
    if (!m_frame.complete() || !m_bag.complete() || !m_panel.complete()) return false;
    m_panel.root()->setPosition(kPanelPosition);
    return true;
}

void cAdvancedLayerCustom::OnScrollToBottom(engine::Widget* view) {
    CardGrid::keepShortListAtTop(view);
}

bool cAdvancedLayerCustom::onTouchBegan(engine::Touch* touch) {
    // While a request is under way the widgets do not hear of the touch, but it is still claimed,
    // so it does not pass to what lies beneath.
    if (!m_busy) WidgetLayer::onTouchBegan(touch);
    return true;
}

// The frame

void cAdvancedLayerCustom::SetTitle(const std::string& title) {
    m_frame.setText("lbName", title);
}

void cAdvancedLayerCustom::bindMenu() {
    const LayoutBinder menu = m_frame.in("MenuPanal");
    const auto addEntry = [&](const char* name, Screen screen, void (cAdvancedLayerCustom::*show)()) {
        // The entry of the screen that is open now is shown as focused.
        if (engine::Widget* entry = menu.onTap(name, this, show)) entry->setFocused(screen == m_screen);
    };
    menu.onTap("MenuBt", this, &cAdvancedLayerCustom::switchMenu);
    addEntry("MenuBt_Fining", Screen::Refining, &cAdvancedLayerCustom::ShowFining);
    addEntry("MenuBt_Compose", Screen::Compose, &cAdvancedLayerCustom::ShowCompose);
    addEntry("MenuBt_Intensify", Screen::Intensify, &cAdvancedLayerCustom::ShowIntensify);
    addEntry("MenuBt_AddSkill", Screen::AddSkill, &cAdvancedLayerCustom::ShowAddSkill);
}

void cAdvancedLayerCustom::switchMenu() {
    g_PlaySoundPress(0);
    engine::Widget* menu = m_frame.widget("MenuPanal");
    // The state is read from the position instead of a flag. At x = 540 the menu is 7 points from
    // its closed place and opens; at 400, even in mid-slide, it counts as open and closes.
    const bool opens = std::abs(menu->position().x - kMenuClosedX) < 10;
    // Ends a slide that is still running, or two moves would pull at the menu.
    menu->stopAllActions();
    menu->runAction(engine::actions::moveTo(kMenuSeconds, {opens ? kMenuOpenX : kMenuClosedX, menu->position().y}));
    if (engine::Button* handle = m_frame.button("MenuBt")) {
        handle->setPictures(g_GetUIName(opens ? "ReFining/MenuBackNormal.png" : "ReFining/MenuOpenNormal.png"),
                            g_GetUIName(opens ? "ReFining/MenuBackselect.png" : "ReFining/MenuOpenSelect.png"));
    }
    g_ShowGuide(this, guide::kToFusion, 3);
}

void cAdvancedLayerCustom::ShowFining() {
    // The sound belongs to the tap and is the same for each entry, while the DoShow step can be
    // overridden: the skill screen does nothing for its own entry.
    g_PlaySoundPress(0);
    DoShowFining();
}

void cAdvancedLayerCustom::ShowCompose() {
    g_PlaySoundPress(0);
    DoShowCompose();
}

void cAdvancedLayerCustom::ShowIntensify() {
    g_PlaySoundPress(0);
    DoShowIntensify();
}

void cAdvancedLayerCustom::ShowAddSkill() {
    g_PlaySoundPress(0);
    DoShowAddSkill();
}

void cAdvancedLayerCustom::DoShowFining() {
    switchTo(CreateRefining);
}

void cAdvancedLayerCustom::DoShowCompose() {
    switchTo(CreateCompose);
}

void cAdvancedLayerCustom::DoShowIntensify() {
    switchTo(CreateIntensify);
}

void cAdvancedLayerCustom::DoShowAddSkill() {
    if (g_GetHeroLevel() < kLessonLevel) return showTip("messagebox_AddSkill_MaxLevel");
    switchTo(CreateAddSkill);
}

void cAdvancedLayerCustom::switchTo(engine::Node* (*create)()) {
    // The next screen is made before this one goes, so if it cannot be created the player stays
    // here.
    if (engine::Node* next = create()) {
        parent()->addChild(next, zOrder());
        // Comes last, since the parent and the z-order are read from this screen while it is still
        // attached.
        removeFromParent();
    }
}

void cAdvancedLayerCustom::Back() {
    g_PlaySoundPress(1);
    // Taken before the removal, after which this screen has no parent and may be gone; the lines
    // after it use just this local.
    engine::Node* opener = parent();
    UpdateMainLayerFightCapacity(opener);
    removeFromParent();
    if (dynamic_cast<cMainScene*>(engine::Director::instance().runningScene()))
        cNewbieGuideLogic::getInstance()->NoticeShowMainView(opener);
}

void cAdvancedLayerCustom::showTip(const char* key) {
    cMessageBoxTip::show(g_Text(key));
}

// The grid

void cAdvancedLayerCustom::DisplayCardsOnSort() {
    // Starts from the screen's full list, unlike OnSort(), which reorders the cards in sight.
    CardList cards = listCards();
    g_SortCards(cards, m_sort.value());
    DisplayCards(cards);
}

void cAdvancedLayerCustom::DisplayCards(const CardList& cards) {
    m_grid.show(cards);
    // Usability and frames belong to the cells, so they are set again after the grid has changed.
    UpdateCardsAble();
}

void cAdvancedLayerCustom::UpdateCardsAble() {
    for (const stCard* card : m_grid.cards()) {
        m_grid.setUsable(card->playerCardId, bEnableCard(*card));
        // The old frame goes first: a card no longer chosen must lose it, and addMark() would
        // otherwise keep a frame of the wrong colour when an assist becomes the main card.
        if (engine::Widget* frame = m_grid.cell(card->playerCardId)->findByName("FrameImg")) frame->removeFromParent();
        if (card != m_main && !isAssist(*card)) continue;
        addMark(*card, "FrameImg", g_GetUICommonName(card == m_main ? "HeadFrameRed.png" : "HeadFrameYellow.png"), {},
                {0.5f, 0.5f});
    }
}

void cAdvancedLayerCustom::HideAllCard() {
    m_grid.hideAll();
}

void cAdvancedLayerCustom::MarkDeloyment() {
    constexpr engine::Point kTopLeft{-62, 5};
    for (const stCard* card : m_grid.cards()) {
        if (g_IsCardInAction(card->playerCardId))
            addMark(*card, "deloyment", g_GetUICommonName("infight.png"), kTopLeft, {0, 0});
    }
}

void cAdvancedLayerCustom::addMark(const stCard& card, const char* name, const std::string& file,
                                   engine::Point position, engine::Point anchor) {
    engine::Widget* cell = m_grid.cell(card.playerCardId);
    // The name tells whether the cell has this mark already, so repeated calls do not stack
    // pictures.
    if (cell && !cell->findByName(name)) g_AddCardMark(*cell, file, position, anchor)->setName(name);
}

bool cAdvancedLayerCustom::isAssist(const stCard& card) const {
    // Compares addresses, not ids, so a copy of a chosen card would not count as an assist.
    return std::ranges::find(m_assists, &card, &engine::Ref<stCard>::get) != m_assists.end();
}

void cAdvancedLayerCustom::OnSelect(engine::Widget* cell) {
    g_PlaySoundPress(0);
    // The cell's tag is the player card id. A tap on a card that has left the bag is ignored.
    if (stCard* card = g_GetCardBag()->GetCardByID(cell->tag())) DoSelectCard(*card);
}

void cAdvancedLayerCustom::OnLongTouch(engine::Widget* cell) {
    if (auto* page = CardDetailPage::create(cell->tag(), eDetailedType::Confirm, /*byCardKind=*/false)) addChild(page);
}

void cAdvancedLayerCustom::CardSort() {
    g_PlaySoundPress(0);
    cCardShowConfig::showSortChoices({this, &cAdvancedLayerCustom::OnSort});
}

void cAdvancedLayerCustom::OnSort(int index) {
    // A false answer leaves both the grid and the label as they are.
    if (!m_sort.choose(index)) return;
    // Only the cards in sight: those a screen has hidden are not on offer, and a new order must not bring them back.
    CardList cards = m_grid.shownCards();
    g_SortCards(cards, m_sort.value());
    DisplayCards(cards);
    m_bag.setText("lbmfSort", m_sort.label());
}

LayoutBinder cAdvancedLayerCustom::loadLowerPanel(const char* file) {
    // Needs setUp() to have run, as it hangs the panel on the frame and raises m_panel above it.
    // The panel starts hidden, and the caller checks whether it is complete.
    LayoutBinder panel(*m_frame.root(), g_GetUIName(file));
    if (panel.root()) {
        panel.root()->setVisible(false);
        // The screen's own panel may reach down over it.
        m_panel.root()->setZOrder(panel.root()->zOrder() + 1);
    }
    return panel;
}

void cAdvancedLayerCustom::showLowerPanel(const LayoutBinder& panel, bool shown, Aside aside) {
    engine::Widget* comes = shown ? panel.root() : m_bag.root();
    engine::Widget* goes = shown ? m_bag.root() : panel.root();
    // The exchange is already done. Going on would give the visible panel the place of the one
    // parked outside the screen.
    if (comes->isVisible() && !goes->isVisible()) return;
    // Must happen before the other panel is moved away, as its place is what the new one takes
    // over.
    comes->setPosition(goes->position());
    comes->setVisible(true);
    goes->setVisible(false);
    const engine::Size size = goes->size();
    // Parks the hidden panel out of view. One of 640 by 400 goes to x = -640, and either keeps its
    // height on the screen or drops to y = -400.
    goes->setPosition({-size.width, aside == Aside::Left ? goes->position().y : -size.height});
}

// Gold

void cAdvancedLayerCustom::SetMoney(int cost) {
    m_cost = cost;
    m_bag.setNumber("Money", cost);
    // A cost of 0 stands for no valid choice, so there is nothing to confirm.
    m_bag.setAvailable("SureButton", cost != 0);
}

void cAdvancedLayerCustom::SetAllMoney() {
    g_ShowGoldAmount(m_bag, "AllMoney", "allmoneytenthousand", g_GoldInHand(), kLargestPlainBalance);
}

// Asking the server

void cAdvancedLayerCustom::Sure() {
    g_PlaySoundPress(0);
    DoSure();
}

bool cAdvancedLayerCustom::checkChoice() {
    // The first thing lacking gives the tip. Gold equal to the cost is enough.
    const char* lacking = !m_main                            ? "MainCardSelectTip"
                          : m_assists.empty()                ? "AssistCardSelectTip"
                          : g_GetPlayerData()->gold < m_cost ? "NotEnoughMoneyTip"
                                                             : nullptr;
    if (lacking) showTip(lacking);
    return !lacking;
}

void cAdvancedLayerCustom::submit(iHttpCmd* command, const char* tag, const ReplyHandler& onSuccess) {
    const auto onReply = [this, onSuccess](const Reply& reply) {
        // Cleared before the outcome is looked at, so that a refused request also leaves the
        // screen usable.
        m_busy = false;
        if (reply.okOrShowError()) onSuccess(reply.msg());
    };
    // Stays false when the command is not sent, since no reply would come to clear it.
    m_busy = command->Submit(tag, {this, onReply});
}

void cAdvancedLayerCustom::consumeAssists() {
    // Empties m_assists at once, while the references live on in the temporary until the loop
    // ends. The card can therefore still be read after the bag has dropped it.
    for (const stCard* assist : std::exchange(m_assists, {})) {
        g_GetCardBag()->DelCardByID(assist->playerCardId);
        m_grid.remove(assist->playerCardId);
    }
    // Spent before SetMoney(0) clears the cost, and announced last, so that those who listen read
    // the new balance.
    spendAmount(g_GetPlayerData()->gold, m_cost);
    SetMoney(0);
    g_Notify(NotificationId::CurrencyChanged);
}

void cAdvancedLayerCustom::showDetails(const StatValues& gains, bool everyGain) {
    using Page = CardDetailPage;
    // The order must match that of the gains, because entry i is called with gains[i].
    constexpr std::array kShowGain{&Page::ShowHpIncrease, &Page::ShowAttackIncrease, &Page::ShowDefenceIncrease,
                                   &Page::ShowWisdomIncrease, &Page::ShowAngileIncrease};
    Page* page = Page::create(m_main);
    if (!page) return;
    addChild(page);
    for (int stat = 0; stat < kStatCount; ++stat) {
        // Gains of {5, 0, 3, 0, 0} call ShowHpIncrease(5) and ShowDefenceIncrease(3); with
        // everyGain the zeros are shown too.
        if (everyGain || gains[stat] != 0) (page->*kShowGain[stat])(gains[stat]);
    }
}
