/*
 * Runs one battle as a chain of callbacks. After a pause the bonuses are announced one by one,
 * then the fight starts by itself or waits for the button; the server's reply feeds a playback on
 * the field, and its end leads to an optional dialogue and the report. Until the start, a tap on
 * an own card opens a dialog, and the notice of a changed deployment then replaces that card. The
 * busy flag and the remembered swap index keep swapping and fighting apart. Closing reports back
 * to the part of the game that the battle's source names.
 */
#include "Classes/view/battle/BattleLayer.h"

#include "Classes/app/cClientConfig.h"
#include "Classes/logic/arena/cArenaLogic.h"
#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/garden/cPeachGardenLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/MapTables.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/logic/talk/cTalkLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/model/battle/LoadList.h"
#include "Classes/net/KxServiceWrapper.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/battle/ArmyItem.h"
#include "Classes/view/battle/BattleArt.h"
#include "Classes/view/battle/BattleField.h"
#include "Classes/view/battle/BattlePlayback.h"
#include "Classes/view/battle/ReportLayer.h"
#include "Classes/view/common/cLoadSprite.h"
#include "Classes/view/scene/BattleScene.h"
#include "Classes/view/team/ChangeRoleLayer.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "tavixsupport/ui/control/MyMenu.h"

#include <algorithm>

using namespace engine::actions;
using engine::Director;
using engine::ImageMenuItem;

namespace {

// The values after kFieldZ count on from 1, so the menu lies over the field, the report over the
// menu and the swap dialog on top. Their order here is their drawing order.
enum ZOrder { kBackgroundZ = -1, kFieldZ = 1, kMenuZ, kReportZ, kSwapDialogZ };
constexpr engine::Size kSize{640, 960};
constexpr float kOpeningFade = 2;
constexpr float kClosingFade = 1;
constexpr float kPause = 1;
/// The dialogue of this round is also the one that ends a battle.
constexpr int kEpilogueRound = 5;

std::string backgroundOf(int number) {
    return nsCommon::StringFormat("content/battle/battle_bg_%i.png", number);
}

/// Null for a type that is not announced.
const char* announcementKey(Multiply::Type type) {
    // announceNext drops the bonuses for which this gives null, so a new type stays silent until
    // it has a case here.
    switch (type) {
        case Multiply::Type::Title: return "battle_multiply_title";
        case Multiply::Type::Elite: return "battle_multiply_elite";
        case Multiply::Type::FullTeam: return "battle_multiply_full";
    }
    return nullptr;
}

/// What a bonus multiplies one card by; nothing when it does not concern that card.
std::optional<double> factorOf(const Multiply& bonus, Operation side, const BattleArmy& army) {
    // An elite bonus takes its factor from the card itself, on either side. The other types give
    // value1 to each own card, and only a title can reach the rival: with value1 1.2 and value2 0,
    // own cards show 1.20 and the rival's show nothing.
    if (bonus.type == Multiply::Type::Elite) return army.elite > 0 ? std::optional(army.elite) : std::nullopt;
    if (side == Operation::Self) return bonus.value1;
    if (bonus.type == Multiply::Type::Title && bonus.value2 > 0) return bonus.value2;
    return std::nullopt;
}

// Looks for the column alone; the row plays no part. Null without a main deployment or without an
// item in that column.
const DeploymentItem* mainItemAt(int column) {
    const Deployment* deployment = DeploymentLogic::getInstance()->getMainDeployment();
    return deployment ? findRecord(deployment->items, &DeploymentItem::x, column) : nullptr;
}

bool isAutoFightOn() {
    return cClientConfig::getInstance()->GetClientConfig().autoFight;
}

void flipAutoFight() {
    stClientConfig settings = cClientConfig::getInstance()->GetClientConfig();
    settings.autoFight = !settings.autoFight;
    cClientConfig::getInstance()->UpdateClientConfig(settings, true);
}

engine::MenuItem* makeAutoFightSwitch() {
    auto* manual = ImageMenuItem::create(battleArt("manual1"), battleArt("manual2"));
    auto* automatic = ImageMenuItem::create(battleArt("auto1"), battleArt("auto2"));
    if (!manual || !automatic) return nullptr;
    // The order of the items must match the index set below: 0 is manual, 1 is automatic.
    auto* toggle = engine::ToggleMenuItem::create({manual, automatic}, [] { flipAutoFight(); });
    toggle->setSelectedIndex(isAutoFightOn() ? 1 : 0);
    const engine::Size size = toggle->contentSize();
    toggle->setPosition(kSize.width - size.width / 2, size.height / 2 + 10);
    return toggle;
}

// The source picks the service as well as the command. A map battle leaves the switch and takes
// the last line.
iHttpCmd* startCommand(BattleSource source) {
    switch (source) {
        case BattleSource::PeachGarden: return GetCmd(eHttpServices::PlayerPeach, "battlePeachInfo");
        case BattleSource::Arena: return GetCmd(eHttpServices::BattleQueueAgain, "getArenaBattleInfo");
        case BattleSource::Map: break;
    }
    return GetCmd(eHttpServices::BattleQueue, "getBattleInfo");
}

}  // namespace

