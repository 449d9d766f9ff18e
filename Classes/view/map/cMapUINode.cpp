/*
 * Runs the controls and the status display laid over the walking map. Button taps are bound in
 * `init` and lead to the map logic, to the map layer, or to pages opened as children of this node.
 * Changes of gold, boxes and stamina do not touch their widgets directly: `UpdateValue` copies
 * figures and marks the node, and `redrawIfMarked` later updates buttons and counters together.
 * `PlayUIAni` lets gold or a box fly to its counter, and the count is fetched when it lands. The
 * team strip is rebuilt apart from this when a deployment notification arrives.
 */
#include "Classes/view/map/cMapUINode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/goods/PropLoading.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Percent.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "Classes/view/goods/ItemLayer.h"
#include "Classes/view/goods/UsePropPage.h"
#include "Classes/view/map/cMapLayer.h"
#include "Classes/view/map/cUIMapdeployment.h"
#include "Classes/view/pvp/PVPRankLayer.h"
#include "Classes/view/pvp/PVPRewardLayer.h"
#include "Classes/view/pvp/SelectPVPLayer.h"
#include "Classes/view/summon/DestinyLayer.h"
#include "Classes/view/team/ChangeRoleLayer.h"
#include "engine/action/Actions.h"
#include "tavixsupport/ui/layout/UILayerEx.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

using engine::Point;
using engine::Widget;
using nsCommon::StringFormat;

namespace {

constexpr char kAddMenu[] = "FightMap_MenuChildPanel";
constexpr char kPvpMenu[] = "FightMap_MenuChildMask";
constexpr char kPvpButton[] = "FightMap_MenuFighting_Button";
constexpr char kWalkControl[] = "FightMap_MenuGogogo_Panel";
constexpr char kConfirmControl[] = "FightMap_MenuGogotoDir_Panel";
constexpr char kSwitchControl[] = "FightMap_MenuSel_Panel";
constexpr char kActivityButton[] = "FightMap_MenuAction_Button";
constexpr char kGoldCounter[] = "FightMap_StatusGoldTextArea";
constexpr char kRedBoxCounter[] = "FightMap_StatusItemWoodLabelAtlas";
constexpr char kGoldBoxCounter[] = "FightMap_StatusItemGoldLabelAtlas";

// A prop's place in this array is the number in its widgets' names: prop 20 uses Menu_Treasure0
// and prop 22 Menu_Treasure1.
constexpr std::array kQuickProps{20, 22};
// 99999 is still written out; 100000 is shown as 10 beside the unit picture.
constexpr int kMostGoldInFull = 99999;
constexpr int kGoldUnit = 10000;

// The gain's value is added to this, so the four gains take tags 10 to 13, clear of the page tags
// from 30 up.
constexpr int kFirstGainTag = 10;
constexpr int kDestinyTag = 70;
constexpr int kGoodsTag = 30;
constexpr int kActivityTag = 40;
constexpr int kShopTag = 50;
constexpr int kUsePropTag = 60;

/// By `MapGain`.
constexpr const char* kGainPictures[] = {"common/physical_power.png", "map/money.png", "FightMap/RedBox.png",
                                         "FightMap/GoldBox.png"};
constexpr float kGainSeconds = 1;
constexpr uint8_t kGainFinalOpacity = 80;

/// Fades a little and shrinks, then recovers.
engine::actions::Interval pulse() {
    using namespace engine::actions;
    return sequence({spawn({fadeTo(1, 128), scaleTo(1, 0.96f)}), spawn({fadeTo(0.5f, 255), scaleTo(0.5f, 1)})});
}

void setPulsing(Widget* button, bool pulsing) {
    using namespace engine::actions;
    constexpr int kPulseTag = 1;
    // This is asked for on every redraw, so a button already in the wanted state is left alone; a
    // new start each time would throw the pulse back to its beginning.
    if (!button || pulsing == (button->renderer()->actionByTag(kPulseTag) != nullptr)) return;
    if (pulsing) {
        button->runAction(tagged(kPulseTag, repeatForever(pulse())));
    } else {
        button->stopAllActions();
        // Stopping midway can leave the button half faded and shrunk, so both are put back.
        button->setOpacity(255);
        button->setScale(1);
    }
}

}  // namespace

