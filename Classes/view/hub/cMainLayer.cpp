/*
 * Builds the hub from its layout and keeps its figures, activity panel, rewards and broadcast line
 * up to date. The player's figures wait until the hero's card exists, which a short poll finds
 * out, and are refreshed by notifications afterwards. Entering the hub leads to the daily paper or
 * to the pending rewards, and once the rewards are done the newcomer's guide goes on. Other code
 * reaches the hub through MainLogic, where init registers it.
 */
#include "Classes/view/hub/cMainLayer.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "Classes/app/MainLogic.h"
#include "Classes/app/cActionRecovery.h"
#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/cards/cFightCapacity.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/notice/cNoticeLogic.h"
#include "Classes/logic/reward/PendingRewards.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Percent.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/hub/HeroCarousel.h"
#include "Classes/view/hub/MainBottomLayer.h"
#include "engine/action/Actions.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

using nsCommon::StringFormat;

namespace {

constexpr int kLayoutTag = 10000;
// Lets infoOtherShow find the old picture when it draws a new one.
constexpr int kHeroPictureTag = 1;
/// Every page that opens over the hub is asked before it.
constexpr int kTouchPriority = 1;

constexpr float kActivityCheckInterval = 1;
constexpr float kHeroCheckInterval = 0.1f;
constexpr int kFirstDayHour = 6;
// Inclusive, so the day's effect lasts until 17:59 and the other begins at 18:00.
constexpr int kLastDayHour = 17;

constexpr engine::Point kHeroPictureCorner{-5, -8};
constexpr float kHeroPictureScale = 0.75f;

/// By the broadcast's type, from 1.
constexpr std::array<engine::Color3, 4> kBroadcastColors{
    {{255, 255, 255}, {167, 0, 254}, {236, 201, 38}, {60, 254, 0}}};
/// At speed 1.
constexpr float kBroadcastSecondsPerPoint = 30.f / 700 * 3;

}  // namespace

bool cMainLayer::init() {
    m_layout = LayoutBinder(*this, "content/ui/mainPage.json", {.touchPriority = kTouchPriority, .tag = kLayoutTag});
    bindButtons();
    m_carousel = HeroCarousel::create(m_layout.widget("HeroPanel1"), m_layout.widget("HeroPanel2"));
    // HeroCarousel::init refuses a missing panel, so the layout is checked before the carousel is
    // used.
    if (!m_layout.complete()) return false;
    addChild(m_carousel);
    UpdateMainLayerFightCapacity(this);

    CheckActivityInfo();
    schedule({this, &cMainLayer::CheckActivityInfo}, kActivityCheckInterval);
    // The poll is set up before the direct call below, so that a hero who is already there cancels
    // it at once. The other way round, the poll would outlast that call and fill everything a
    // second time.
    schedule({this, &cMainLayer::DisplayHeroInfo}, kHeroCheckInterval);
    DisplayHeroInfo();

    addScenery();
    replaceBottomBar(MainBottomPage::kHome);

    // From here on g_GetMainLayer finds this hub; the bottom bar's buttons open no page without
    // it.
    MainLogic::getInstance()->setM_cMainLayer(this);
    MainLogic::getInstance()->sysMessageNextPlay();
    g_Listen(NotificationId::CurrencyChanged, {this, &cMainLayer::onFiguresChanged});
    g_Listen(NotificationId::DeploymentChanged, {this, [this] { UpdateMainLayerFightCapacity(this); }});
    return true;
}

void cMainLayer::onEnter() {
    WidgetLayer::onEnter();
    g_PlaySoundBG(music::kHome);
    cNoticeLogic& notices = *cNoticeLogic::GetInstance();
    // Only without a daily paper are the rewards requested right here. Otherwise a paper that is
    // already waiting is shown, or one is asked for.
    if (!cNoticeLogic::IsCanHaveDailyPaper()) {
        RequestPlayerPresent();
    } else if (notices.isDailyPaperWaiting()) {
        notices.ShowDailyPaperNode(this);
    } else {
        notices.RequestDailyPaperPush();
    }
}

const char* cMainLayer::sceneryEffect(int hour) {
    return hour >= kFirstDayHour && hour <= kLastDayHour ? "zhuyetexiaobai" : "zhuyetexiaohei";
}