BattleLayer* BattleLayer::create(Battle battle, bool autoFight) {
    return engine::create<BattleLayer, &BattleLayer::initWithBattle>(std::move(battle), autoFight);
}

bool BattleLayer::show(Battle battle, bool autoFight, bool fade) {
    BattleScene* scene = BattleScene::create();
    BattleLayer* layer = create(std::move(battle), autoFight);
    // Nothing is pushed unless both exist, so a failed battle leaves the current scene as it is.
    if (!scene || !layer) return false;
    scene->addChild(layer);
    Director::instance().pushScene(scene, fade ? kOpeningFade : 0);
    return true;
}

// The field

bool BattleLayer::initWithBattle(Battle battle, bool autoFight) {
    // Comes first, because the menu and both loops of cards below read m_battle.
    m_battle = std::move(battle);
    m_autoFight = autoFight;
    setContentSize(kSize);
    addBackground();

    m_field = BattleField::create();
    if (!m_field || !addMenu()) return false;
    addChild(m_field, kFieldZ);
    for (const BattleArmy& army : m_battle.rival) {
        m_field->place(Operation::Rival, army, m_battle.battleType == battleType::kBoss);
    }
    for (const BattleArmy& army : m_battle.self) addOwnCard(army);

    m_reportPage = ReportLayer::create();
    addChild(m_reportPage, kReportZ);

    runAction(sequence({delay(kPause), call({this, &BattleLayer::announceNext})}));
    g_ShowGuide(this, guide::kFight, 0);
    g_ShowGuide(this, guide::kFight, 2);
    return true;
}

// The number belongs to the stage of the map's current scene, whatever the battle's source, and is
// 0 when that stage has no row. The battle goes on without a background if none can be made.
void BattleLayer::addBackground() {
    const auto stage = MapStageRow::find(MapIds::GetStageId(cMapLogic::GetInstance()->currentScene()));
    auto* background = cLoadSprite::Create(backgroundOf(stage ? stage->battleBackground : 0), backgroundOf(1));
    if (!background) return;
    background->setAnchor({0, 0});
    addChild(background, kBackgroundZ);
}

// Serves the first set-up and swapTappedCard alike, so a card that was swapped in can be tapped
// again and gets its own substitute mark.
void BattleLayer::addOwnCard(const BattleArmy& army) {
    ArmyItem* card = m_field->place(Operation::Self, army);
    if (!card) return;
    card->setSelectorWithTarget({this, &BattleLayer::onCardTapped});

    if (m_battle.battleType == battleType::kPvP) {
        // It need not be the main deployment that fights, but the set-up names the substitutes.
        if (m_battle.substitutes.contains(army.index)) card->setHasSlave(true);
    } else if (const DeploymentItem* item = mainItemAt(army.x); item && item->cid > 0 && item->sid > 0) {
        // Outside duels a substitute that is in the card bag but has fallen still gets its mark,
        // as a fallen one. An id that the bag does not know leaves the card without a mark.
        if (const stCard* substitute = g_GetCardBag()->GetCardByID(item->sid)) card->setHasSlave(substitute->IsLive());
    }
}

bool BattleLayer::addMenu() {
    m_startButton = ImageMenuItem::create(battleArt("start1"), battleArt("start2"), battleArt("start3"),
                                          {this, &BattleLayer::start});
    if (!m_startButton) return false;
    m_startButton->setTag(kStartTag);
    m_startButton->setPosition(kSize.width / 2, m_startButton->contentSize().height / 2 - 10);
    // Stays hidden until awaitStart, so that the fight cannot be started during the announcements.
    m_startButton->setVisible(false);

    const bool isOnMap = m_battle.battleType == battleType::kMap;
    MyMenu* menu = MyMenu::create({m_startButton, isOnMap ? makeAutoFightSwitch() : nullptr});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ, kMenuTag);
    return true;
}

