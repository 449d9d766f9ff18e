/*
 * Applies a battle's card updates and leads the player from the result page towards the end of the
 * battle. Loading adds the experience to the owned cards at once but sets aside updates with a new
 * card record, so until the player confirms, the bag holds the old records. Confirming swaps them
 * and starts a chain of steps, each reached from a callback or called directly when there is
 * nothing to show. The chain ends in `closeBattle` or hands over to the capture page.
 */
#include "Classes/view/battle/ReportLayer.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/logic/reward/PendingRewards.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/model/battle/Battle.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Percent.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/battle/SkillMagic.h"
#include "Classes/view/capture/CaptureLayer.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/widget/LabelWidget.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

#include <algorithm>

using engine::Label;
using engine::Point;
using engine::Size;
using engine::Widget;

namespace {

constexpr int kMaxPartners = 9;
constexpr int kExpLabelZ = 35;
constexpr int kExpLabelTag = 501;
constexpr int kWinsPerStreak = 3;
/// Where the marks under a partner's head go, from the middle of the head.
constexpr float kQualityTop = -38;
// The two points are added, which puts the first star at (-20, -55); with the pitch the next ones
// stand at x 0 and 20.
constexpr Point kStarRow{-30, -70};
constexpr Point kFirstStar{10, 15};
constexpr float kStarPitch = 20;
/// The hero levels at which a part of the game opens.
constexpr int kFeatureLevels[] = {10, 20, 25, 30};

stCard* ownedCard(int cardId) {
    return g_GetCardBag()->GetCardByID(cardId);
}

void closeBattle() {
    g_Notify(NotificationId::CloseBattle);
}

/// Empty when none plays.
std::string resultEffectOf(const BattleReport& report) {
    // A side wiped out decides the effect first. The variants below are for battles that ended
    // with both sides standing, such as a lost boss battle, which gets "newfail2".
    if (report.selfAllDead || report.rivalAllDead) return report.won ? "newwin" : "newfail";
    if (report.won) return "newwin1";
    if (report.type == battleType::kMap || report.type == battleType::kPvP) return "newfail1";
    return report.type == battleType::kBoss ? "newfail2" : "";
}

/// A card's head with its level, quality and stars, at the top of a panel.
void showPartner(Widget& panel, const stCard& card) {
    Widget* head = g_CreateCardImage(card.icon, eCardForm::Head, eCardBGForm::Normal);
    if (!head) return;
    const Size size = cCardSprite::GetCardTextureRect(eCardForm::Head).size;
    const Point corner{-size.width / 2, -size.height / 2};
    g_AddLevelBadge(*head, nsCommon::StringFormat("Lv%d", card.level), corner + Point{4, 4});
    g_AddCardMark(*head, g_GetQualityImage(card.qualityId), {corner.x - 5, kQualityTop}, {0, 1}, 0.4f);
    // The row starts 30 points left of the middle whatever its length: centred on its own width, a long row would
    // run under the quality mark.
    g_AddStars(*head->renderer(), card.star, card.maxStar, kStarRow + kFirstStar, kStarPitch, 0.5f);
    // Aligns the upper edges: in a panel 120 high, a head 80 high has its middle at 80.
    head->setPosition({panel.size().width / 2, panel.size().height - size.height / 2});
    panel.addChild(head);
}

void showExperience(Widget& panel, int amount) {
    using namespace engine::actions;
    Label* label = Label::create(g_Text("battle_add_exp", amount), kGameFont, 30);
    label->setColor({255, 255, 0});
    label->enableStroke({0, 0, 0}, 2);
    label->setPosition(panel.size().width / 2, panel.size().height / 2);
    panel.addNode(label, kExpLabelZ, kExpLabelTag);
    // The label waits, jumps up, stays, fades and removes itself after 3.3 seconds in all.
    label->runAction(sequence({delay(1), moveBy(0.1f, {0, 25}), delay(2), fadeOut(0.2f), removeSelf()}));
}

}  // namespace

void ReportLayer::loadReportData(BattleReport report) {
    m_report = std::move(report);
    m_peach = false;
    show();
}

// Fills in only the updates; `m_peach` keeps the steps after confirming from reading the rest of
// the report.
void ReportLayer::loadReportDataForPeachGarden(Json updates) {
    m_report.loadUpdates(updates);
    m_peach = true;
    show();
}

void ReportLayer::show() {
    // Must come before the panels are filled, since they read the experience added and the changes
    // collected here.
    initData();
    m_layout = LayoutBinder(*this, "content/ui/fight_result.json");
    m_layout.in("fight_result_Panel").onTap("confirm_Button", this, &ReportLayer::onResultClose);
    if (!m_layout.complete()) return;
    m_peach ? showResultForPeachGarden() : showResult();
    g_ShowGuide(this, guide::kBattleReport, 0);
    g_ShowGuide(this, guide::kBattleReport, 1);
}