void cMainLayer::addScenery() {
    const std::time_t now = g_GetCurTime();
    std::tm local{};
    localtime_r(&now, &local);

    engine::Node* stage = engine::Node::create();
    // The scene centres the hub, so this is the middle of the window whatever its shape.
    stage->setPosition(cSceneEx::kContentSize.center());
    // The negative order keeps the scenery behind the hub's children of order 0, such as the
    // bottom bar and the pages.
    addChild(stage, -1);
    g_PlayEffectAtRunNode(sceneryEffect(local.tm_hour), stage);
}

void cMainLayer::replaceBottomBar(int selected) {
    // The old bar goes first, so that the tag names a single bar. If the new one cannot be made,
    // the lookups by tag find none and skip it.
    g_RemoveChildNodeByTag(this, kBottomBarTag);
    if (auto* bar = MainBottomLayer::create(selected)) addChild(bar, 0, kBottomBarTag);
}

void cMainLayer::setBottomBarVisible(bool visible) {
    if (engine::Node* bar = childByTag(kBottomBarTag)) bar->setVisible(visible);
}

// The player's figures

void cMainLayer::DisplayHeroInfo() {
    // Returning here leaves the poll running, so the next try comes a tenth of a second later.
    if (!g_GetHeroCard()) return;
    unschedule({this, &cMainLayer::DisplayHeroInfo});
    m_carousel->start();
    informationShow();
    infoOtherShow();
    showAdventureTitle();
    CheckActivityInfo();
}

std::string cMainLayer::countdownText(int time) {
    // Takes seconds from 0 to 599, as a single digit of minutes is expected after the fixed 0. So
    // 7 gives "[00:07]", 45 gives "[00:45]" and 125 gives "[02:05]", its seconds written digit by
    // digit.
    if (time <= 9) return StringFormat("[00:0%d]", time);
    if (time <= 59) return StringFormat("[00:%d]", time);
    return StringFormat("[0%d:%d%d]", time / 60, time % 60 / 10, time % 10);
}

void cMainLayer::informationShow() {
    // Checked here as well, since this method is public and may be called before DisplayHeroInfo
    // has found the card.
    if (!g_GetHeroCard()) return;
    const stPlayerData& player = *g_GetPlayerData();

    m_layout.setText("hpLbAtlas", StringFormat("%d/30", player.stamina));
    m_layout.setPercent("hpLoadingBar", g_PercentOf(player.stamina, stPlayerData::kMaxStamina));
    g_SetAction(player.stamina);
    m_layout.setText("progressLabel_2", countdownText(g_GetActionMin()));

    m_layout.setPercent("deLoadingBar", g_PercentOf(player.energy, stPlayerData::kMaxEnergy));
    g_SetEnergy(player.energy);
    m_layout.setText("progressLabel_3", countdownText(g_GetEnergyMin()));
}

void cMainLayer::infoOtherShow() {
    const stCard* hero = g_GetHeroCard();
    if (!hero) return;
    m_layout.setText("nameLabel", g_GetPlayerData()->playerName);
    ChangeGoldshow();
    m_layout.setNumber("levelLbAtlas", hero->level);
    // The label counts what is still missing, while the bar shows what has been gained: 120 of 500
    // reads 380. Widening the first operand makes the whole subtraction 64 bits wide.
    m_layout.setNumber("agLbAtlas", int64_t{hero->maxExp} - hero->exp);
    m_layout.setPercent("agLoadingBar", g_PercentOf(hero->exp, hero->maxExp));

    engine::Node* frame = m_layout.widget("heroiconPanel")->renderer();
    // Replaced rather than stacked, as the panel is redrawn after every reward.
    g_RemoveChildNodeByTag(frame, kHeroPictureTag);
    if (auto* picture = cCardSprite::Create(hero->icon, eCardForm::Avatar, eCardBGForm::None)) {
        picture->setAnchor({0, 0});
        picture->setPosition(kHeroPictureCorner);
        // Multiplies the scale that the picture came with instead of replacing it: 0.8 would
        // become 0.6.
        picture->setScale(picture->scale() * kHeroPictureScale);
        frame->addChild(picture, 0, kHeroPictureTag);
    }
}

void cMainLayer::ChangeGoldshow() {
    // The layout names the two the other way round.
    m_layout.setNumber("goldnumLabel", g_MoneyInHand());
    m_layout.setNumber("moneynumLabel", g_GoldInHand());
}

void cMainLayer::onFiguresChanged() {
    ChangeGoldshow();
    // The server reckons the power, from cards, skills and destiny alike, and what changes one of them changes figures.
    UpdateMainLayerFightCapacity(this);
}

void cMainLayer::DisplayFightCapacity() {
    // Reads the stored value only; UpdateMainLayerFightCapacity passes this method on as the
    // callback of its request.
    m_layout.setNumber("fightnumLabelAtlas", GameData::getInstance()->GetFightCapacity());
}