ArmyItem* BattleLayer::getArmyItem(Operation, int index) const {
    return m_field->card(index);
}

void BattleLayer::onEnter() {
    Layer::onEnter();
    // Both listeners last from onEnter to onExit, which drops them before the base class leaves
    // the stage.
    g_Listen(NotificationId::CloseBattle, {this, &BattleLayer::closeBattle});
    g_Listen(NotificationId::DeploymentChanged, {this, &BattleLayer::swapTappedCard});
}

void BattleLayer::onExit() {
    if (KxServiceWrapper* pushes = KxServiceWrapper::getInstance()) pushes->unregisterAllForTarget(this);
    NotificationWrapper::getInstance()->unregisterNotificationListener(this);
    Layer::onExit();
}

// Before the fight

void BattleLayer::announceNext() {
    // Takes one bonus off the list with each call; showFactors calls back here until the list is
    // empty and awaitStart takes over. With a title, an unannounced type and an elite bonus, the
    // second is erased at once, and the title and the elite bonus follow each other.
    std::vector<Multiply>& bonuses = m_battle.multipliers;
    std::erase_if(bonuses, [](const Multiply& bonus) { return !announcementKey(bonus.type); });
    if (bonuses.empty()) return awaitStart();
    // A copy, because the erase below would leave a reference pointing at another bonus or past
    // the end. The callback keeps its own copy too, as it may run after this method has returned.
    const Multiply bonus = bonuses.front();
    bonuses.erase(bonuses.begin());

    const char* key = announcementKey(bonus.type);
    const auto onAnnounced = [this, bonus] { showFactors(bonus); };
    // If no effect plays, its callback is run by hand. Otherwise the chain would stop here and the
    // start button would never appear.
    if (!cActivityViewManager::getInstance()->PlayTextEffectByNode(this, g_Text(key), {this, onAnnounced})) {
        onAnnounced();
    }
}

void BattleLayer::showFactors(const Multiply& bonus) {
    bool anyShown = false;
    for (const Operation side : {Operation::Self, Operation::Rival}) {
        for (const ArmyItem* card : m_field->cards(side)) {
            const auto factor = factorOf(bonus, side, card->army());
            if (factor) m_field->showFactor(*card, *factor);
            anyShown |= factor.has_value();
        }
    }
    // A bonus that concerns no card on the field, such as an elite one without elite cards, costs
    // no waiting time.
    if (!anyShown) return announceNext();
    runAction(sequence({delay(BattleField::kFactorSeconds), call({this, &BattleLayer::announceNext})}));
}

void BattleLayer::awaitStart() {
    // Must come before start(), which sets the flag again for the fight.
    m_busy = false;
    const int type = m_battle.battleType;
    // Boss battles start by themselves, map battles only if the switch is on at this moment, so a
    // flip during the announcements still counts. A duel waits for the button unless the layer was
    // created with autoFight.
    if (m_autoFight || type == battleType::kBoss || (type == battleType::kMap && isAutoFightOn())) return start();
    m_startButton->setVisible(true);
}

void BattleLayer::onCardTapped(ArmyItem* card) {
    if (m_busy) return;
    ChangeRoleLayer* dialog = ChangeRoleLayer::create(card->army().x);
    if (!dialog) return;
    addChild(dialog, kSwapDialogZ);
    // Remembered for swapTappedCard, which learns of the change through a notification that names
    // no card. A dialog that cannot be made leaves the earlier index alone.
    m_swapIndex = card->army().index;
}

