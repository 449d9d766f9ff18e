// The slots, boxes, fights and text effects. The help page is in cActivityViewManagerHelp.cpp.

#include "Classes/view/activity/cActivityViewManager.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/activity/cActivityPlayerBoss.h"
#include "Classes/model/battle/Battle.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/activity/BossListPages.h"
#include "Classes/view/activity/cActivityBossDataNode.h"
#include "Classes/view/activity/cActivityBossInfoNode.h"
#include "Classes/view/activity/cActivityMapNode.h"
#include "Classes/view/activity/cActivityPVPDataNode.h"
#include "Classes/view/activity/cActivityRankNode.h"
#include "Classes/view/activity/cActivityRewardNode.h"
#include "Classes/view/activity/cActivityTowerDataNode.h"
#include "Classes/view/arena/cArenaNode.h"
#include "Classes/view/battle/BattleLayer.h"
#include "Classes/view/battle/BattleLoadingLayer.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/common/TextEffect.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/giftbag/cGiftBagActivityNode.h"
#include "Classes/view/giftbag/cGiftBagNode.h"
#include "Classes/view/goods/UseGoodsLayer.h"
#include "Classes/view/pvp/PVPResultLayer.h"
#include "Classes/view/pvp/SelectPVPLayer.h"
#include "Classes/view/scene/cMapScene.h"
#include "engine/scene/Director.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

using engine::Node;

namespace {

// Marks the box that tells of an activity's end, so that ShowActivityOver can find one already
// standing.
constexpr char kOverBox[] = "activityOver";
constexpr int kTextEffectTag = 0xEFFFF;
constexpr int kTextEffectZOrder = 0xEFFFF;
constexpr float kTextEffectFontSize = 40;
constexpr engine::Color3 kTextEffectColor{255, 155, 0};

cActivityLogic& activities() {
    return *cActivityLogic::getInstance();
}

cMapLogic& map() {
    return *cMapLogic::GetInstance();
}

}  // namespace

// Slots

cActivityNode* cActivityViewManager::pageIn(eActivitySlot slot) const {
    // A slot past the end of the array reads as empty here and is not written in store.
    const auto index = static_cast<size_t>(slot);
    return index < m_pages.size() ? m_pages[index].get() : nullptr;
}

// Returns the page even if it is null, so the result of a Create call can pass straight through; a
// null page empties the slot. A page replaced here leaves the newcomer alone when it exits, as
// onExit first compares itself with the slot.
cActivityNode* cActivityViewManager::store(eActivitySlot slot, cActivityNode* page) {
    if (const auto index = static_cast<size_t>(slot); index < m_pages.size()) m_pages[index] = page;
    return page;
}

void cActivityViewManager::UpdateActivityNode(eActivitySlot slot) {
    // The reference keeps the page alive through the call, in case the redraw closes it and its
    // slot is emptied.
    if (const engine::Ref<cActivityNode> page = pageIn(slot)) page->UpdateView();
}

// Unlike store, ignores null: a page that failed to build does not push out the one in the slot.
void cActivityViewManager::SetActivityNode(eActivitySlot slot, cActivityNode* page) {
    if (page) store(slot, page);
}

// Forgets the page but does not take it off the scene; cActivityNode::onExit calls this when the
// page leaves.
void cActivityViewManager::CloseActivityNode(eActivitySlot slot) {
    store(slot, nullptr);
}

cActivityNode* cActivityViewManager::GetActivityMapShowNode() {
    // The page is in its slot before it is on the scene; onEnter then stores the same page again.
    return store(eActivitySlot::InfoBar, cActivityMapNode::Create());
}

cActivityNode* cActivityViewManager::GetActivityRankNode(int activityId) {
    return store(eActivitySlot::Rank, cActivityRankNode::Create(activityId));
}

cActivityNode* cActivityViewManager::GetActivityRewardNode(int activityId) {
    return store(eActivitySlot::ScoreReward, cActivityRewardNode::Create(activityId));
}