void ReportLayer::initData() {
    for (const UpdateCard& update : m_report.updates) {
        if (stCard* card = ownedCard(update.cardId)) {
            // Capped, as a level gained arrives as a new record and not through this sum: 90 of
            // 100 plus 25 gives 100.
            card->exp = std::min(card->exp + static_cast<uint32_t>(update.addExp), card->maxExp);
        }
        // Only a new record for a card in the bag counts as a change, so entries of `m_changed`
        // have a non-null `card`, on which later code relies.
        const stCard* changed = update.card ? ownedCard(update.card->playerCardId) : nullptr;
        if (!changed) continue;
        m_changed.push_back(update);
        if (!changed->isHero) continue;
        // A new record for the hero is treated as a level gained, which refills both values on
        // loading, before the player confirms.
        g_GetPlayerData()->stamina = stPlayerData::kMaxStamina;
        g_GetPlayerData()->energy = stPlayerData::kMaxEnergy;
        m_levelledUp = true;
        m_newHeroLevel = update.card->level;
    }
}

// Null when the card has no new record. The pointer stays valid because only `initData` alters
// `m_changed`.
const UpdateCard* ReportLayer::changeOf(int cardId) const {
    return findRecord(m_changed, &UpdateCard::cardId, cardId);
}

// The page

void ReportLayer::showResult() {
    // Recorded now because `showWinStreak` reads the streak after the page is confirmed.
    if (m_report.type == battleType::kPvP) PvPLogic::getInstance()->recordBattle(m_report.won);
    SkillMagic::play(resultEffectOf(m_report), m_layout.widget("effect_Panel")->renderer());
    // The updates decide, not the outcome: a lost battle that brings updates shows the win panel
    // too.
    if (!m_report.updates.empty()) return showWinPanel();
    m_layout.setVisible("win_Panel", false);
    m_layout.setVisible("lost_Panel", true);
}

void ReportLayer::showResultForPeachGarden() {
    SkillMagic::play("usepeach", m_layout.widget("effect_Panel")->renderer());
    showWinPanel();
}

void ReportLayer::showWinPanel() {
    m_layout.setVisible("win_Panel", true);
    m_layout.setVisible("lost_Panel", false);
    if (const stCard* hero = g_GetHeroCard()) showHero(*hero);

    int partners = 0;
    for (const UpdateCard& update : m_report.updates) {
        const stCard* card = ownedCard(update.cardId);
        // A card that the player does not own has nothing to show, so it takes no panel.
        if (!card) continue;
        if (card->isHero) {
            offerDetails("hero_icon_Panel", update.cardId);
        } else if (partners < kMaxPartners) {
            // The count rises only for owned partners, so the panels fill from 1 without gaps. A
            // tenth partner gets no panel, and `showGains` finds none for it.
            const WidgetName name{"partner_icon_Panel%d", ++partners};
            offerDetails(name, update.cardId);
            if (Widget* panel = m_layout.widget(name)) showPartner(*panel, *card);
        }
        showGains(update);
    }
}

void ReportLayer::showHero(const stCard& hero) {
    if (auto* figure = cCardSprite::Create(hero.icon, eCardForm::MapFigure, eCardBGForm::None)) {
        figure->setScale(1.4f);
        m_layout.addCentered("hero_icon_Panel", figure);
    }
    // With a new record waiting, the old numbers no longer apply and the whole panel is hidden. A
    // maximum of 0 hides only the numbers.
    if (changeOf(hero.playerCardId)) {
        m_layout.setVisible("hero_needexp_Panel", false);
    } else if (hero.maxExp == 0) {
        m_layout.setVisible("hero_needexp_num_Panel", false);
    } else {
        m_layout.setPercent("hero_needexp_num_LoadingBar", g_PercentOf(hero.exp, hero.maxExp));
        // Widened first, as an unsigned difference would wrap below zero. `exp` already includes
        // the gain: 380 of 500 leaves 120.
        m_layout.setNumber("hero_needexp_num_LabelAtlas", int64_t{hero.maxExp} - hero.exp);
    }
}

void ReportLayer::showGains(const UpdateCard& update) {
    const Widget* winPanel = m_layout.widget("win_Panel");
    Widget* panel = winPanel ? winPanel->findByTag(getUpdateCardTag(update.cardId)) : nullptr;
    if (!panel) return;
    if (update.addExp >= 1) showExperience(*panel, update.addExp);
    if (!changeOf(update.cardId)) return;

    if (!ownedCard(update.cardId)->isHero) {
        // The head shows the card as it came into the battle; once the effect has said so, it shows the level gained.
        const std::string level = nsCommon::StringFormat("Lv%d", changeOf(update.cardId)->card->level);
        const auto onGrown = [panel, level] {
            if (auto* label = panel->find<engine::LabelWidget>("Level")) label->setText(level);
        };
        SkillMagic::play("newlvup", panel->renderer(), {this, onGrown});
        return;
    }
    // The player cannot confirm until the hero's effect ends and its callback has shown the
    // changes.
    m_layout.setAvailable("confirm_Button", false);
    const auto onCelebrated = [this] {
        m_layout.setVisible("lvup_change_Panel", true);
        m_layout.setAvailable("confirm_Button", true);
    };
    SkillMagic::play("herolvup", panel->renderer(), {this, onCelebrated});
}