void cMainLayer::UpdateMoreTip() {
    g_UpdateConnerSignNode(m_moreBadge, MainLogic::getInstance()->GetMoreTipNum());
    if (auto* bar = childByTag<MainBottomLayer>(kBottomBarTag)) bar->UpdateMoreTip();
}

// The activity panel

void cMainLayer::CheckActivityInfo() {
    const cActivityBig* activity = cActivityLogic::getInstance()->GetCurrentActivity();
    m_layout.setVisible("activiyInfPanel", activity != nullptr);
    // An activity that is neither running nor over still shows the panel, but leaves its contents
    // as they were. The check every second keeps the remaining time current.
    if (!activity || (!activity->isRunning() && activity->status != eActivityStatus::Over)) return;
    showActivity(activity->isRunning(), activity->playerRank,
                 cActivityViewManager::getInstance()->GetActivityOverTime());
}

void cMainLayer::showActivity(bool running, int rank, const std::string& timeLeft) {
    const LayoutBinder panel = m_layout.in("activiyInfPanel");
    // The two inner panels exclude each other, while rank and time are set in both states.
    panel.setVisible("ingPanel", running);
    panel.setVisible("overPanel", !running);
    panel.setNumber("rankLabel", rank);
    panel.setText("timeLabel", timeLeft);
}

// Pending rewards

void cMainLayer::RequestPlayerPresent() {
    // Without a valid player no request goes out, so onPresents does not run and the guide is not
    // resumed from here.
    if (!MainLogic::getInstance()->IsPlayerValid()) return;
    g_RequestPendingRewards(RewardOccasion::Hub, {this, &cMainLayer::onPresents});
}

void cMainLayer::onPresents(const Reply& reply) {
    // A reward that the queue refuses never completes, so the guide is told at once or it would wait for ever.
    // The popups go to the running scene: in the hub they would sit under a page that the scene holds, as Recharge,
    // and take its touches. The hub is only their callback's target.
    const bool presenting =
        reply.okOrShowError() && !reply.msg().isNull() &&
        cRewardLogic::GetInstance()->UpdateRewardData(reply.msg(), true, {this, &cMainLayer::resumeGuide});
    // A failed or empty reply never gets as far as the reward queue and ends here. Accepted
    // rewards resume the guide through their callback instead.
    if (!presenting) resumeGuide();
}

void cMainLayer::resumeGuide() {
    cNewbieGuideLogic::getInstance()->NoticeShowMainView(this);
}

// The broadcast line

void cMainLayer::sysMessageInit(int type, const std::string& text, int speed) {
    using namespace engine::actions;
    // The text is set first, because the distance below depends on the label's new width.
    engine::Widget* label = m_layout.setText("sysMessageLabel", text);
    // Types 1 to 4 pick entries 0 to 3; any other type keeps the colour of the line before.
    if (type >= 1 && type <= std::ssize(kBroadcastColors)) label->setColor(kBroadcastColors[type - 1]);

    const float lineWidth = m_layout.widget("sysMessagePanel")->size().width;
    // The label starts just beyond the right edge and must travel its own width as well to vanish
    // on the left. A label of 300 in a line of 400 moves 700 points, from 400 to -300, which takes
    // 90 seconds at speed 1 and 30 at speed 3.
    const float distance = label->size().width + lineWidth;
    // A speed below 1 counts as 1: 0 would divide by zero, and a negative speed would never end the move.
    const float seconds = distance * kBroadcastSecondsPerPoint / static_cast<float>(std::max(speed, 1));
    // An unfinished move would go on pushing the label along with the new one, and its closing
    // call would ask for another message too early.
    label->stopAllActions();
    label->setPosition({lineWidth, 0});
    label->runAction(
        sequence({moveBy(seconds, {-distance, 0}), call({MainLogic::getInstance(), &MainLogic::sysMessageNextPlay})}));
}

cMainLayer* g_GetMainLayer() {
    const MainLogic* logic = MainLogic::getInstance();
    // Null both without a main logic and without a registered hub, so callers test the result.
    return logic ? logic->getM_cMainLayer() : nullptr;
}

void UpdateMainLayerFightCapacity(engine::Node* node) {
    // The cast yields null for a null node or one of another class, and then nothing is requested.
    if (auto* hub = dynamic_cast<cMainLayer*>(node)) FlushFight({hub, &cMainLayer::DisplayFightCapacity});
}