bool cMapUINode::init(cMapLayer& map) {
    m_map = &map;
    setContentSize(cSceneEx::kContentSize);
    const LayoutBinder floor = LayoutBinder(*this, g_GetUIName("FightMap.json")).in("FightMap_FloorPanel");
    if (!floor.complete()) return false;
    m_layout = floor;

    bindWalkControls();
    bindMenus();
    bindQuickProps();
    refreshDeploymentView();
    // Sets the buttons alone; the counters have no figures until `UpdateValue` fetches them,
    // through `UpdateIni` or a currency change.
    updateButtons();
    g_Listen(NotificationId::DeploymentChanged, {this, &cMapUINode::refreshDeploymentView});
    g_Listen(NotificationId::RefreshMapDeployment, {this, &cMapUINode::refreshDeploymentView});
    g_Listen(NotificationId::CurrencyChanged, {this, &cMapUINode::onFiguresChanged});
    return true;
}

void cMapUINode::UpdateIni() {
    if (Node* infoBar = cActivityViewManager::getInstance()->GetActivityMapShowNode())
        m_layout.root()->addNode(infoBar, -1);
    // Hidden by `bindMenus` until the open map is known, and kept hidden in a tutorial scene.
    m_layout.setVisible("gestinyBtn", !MapIds::isTutorialScene(cMapLogic::GetInstance()->openMap()));
    UpdateValue();
}

// Walking

void cMapUINode::bindWalkControls() {
    m_layout.onTap(kWalkControl, this, &cMapUINode::onWalk);
    m_layout.onTap(kConfirmControl, this, &cMapUINode::onSureDir);
    m_layout.onTap(kSwitchControl, this, &cMapUINode::onChangeDir);
    ChangeUISel(false);
}

// The walk control and the two fork controls hang on the same flag, so either walking on or
// choosing a direction is offered, never both.
void cMapUINode::ChangeUISel(bool atFork) {
    m_layout.setVisible(kWalkControl, !atFork);
    m_layout.setVisible(kConfirmControl, atFork);
    m_layout.setVisible(kSwitchControl, atFork);
}

void cMapUINode::onWalk() {
    const auto* host = dynamic_cast<UILayerEx*>(m_layout.layer());
    if (!host || !host->isReleaseTouche()) cMapLogic::GetInstance()->DoWalkToFront();
}

void cMapUINode::onSureDir() {
    cMapLogic::GetInstance()->DoChangeDir(m_map->GetSelRouteDir());
}

void cMapUINode::onChangeDir() {
    const uint32_t exits = cMapLogic::GetInstance()->route().exits();
    const auto selected = static_cast<size_t>(m_map->GetSelRouteDir());
    // Starts with the direction after the selected one and wraps round. With four directions and
    // number 2 selected it would try 3, 0, 1 and lastly 2 itself, so a lone exit stays selected,
    // and with no exit nothing happens. The direction's value is taken as its index in
    // `kRouteDirs`.
    for (size_t turn = 1; turn <= kRouteDirs.size(); ++turn) {
        const eRouteDir dir = kRouteDirs[(selected + turn) % kRouteDirs.size()];
        if (exits & exitBit(dir)) return m_map->UpdateSelRouteDir(dir);
    }
}

// Menus

void cMapUINode::bindMenus() {
    m_layout.onTap("FightMap_Home_Button", this, &cMapUINode::onJumpToMain);
    m_layout.onTap("FightMap_MenuMapButton", this, &cMapUINode::onMiniMap);
    m_layout.onTap(kActivityButton, this, &cMapUINode::onActivity);
    m_layout.onTap("gestinyBtn", this, &cMapUINode::onOpenDestiny);
    m_layout.setVisible("gestinyBtn", false);

    m_layout.onTap("FightMap_Menu1Button", this, &cMapUINode::onSwitchMenuAdd);
    // The panel is bound to the same toggle as its button, so tapping the open panel closes it.
    m_layout.onTap(kAddMenu, this, &cMapUINode::onSwitchMenuAdd);
    m_layout.onTap("FightMap_MenuItemButton", this, &cMapUINode::onOpenTreasureBox);
    m_layout.onTap("FightMap_MenuShopButton", this, &cMapUINode::onOpenStorage);
    m_layout.onTap("FightMap_MenuGoOutButton", this, &cMapUINode::onReadyExit);
    m_layout.setVisible(kAddMenu, false);

    m_layout.onTap(kPvpButton, this, &cMapUINode::onSwitchMenuPvp);
    m_layout.onTap(kPvpMenu, this, &cMapUINode::onSwitchMenuPvp);
    m_layout.onTap("FightMap_PVPrankButton", this, &cMapUINode::onPVPRank);
    m_layout.onTap("FightMap_PVPrewardButton", this, &cMapUINode::onPVPReward);
    m_layout.onTap("FightMap_PVPfightButton", this, &cMapUINode::onPVPFight);
    m_layout.setVisible(kPvpMenu, false);
}