cActivityNode* cActivityViewManager::GetActivityMapBtnNode() {
    const cActivityPlayerBase* state = activities().GetActivityPlayer();
    // Each refusal comes before the slot is touched, so a page already there stays. A page is made
    // only for an activity that is running and valid in the current scene.
    if (!state || !state->activity->isRunning() || !IsActivityInfoValid()) return nullptr;
    switch (state->activity->kind) {
        case eActivityKind::BossHunt: return store(eActivitySlot::Data, cActivityBossDataNode::Create());
        case eActivityKind::GroupPvP: return store(eActivitySlot::Data, cActivityPVPDataNode::Create());
        case eActivityKind::Tower: return store(eActivitySlot::Data, cActivityTowerDataNode::Create());
        default: return nullptr;
    }
}

// Gives null for the slots that GetGiftBagNode fills.
cActivityNode* cActivityViewManager::GetActivityNode(eActivitySlot slot, int activityId) {
    switch (slot) {
        case eActivitySlot::InfoBar: return GetActivityMapShowNode();
        case eActivitySlot::Rank: return GetActivityRankNode(activityId);
        case eActivitySlot::ScoreReward: return GetActivityRewardNode(activityId);
        case eActivitySlot::Data: return GetActivityMapBtnNode();
        default: return nullptr;
    }
}

cActivityNode* cActivityViewManager::GetActivityNode(eActivitySlot slot, const cActivity* activity) {
    return activity ? GetActivityNode(slot, activity->activityId) : nullptr;
}

cActivityNode* cActivityViewManager::GetGiftBagNode(eActivitySlot slot) {
    cActivityNode* page = nullptr;
    switch (slot) {
        case eActivitySlot::LevelGiftBag: page = cGiftBagNode::Create(eGiftBagType::Level); break;
        case eActivitySlot::OpenGiftBag: page = cGiftBagNode::Create(eGiftBagType::Opening); break;
        case eActivitySlot::NiceActivity: page = cGiftBagActivityNode::Create(); break;
        case eActivitySlot::Arena: page = cArenaNode::Create(); break;
        default: return nullptr;
    }
    SetActivityNode(slot, page);
    return page;
}

bool cActivityViewManager::AddNodeToScene(Node* node, Node* scene) {
    if (!node || !scene) return g_AddToRunningScene(node);
    scene->addChild(node);
    return true;
}

// Queries

bool cActivityViewManager::IsActivityInfoValid() const {
    // Tested first, because the current activity is dereferenced next.
    if (!activities().isRunning()) return false;
    // On ordinary maps a running activity is valid in every scene; with another map type it is not
    // valid in a base scene.
    return activities().GetCurrentActivity()->mapType == eActivityMapType::OrdinaryMaps ||
           !MapIds::isBaseScene(map().currentScene());
}

std::string cActivityViewManager::GetActivityOverTime() const {
    const cActivity* activity = activities().GetCurrentActivity();
    // An activity that has ended must be turned away before the subtraction, whose result is
    // unsigned and would wrap round to a huge number.
    if (!activity || activity->endTime < g_GetServerTime()) return {};
    const uint32_t left = activity->endTime - g_GetServerTime();
    // With 93784 seconds left, 1 day leaves 7384, 2 hours leave 184, and 3 minutes leave 4
    // seconds, which are dropped.
    return std::to_string(left / kSecondsPerDay) + g_Text("time_daily") +
           std::to_string(left % kSecondsPerDay / kSecondsPerHour) + g_Text("time_houre") +
           std::to_string(left % kSecondsPerHour / kSecondsPerMinute) + g_Text("time_min");
}

// Pages and boxes

void cActivityViewManager::ShowBossNode(eBossPage page, int queueId) {
    if (page == eBossPage::Info) AddNodeToScene(cActivityBossInfoNode::Create(queueId));
    if (page == eBossPage::Challengers) AddNodeToScene(cActivityBossChallengerNode::Create(queueId));
    if (page == eBossPage::Rewards) AddNodeToScene(cActivityBossRewardNode::Create(queueId));
    if (page == eBossPage::CallForHelp) AddNodeToScene(cActivityBossForHelpNode::Create(queueId));
}

void cActivityViewManager::AskToActivityMap(const std::string& text) {
    if (!text.empty()) cMessageBoxTip::show(text);
}