// Without a remembered index the notification changes nothing. The index is used up at once, so a
// second notification needs another tap first.
void BattleLayer::swapTappedCard() {
    const ArmyItem* tapped = m_swapIndex ? m_field->card(*m_swapIndex) : nullptr;
    m_swapIndex.reset();
    if (!tapped) return;
    // A copy, because placing the new card removes the tapped one, and the army it holds may go
    // with it.
    const BattleArmy old = tapped->army();
    const DeploymentItem* item = mainItemAt(old.x);
    const stCard* card = item ? g_GetCardBag()->GetCardByID(item->cid) : nullptr;
    if (!card) return;
    // In a duel it is now the other one that waits to step in.
    if (m_battle.substitutes.contains(old.index)) m_battle.substitutes[old.index] = old;
    // The same index makes the field replace the old card, and the same x and y keep the tile.
    // Fields that are not named here take the defaults of BattleArmy.
    addOwnCard({.index = old.index,
                .iconId = card->icon,
                .playerCardId = card->playerCardId,
                .hp = card->hp,
                .maxHp = card->fullHp,
                .x = old.x,
                .y = old.y});
}

// The fight

void BattleLayer::start() {
    g_PlaySoundPress(0);
    startCommand(m_battle.source)->AddParam(m_battle.bid)->Submit("TAG_getBattleInfo", {this, &BattleLayer::onReplay});
    // A disabled button cannot send the command twice. Its disabled picture is the one on show
    // from here on, so that is the one to fade.
    m_startButton->setEnabled(false);
    m_startButton->disabledImage()->runAction(fadeOut(0.5f));
    m_busy = true;
    // A swap dialog that is still open can no longer change the field, since swapTappedCard finds
    // no index.
    m_swapIndex.reset();
}

void BattleLayer::onReplay(const Reply& reply) {
    // A reply that arrives after the layer has left the stage is dropped.
    if (!isRunning()) return;
    // A reply that cannot be read ends the battle as a refusal does: the fight it should bring would never begin.
    if (!reply.okOrShowError() || !reply.msg().exists()) return closeBattle();

    if (m_battle.battleType == battleType::kPvP) PvPLogic::getInstance()->addRoundCount();
    if (m_battle.costsEnergy()) {
        int& energy = g_GetPlayerData()->energy;
        // Counted in 64 bits so that the subtraction cannot overflow, then held within the range:
        // 3 energy less a cost of 5 gives 0, not -2.
        energy = static_cast<int>(std::clamp<int64_t>(int64_t{energy} - m_battle.energy, 0, stPlayerData::kMaxEnergy));
    }
    const auto actions = loadList<BattleAction>(reply.msg()["battle"]);
    if (actions.empty()) return Director::instance().popScene();

    m_report.Load(reply.msg(), m_battle.battleType);
    const engine::Callback<> onEnd{this, &BattleLayer::onPlaybackEnd};
    const auto playback = engine::make<BattlePlayback>(m_battle, *m_field, onEnd);
    addChild(playback);
    playback->play(actions);
}

void BattleLayer::onPlaybackEnd() {
    // Read from the cards once the playback is over, because only then do they show how the fight
    // ended.
    m_report.selfAllDead = m_field->isWipedOut(Operation::Self);
    m_report.rivalAllDead = m_field->isWipedOut(Operation::Rival);
    const engine::Callback<> report{this, &BattleLayer::showReport};
    // If a dialogue plays, it calls the report when it ends; if not, the report follows after a
    // short pause. Just one of the two paths may run.
    if (cTalkLogic::GetInstance()->PlayTalk(m_battle.talkOf(kEpilogueRound), report, this)) return;
    runAction(sequence({delay(kPause), call(report)}));
}

void BattleLayer::showReport() {
    m_reportPage->loadReportData(m_report);
}

void BattleLayer::closeBattle() {
    if (std::exchange(m_closing, true)) return;
    GetCmd(eHttpServices::BattleQueue, "deleteBattleCache")->AddParam(m_battle.bid)->Submit("TAG_deleteBattleCache");

    const bool isOnMap = m_battle.battleType == battleType::kMap;
    if (isOnMap) g_Notify(NotificationId::RefreshMapDeployment);
    // Only a map battle can be handed on as lost. A lost duel or boss battle passes false to its
    // callback.
    const bool lost = isOnMap && !m_report.won;
    switch (m_battle.source) {
        case BattleSource::Map: cMapLogic::GetInstance()->FightEndCallBack(m_battle.bid, lost); break;
        case BattleSource::PeachGarden: cPeachGardenLogic::GetInstance()->FightEndCallBack(m_battle.bid, lost); break;
        case BattleSource::Arena: cArenaLogic::getInstance()->FightEndCallBack(m_battle.bid, lost); break;
    }
    Director::instance().popScene(kClosingFade);
}