void cMapUINode::toggle(const char* menu) {
    if (Widget* widget = m_layout.widget(menu)) widget->setVisible(!widget->isVisible());
}

void cMapUINode::openPage(Node* page, int tag) {
    // One page for each tag: opening it again replaces the old one, and a page that could not be
    // created still closes it.
    removeChildByTag(tag);
    if (page) addChild(page, 0, tag);
    listenForPropUse();
}

void cMapUINode::onJumpToMain() {
    cMapLogic::GetInstance()->JumpToMain(false);
}

void cMapUINode::onMiniMap() {
    m_map->SwitchMiniMap();
}

void cMapUINode::onActivity() {
    if (!isActivityOpen()) return;
    openPage(cActivityViewManager::getInstance()->GetActivityMapBtnNode(), kActivityTag);
}

void cMapUINode::onOpenDestiny() {
    openPage(DestinyLayer::create(), kDestinyTag);
}

void cMapUINode::onSwitchMenuAdd() {
    toggle(kAddMenu);
    UpdateSimpleTreasure();
}

void cMapUINode::onOpenTreasureBox() {
    openPage(ItemLayer::create(ItemLayer::kPropsTab, ItemLayer::kFromMap), kGoodsTag);
}

void cMapUINode::onOpenStorage() {
    openPage(ItemLayer::create(ItemLayer::kShopTab, ItemLayer::kFromMap), kShopTag);
}

void cMapUINode::onReadyExit() {
    cMessageBoxSelect::show(g_Text("MapExitSureTip"), {this, [] { cMapLogic::GetInstance()->RequestExitmap(); }});
}

// The PvP menu

void cMapUINode::onSwitchMenuPvp() {
    toggle(kPvpMenu);
}

// Unlike `openPage` it uses no tag and claims no prop callback. The menu closes even when the page
// is null.
void cMapUINode::openPvpPage(Node* page) {
    m_layout.setVisible(kPvpMenu, false);
    if (page) addChild(page);
}

void cMapUINode::onPVPRank() {
    openPvpPage(PVPRankLayer::create());
}

void cMapUINode::onPVPReward() {
    openPvpPage(PVPRewardLayer::create());
}

void cMapUINode::onPVPFight() {
    // The selection page has to wait for the rivals, so it is opened by the callback and not here.
    PvPLogic::getInstance()->withRivals({this, &cMapUINode::onPVPFightCallBack});
}

void cMapUINode::onPVPFightCallBack() {
    openPvpPage(SelectPVPLayer::create());
}

// Quick props

void cMapUINode::bindQuickProps() {
    for (size_t i = 0; i < kQuickProps.size(); ++i) {
        const int id = kQuickProps[i];
        const Treasure* prop = g_FindTreasure(id);
        // A prop missing from the table leaves its slot without icon, name and tap, while the
        // other slots are still filled.
        if (!prop) continue;
        const std::string icon = StringFormat("Menu_Treasure%d_Icon_ImageView", i);
        m_layout.onTap(icon, this, [this, id] { onUseTreasure(id); });
        m_layout.addCentered(icon, cCardSprite::Create(prop->icon, eCardForm::SmallTreasure));
        m_layout.setText(StringFormat("Menu_Treasure%d_Name_Label", i), prop->name);
    }
    UpdateSimpleTreasure();
}