// The tag stands for the card's id, so one handler serves all panels. `showGains` finds the panel
// by the same tag, so this must run first.
void ReportLayer::offerDetails(const WidgetName& panel, int cardId) {
    m_layout.onTap(panel, this, &ReportLayer::showDetails, getUpdateCardTag(cardId));
}

void ReportLayer::showDetails(Widget* panel) {
    const int cardId = getUpdateCardId(panel->tag());
    const UpdateCard* change = changeOf(cardId);
    // A card with a new record is shown as it will be after confirming, with its increases; any
    // other comes from the bag as it is.
    auto* page = CardDetailPage::create(change ? change->card.get() : ownedCard(cardId), eDetailedType::Confirm);
    if (!page) return;
    addChild(page);
    if (!change) return;
    page->ShowHpIncrease(change->addHp);
    page->ShowDefenceIncrease(change->addDef);
    page->ShowAttackIncrease(change->addAtk);
    page->ShowWisdomIncrease(change->addMag);
    page->ShowAngileIncrease(change->addAgi);
}

// What follows it

void ReportLayer::onResultClose() {
    g_PlaySoundPress(1);
    for (const UpdateCard& update : m_changed) {
        // The old record goes first: if the new one has the same id, deleting afterwards would
        // remove it.
        g_GetCardBag()->DelCardByID(update.cardId);
        g_GetCardBag()->AddCard(update.card);
    }
    // Hidden and disabled rather than removed: a second tap cannot repeat the swap, and the
    // callbacks that follow still have this layer as their target.
    m_layout.root()->setVisible(false);
    m_layout.root()->setEnabled(false);

    if (!m_peach && m_levelledUp) {
        g_RequestPendingRewards(RewardOccasion::LevelUp, {this, &ReportLayer::onLevelUpReward});
    } else if (!m_peach) {
        afterBattle();
    }
    m_onClose(this);
}

void ReportLayer::onLevelUpReward(const Reply& reply) {
    // An answer that cannot be read is ended as a refused one is, or the report would stay for ever.
    if (!reply.parsed()) g_ShowToast("battle_reply_unreadable");
    // The popups go to the running scene, over any page that it holds; the report is only their callback's target.
    const bool presenting =
        reply.okOrShowError() && !reply.msg().isNull() &&
        cRewardLogic::GetInstance()->UpdateRewardData(reply.msg(), true, {this, &ReportLayer::showNewFeature});
    // When rewards are presented, their callback calls `showNewFeature`; otherwise it has to be
    // called here, or the battle would never close.
    if (!presenting) showNewFeature();
}

void ReportLayer::showNewFeature() {
    // The level must match exactly: 20 plays "xingongnenglv20", while 21 goes straight on.
    if (std::ranges::count(kFeatureLevels, m_newHeroLevel) == 0) return afterBattle();
    SkillMagic::play(nsCommon::StringFormat("xingongnenglv%i", m_newHeroLevel),
                     engine::Director::instance().runningScene(), {this, &ReportLayer::afterBattle});
}

void ReportLayer::afterBattle() {
    if (m_report.type == battleType::kPvP) return showWinStreak();
    CaptureLayer* capture = m_report.catches.empty() ? nullptr : CaptureLayer::create();
    // If no capture page was added, nothing else would close the battle, so it is closed here.
    // Otherwise that page takes over.
    if (!g_AddToRunningScene(capture)) return closeBattle();
    capture->loadCards(m_report.catches);
}

void ReportLayer::showWinStreak() {
    const int wins = PvPLogic::getInstance()->winStreak();
    // A streak of 0 would pass the remainder test, so it is ruled out first. Streaks of 3 and 6 go
    // on to the reward, 4 does not.
    if (wins < 1 || wins % kWinsPerStreak != 0) return closeBattle();
    const std::string text = PvPLogic::getInstance()->winStreakText();
    if (!cActivityViewManager::getInstance()->PlayTextEffect(text, {this, &ReportLayer::showStreakReward})) {
        showStreakReward();
    }
}

void ReportLayer::showStreakReward() {
    const Json reward = m_report.pvpReward["reward"];
    // The callback closes the battle after the reward; a false answer means none is shown, so it
    // is closed directly.
    if (!cRewardLogic::GetInstance()->UpdateRewardData(reward, true, {this, [] { closeBattle(); }})) closeBattle();
}