void cActivityViewManager::ShowActivityOver(bool mapSceneOnly) {
    const bool isPvP = activities().currentKind() == eActivityKind::GroupPvP;
    // The end of a PvP contest is told wherever the player is; that of another kind only inside
    // the activity map.
    if (!isPvP && !activities().IsInActivityMap()) return;
    if (mapSceneOnly && engine::Director::instance().runningScene() != map().GetMapScene()) return;
    // An end pushed again, or while the first is still being told, finds the box that already tells it.
    if (cMessageBoxTip::standing(kOverBox, map().GetMapScene())) return;
    cMessageBoxTip* box = cMessageBoxTip::create();
    if (!box) return;
    box->setKind(kOverBox);
    box->SetInfo(g_Text(isPvP ? "messagebox_activity_pvp_over" : "messagebox_activity_map_over"),
                 {this, &cActivityViewManager::BtnActivityOverOk});
    map().AddNodeToMapScene(box);
}

void cActivityViewManager::BtnActivityOverOk() {
    // Inside the activity map the player has to leave it. Otherwise, as after a PvP contest on
    // another map, he stays where he is, and the info bar and the map's view are redrawn.
    if (activities().IsInActivityMap()) return map().RequestExitmap();
    UpdateActivityNode(eActivitySlot::InfoBar);
    map().ActiveViewUpdate();
}

// The logic object learns that the share score was shown only when the text has ended.
void cActivityViewManager::ShowGetShareScore(int score) {
    PlayTextEffect(g_Text("activity_playerData_getShareScore", score),
                   {&activities(), [] { activities().RewardShowCallBack(cActivityLogic::RewardKind::ShareScore); }});
}

void cActivityViewManager::ShowCardDetailByCardId(int cardId, Node* parent) {
    AddNodeToScene(CardDetailPage::create(cardId, eDetailedType::Confirm, true), parent);
}

// The popup is returned even without a parent, in which case the caller has to place it.
Node* cActivityViewManager::ShowTreasureUse(int kind, Node* parent, const engine::Callback<int>& onResult) {
    Node* popup = UseGoodsLayer::create(kind, onResult);
    if (popup && parent) parent->addChild(popup);
    return popup;
}

// Fights

bool cActivityViewManager::ShowFightView() {
    BattleLoadingLayer* loader = BattleLoadingLayer::create();
    // The loader is used only once it is in a scene, and a failure is passed back before any
    // loading starts.
    if (!AddNodeToScene(loader)) return false;
    loader->loadBattleData(g_GetPlayerId(), static_cast<int>(map().currentScene()));
    return true;
}

void cActivityViewManager::ShowBossFightView(Json json) {
    // A battle that does not load is dropped without a screen; one that does is moved into the
    // layer, since it lives no longer than this statement.
    if (Battle battle; !json.isNull() && battle.Load(json)) BattleLayer::show(std::move(battle));
}

// True means that the rivals were asked for, not that the page is open: PVPRequestDataCallBack
// opens it when they are there.
bool cActivityViewManager::ShowPVPView() {
    if (!activities().IsActivityPVPValid() || !PvPLogic::getInstance()->isValid()) return false;
    PvPLogic::getInstance()->withRivals({this, &cActivityViewManager::PVPRequestDataCallBack});
    return true;
}

void cActivityViewManager::PVPRequestDataCallBack() {
    AddNodeToScene(SelectPVPLayer::create());
}

bool cActivityViewManager::ShowPVPResult() {
    if (!activities().IsActivityPVPValid() || GameData::getInstance()->battleType != battleType::kPvP) return false;
    return map().AddNodeToMapScene(PVPResultLayer::create());
}

// Text effects