void cMapUINode::UpdateSimpleTreasure() {
    for (size_t i = 0; i < kQuickProps.size(); ++i) {
        const int count = g_GetBackpack()->countOf(kQuickProps[i]);
        m_layout.setText(StringFormat("Menu_Treasure%d_Num_LabelBMFont", i), StringFormat("X%d", count));
        Widget* icon = m_layout.widget(StringFormat("Menu_Treasure%d_Icon_ImageView", i));
        // With none left the count reads X0 and the icon takes no taps.
        if (icon) icon->setTouchEnabled(count > 0);
    }
}

void cMapUINode::onUseTreasure(int treasureId) {
    UsePropPage* page = UsePropPage::create(treasureId, this);
    openPage(page, kUsePropTag);
    if (page) page->uiInit();
}

/// Claimed with each page, because the popup that offers stamina takes the one callback for itself.
void cMapUINode::listenForPropUse() {
    if (PropLoading* props = PropLoading::getInstance())
        props->setM_pSelector({this, &cMapUINode::onUseTreasureCallBack});
}

void cMapUINode::onUseTreasureCallBack() {
    removeChildByTag(kUsePropTag);
    UpdateSimpleTreasure();
    // The mark is enough for stamina and energy, which `updateStatus` reads afresh from the player
    // data.
    markForRedraw();
}

// Status

/// Gold, goods and stamina that another page or a reward changed are shown at once, not at the next gain; gold that
/// is flying to the counter is counted when it lands.
void cMapUINode::onFiguresChanged() {
    // A flight carries the tag of its gain, so finding that child means gold is still on its way;
    // its landing calls `UpdateValue`.
    if (!childByTag(kFirstGainTag + static_cast<int>(MapGain::Gold))) UpdateValue();
    UpdateSimpleTreasure();
}

// Several changes before the next redraw cost one redraw, since only the mark is set here.
void cMapUINode::UpdateValue() {
    m_redBoxes = cMapLogic::GetInstance()->redBoxCount();
    m_goldBoxes = cMapLogic::GetInstance()->goldBoxCount();
    m_gold = g_GoldInHand();
    markForRedraw();
}

void cMapUINode::redrawIfMarked() {
    // The mark is cleared before the work, so one set during the redraw is kept for the next call.
    if (!std::exchange(m_needsRedraw, false)) return;
    updateButtons();
    updateStatus();
}

void cMapUINode::updateButtons() {
    const bool pastTutorial = cNewbieGuideLogic::IsCanToMainScene();
    GuideCheckButton(m_layout.widget("FightMap_Home_Button"));
    GuideCheckButton(m_layout.widget("FightMap_Menu1Button"));
    const bool inActivity = cActivityViewManager::getInstance()->IsActivityInfoValid();
    m_layout.setAvailable(kPvpButton, pastTutorial && !inActivity);
    updateMeeting(pastTutorial && !inActivity);
    UpdateActivityUI();
}

/// An activity that runs when a newcomer logs in must not lead off the first map's lessons, so its button goes through
/// the guide's check like the other ways off the map, and not by the activity alone.
bool cMapUINode::isActivityOpen() {
    return cNewbieGuideLogic::IsCanToMainScene() && cActivityViewManager::getInstance()->IsActivityInfoValid();
}

void cMapUINode::GuideCheckButton(engine::Widget* button) {
    if (!button) return;
    const bool allowed = cNewbieGuideLogic::IsCanToMainScene();
    button->setBright(allowed);
    button->setTouchEnabled(allowed);
}

void cMapUINode::UpdateActivityUI() {
    const cActivityLogic* activities = cActivityLogic::getInstance();
    const int bosses = activities->GetBossShowCount();
    m_layout.setNumber("bossnumLabelAtlas", bosses);
    m_layout.setAvailable(kActivityButton, isActivityOpen());
    // The count alone is not enough: the badge also needs the player to be in the activity's map.
    m_layout.setVisible("FightMap_MenuAction_Button_numPanel", bosses != 0 && activities->IsInActivityMap());
}

/// A meeting is fought from the PvP menu or, during the PvP contest, from the activity's page.
void cMapUINode::updateMeeting(bool menuAvailable) {
    const PvPLogic& pvp = *PvPLogic::getInstance();
    const bool inContest = cActivityLogic::getInstance()->IsActivityPVPValid();
    const bool fromMenu = pvp.isValid() && menuAvailable && !inContest;
    const int left = pvp.secondsLeft();
    m_layout.setText("winTimes", pvp.winStreakText());
    m_layout.setAvailable("FightMap_PVPfightButton", fromMenu);
    // 125 seconds left read 02:05; without a meeting in the menu the time is blank.
    m_layout.setText("remainingTime",
                     fromMenu ? StringFormat("%02i:%02i", left / kSecondsPerMinute, left % kSecondsPerMinute) : "");
    // Resets the flag when the meeting ends, so that the next one can blink at once.
    if (!fromMenu) m_blinking = false;
    // The exchange starts a blink only if none is running, because redraws can come faster than
    // the 1.5 seconds a blink takes.
    if (fromMenu && !std::exchange(m_blinking, true)) blinkOnce(m_layout.widget(kPvpButton));
    // `setPulsing` both starts and stops the pulse, so this has to run on each redraw, whether or
    // not a meeting is open.
    setPulsing(m_layout.widget(kActivityButton), isActivityOpen() && pvp.isValid() && inContest);
}

/// Once for each redraw that finds a meeting open, so that the button catches the eye again after a change.
void cMapUINode::blinkOnce(Widget* button) {
    using namespace engine::actions;
    if (!button) return;
    button->runAction(sequence({pulse(), call({this, [this] { m_blinking = false; }})}));
}

void cMapUINode::updateStatus() {
    const stPlayerData& player = *g_GetPlayerData();
    m_layout.setNumber(kRedBoxCounter, m_redBoxes);
    m_layout.setNumber(kGoldBoxCounter, m_goldBoxes);
    m_layout.setNumber(kGoldCounter, m_gold > kMostGoldInFull ? m_gold / kGoldUnit : m_gold);
    m_layout.setVisible("FightMap_StatusUnit_Image", m_gold > kMostGoldInFull);
    m_layout.setPercent("FightMap_StatusPhysicalLoadingBar", g_PercentOf(player.stamina, stPlayerData::kMaxStamina));
    m_layout.setText("FightMap_StatusPhysicalLabel", StringFormat("%d/%d", player.stamina, stPlayerData::kMaxStamina));
    m_layout.setPercent("FightMap_StatusEnergyLoadingBar", g_PercentOf(player.energy, stPlayerData::kMaxEnergy));

    const stCard* hero = g_GetHeroCard();
    if (!hero) return;
    // A `maxExp` of zero has no percentage, so the bar stays as it was.
    if (hero->maxExp != 0) m_layout.setPercent("FightMap_StatusExpLoadingBar", g_PercentOf(hero->exp, hero->maxExp));
    // Shows what is missing to the next level: 30 of 100 leaves 70. The minimum keeps it at 0 when
    // `exp` exceeds `maxExp`.
    m_layout.setNumber("FightMap_StatusExpLabel", hero->maxExp - std::min(hero->exp, hero->maxExp));
    m_layout.setNumber("FightMap_StatusLevelLabelAtlas", hero->level);
}

// Gains

bool cMapUINode::PlayMagic(const std::string& name) {
    // False tells the caller that no effect was started, so `GotoDeal` will not be called from
    // here.
    if (name.empty()) return false;
    return g_PlayEffectAtRunSence(name, {this, [](engine::Node*, void*) { cRewardLogic::GetInstance()->GotoDeal(); }});
}

void cMapUINode::PlayUIAni(Point from, int value, MapGain gain) {
    using namespace engine::actions;
    const bool isStamina = gain == MapGain::Stamina;
    const int tag = kFirstGainTag + static_cast<int>(gain);
    // A new gain replaces one of its kind still in flight. A replaced flight of gold or boxes
    // never calls `UpdateValue`, but the new one does and fetches full totals, so nothing is lost
    // from the count.
    removeChildByTag(tag);
    Node* picture = engine::Sprite::create(g_GetUIName(kGainPictures[static_cast<size_t>(gain)]));
    if (!picture) return;

    Node* flying = Node::create();
    flying->setPosition(from - Point{0, isStamina ? 100 : 70});
    flying->addChild(picture);
    if (isStamina) {
        // Scaled before the label is placed, because the label begins at the right edge of the
        // shrunk picture.
        picture->setScale(0.6f);
        Node* label = engine::Label::create(std::to_string(value), kPlainFont, 20);
        label->setAnchor({0, 0.5f});
        label->setPositionX(picture->boundingBox().maxX());
        flying->addChild(label);
    }
    // The parent has no picture of its own, so the fade runs on its children.
    for (const auto& part : flying->children()) part->runAction(fadeTo(kGainSeconds, kGainFinalOpacity));
    // Stamina does not fly to a counter: it rises by 50 and disappears without fetching figures.
    // The others travel to their counter, whose place is taken now, and call `UpdateValue` on
    // arrival.
    flying->runAction(isStamina ? sequence({moveBy(kGainSeconds, {0, 50}), removeSelf()})
                                : sequence({moveTo(kGainSeconds, counterOf(gain)),
                                            call({this, &cMapUINode::UpdateValue}), removeSelf()}));
    addChild(flying, 0, tag);
}