bool cActivityViewManager::PlayTextEffectByNode(Node* parent, const std::string& text, const TextCallback& onEnd,
                                                void* data) {
    if (!parent || text.empty()) return false;
    const TextStage stage = g_MakeTextStage(text, kTextEffectFontSize, kTextEffectColor);
    // A letterboxed scene moves what it is given onto its content, so the text is centred on the content.
    const engine::Size room = dynamic_cast<cSceneEx*>(parent) ? cSceneEx::kContentSize : parent->contentSize();
    const engine::Size size = stage.holder->contentSize();
    // Leaves equal margins: in a room 640 wide a text 200 wide is placed at 220.
    stage.holder->setPosition((room.width - size.width) / 2, (room.height - size.height) / 2);
    parent->addChild(stage.holder, kTextEffectZOrder, kTextEffectTag);

    // Each text keeps its own sequel: were the last one's called at every end, two texts at once would run it twice,
    // a fight or a reward among them, and never the first one's.
    // A text that cannot show is still answered by the effects a frame later; that answer must neither release the
    // hold that it never took nor run the sequel, which the caller, told false, takes over.
    const auto shown = std::make_shared<bool>(false);
    // The weak reference lets the scene and its text go while the effect runs; TextEffectCallBack
    // then gets null, but still releases the hold and runs the sequel.
    const auto finish = [this, holder = engine::Weak<Node>(stage.holder), onEnd, data, shown] {
        if (*shown) TextEffectCallBack(holder.get(), onEnd, data);
    };
    if (!g_PlayEffectAtRunNode("wordappare", stage.label, {this, finish})) {
        stage.holder->removeFromParent();
        return false;
    }
    *shown = true;
    // Plays along on the holder with no callback; only the effect on the label ends the text.
    g_PlayEffectAtRunNode("whiteshuiwen", stage.holder);
    // Matched by the release in TextEffectCallBack, so it is taken only on this path, where the
    // effect has started.
    map().RetainWaitExternal();
    m_textEffectRunning = true;
    return true;
}

void cActivityViewManager::TextEffectCallBack(Node* holder, const TextCallback& onEnd, void* data) {
    if (holder) holder->removeFromParent();
    // Cleared before onEnd, because the sequel may start another text, which sets the flag anew.
    m_textEffectRunning = false;
    map().ReleaseWaitExternal();
    onEnd(nullptr, data);
}

// When this returns false, onEnd will not be called.
bool cActivityViewManager::PlayTextEffect(const std::string& text, const TextCallback& onEnd, void* data) {
    // Not the running scene: during a fade that is the transition, which takes the text away with it.
    return PlayTextEffectByNode(engine::Director::instance().topScene(), text, onEnd, data);
}

bool cActivityViewManager::isTextEffectRunning() const {
    return m_textEffectRunning;
}

void cActivityViewManager::PlayFoundBoss(bool worldBoss) {
    // Both kinds of boss lead on to the same request for details; only the text differs.
    announce(worldBoss ? "activity_texteffect_FoundWorldBoss" : "activity_texteffect_FoundBoss", Sequel::BossInfo);
}

void cActivityViewManager::PlayYouMingEffect(bool ofFriend) {
    const auto onEnd = [this, ofFriend] { PlayYouMingCallBack(ofFriend); };
    // Held until PlayYouMingCallBack, which gives it back before the rift text starts and takes a
    // hold of its own.
    map().RetainWaitExternal();
    if (!g_PlayEffectAtRunSence("youming", {this, onEnd})) onEnd();
}

void cActivityViewManager::PlayYouMingCallBack(bool ofFriend) {
    map().ReleaseWaitExternal();
    PlayTimeRift(ofFriend);
}

// The last step before the fight: once this text ends, EffectCallBack calls ShowFightView.
void cActivityViewManager::PlayTimeRift(bool ofFriend) {
    announce(ofFriend ? "activity_texteffect_FriendTimeRift" : "activity_texteffect_TimeRift", Sequel::Fight);
}

void cActivityViewManager::announce(const char* textKey, Sequel sequel) {
    PlayTextEffect(g_Text(textKey), {this, [this, sequel] { EffectCallBack(sequel); }});
}

void cActivityViewManager::EffectCallBack(Sequel sequel) {
    map().ReleaseWaitExternal();
    if (sequel == Sequel::Fight) {
        ShowFightView();
    } else if (const cActivityPlayerBoss* state = activities().bossState()) {
        map().RetainWaitExternal();
        // The id is read when the text ends, so the request names the boss that is current by
        // then.
        activities().RequestBossInfoByQueueId(state->currentQueueId);
    }
}