Point cMapUINode::counterOf(MapGain gain) const {
    // Every gain but gold and the red box falls to the gold box counter, so `PlayUIAni` keeps
    // stamina away from here.
    const Widget* counter = m_layout.widget(gain == MapGain::Gold     ? kGoldCounter
                                            : gain == MapGain::RedBox ? kRedBoxCounter
                                                                      : kGoldBoxCounter);
    // The flight is a child of this node, so the target is turned from world into node
    // coordinates; a missing counter gives the origin.
    return counter ? toNodeSpace(counter->worldCenter()) : Point{};
}

// The team strip

void cMapUINode::refreshDeploymentView() {
    Widget* strip = m_layout.widget("FightMap_Deploment_Panel");
    DeploymentLogic* teams = DeploymentLogic::getInstance();
    if (!strip || !teams) return;
    // Emptied before the team is looked up, so a missing team or formation leaves an empty strip.
    strip->removeAllChildren();
    const Deployment* team = teams->getMainDeployment();
    const Formation* formation = team ? teams->getFormationById(team->formationId) : nullptr;
    if (!formation) return;
    for (const DeploymentItem& item : team->items) {
        if (const FormationItem* place = formation->getItemByPosX(item.x)) addToStrip(*strip, item, place->y);
    }
}

engine::Rect cMapUINode::stripPlaceOf(int column) const {
    const Widget* strip = m_layout.widget("FightMap_Deploment_Panel");
    if (!strip) return {};
    for (const auto& card : strip->children()) {
        if (card->tag() != column) continue;
        // The bounds are in the view's own coordinates, so they go to the screen first and then
        // into this node's. That takes in the scale and offset of the parents between. A column
        // with no card gives an empty rectangle.
        const engine::Rect onScreen = card->renderer()->toWorldTransform().apply(card->bounds());
        return toWorldTransform().inverse().apply(onScreen);
    }
    return {};
}

void cMapUINode::addToStrip(Widget& strip, const DeploymentItem& item, int row) {
    // The main card if there is one, else the substitute: `cid` 0 with `sid` 7 shows card 7.
    const engine::Ref<stCard> card = g_GetCardBag()->GetCardByID(item.cid > 0 ? item.cid : item.sid);
    cUIMapdeployment* view = card ? cUIMapdeployment::create(*card) : nullptr;
    if (!view) return;
    // Looked up only when `cid` is set, since otherwise the substitute already fills the place.
    if (const stCard* substitute = item.cid > 0 ? g_GetCardBag()->GetCardByID(item.sid) : nullptr) {
        view->setHasSlave(substitute->IsLive());
    }
    const int column = item.x;
    // Column 1 in row 2 lands at x 119.2, y -15, and row 1 at y 15.
    view->setPosition({column * 125.2f - 6, 30 * (1.5f - row)});
    // `stripPlaceOf` finds the card by this tag.
    view->setTag(column);
    view->setName(std::to_string(card->playerCardId));
    // Each touch begins as a short one; a long touch sets the flag, and the release then does not
    // open `ChangeRoleLayer` on top of the detail page.
    view->onPush({this, [this] { m_longTouch = false; }});
    view->addLongTouchEvent({this, [this, card] {
                                 m_longTouch = true;
                                 if (Node* page = CardDetailPage::create(card)) addChild(page);
                             }});
    view->onRelease({this, [this, column] {
                         if (Node* dialog = m_longTouch ? nullptr : ChangeRoleLayer::create(column)) addChild(dialog);
                     }});
    strip.addChild(view);
}
