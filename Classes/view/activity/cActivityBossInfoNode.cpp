/*
 * Shows a single boss and turns the buttons into requests to the activity logic. The page holds
 * only the queue id and looks the boss up on use, because it can leave the list while the page is
 * open. init fills the fixed parts once; UpdateView redraws what depends on the status, repeatedly
 * if the boss was alive at the start. The fighters sit in a horizontal scroll view that reports
 * back to the page, which then sets the arrows. A started fight, a confirmation and the close
 * button all end in close(), which decides whether the boss leaves the list.
 */
#include "Classes/view/activity/cActivityBossInfoNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/goods/UseGoods.h"
#include "Classes/model/GameData.h"
#include "Classes/model/activity/cActivityBoss.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/cards/cCardSprite.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"

using namespace nsGlobalGuiFunc;
using nsCommon::StringFormat;

namespace {

constexpr int kNormalCost = 1;
constexpr int kFullPowerCost = 3;
// One energy puts the bar at 33 percent, and three, the cost of a full-power fight, at 99.
constexpr int kPercentPerEnergy = 33;
constexpr float kPictureScale = 0.7f;
constexpr engine::Size kFighterPage{460, 200};

/// A fighter on show, and the key of the text that says why.
struct Record {
    const stActivityBossChallenger* fighter;
    const char* textKey;
};

/// Without a fighter, the cell says that there is none.
engine::Node* createRecordCell(const Record& record) {
    const ActivityCell cell("activitybossinfocell.json", "bosscellPanel");
    cell.setVisible("nullPanel", !record.fighter);
    cell.setVisible("infoPanel", record.fighter);
    // An empty Record has a null textKey too, so the key is read only inside this branch.
    if (const stActivityBossChallenger* fighter = record.fighter) {
        cell.setVisible("friendLabel", cActivityLogic::getInstance()->IsActivityFriend(fighter->playerId));
        cell.setText("playernameLabel", fighter->name);
        cell.setNumber("LabelAtlas", fighter->damage);
        cell.setText("recordLabel", g_Text(record.textKey));
        g_ShowHead(cell, "iconPanel", fighter->icon);
    }
    return cell.node();
}

}  // namespace

// The body runs before m_fighters is released, so the view still exists here. Were the page left
// as its delegate, a later scroll would call into a destroyed object.
cActivityBossInfoNode::~cActivityBossInfoNode() {
    // A touch in progress can keep the view alive for longer than the page.
    if (m_fighters) m_fighters->setDelegate(nullptr);
}

bool cActivityBossInfoNode::init(int queueId) {
    m_queueId = queueId;
    if (!boss()) return false;
    m_layout = LayoutBinder(*this, g_GetUIName("activitybossinfo.json")).in("bossPanel");
    showBoss(*boss());
    bindButtons(*boss());
    InitScrollView(*boss());
    UpdateView();
    // Only a living boss has a countdown to redraw. The schedule carries on if the boss then falls
    // or flees, and that is how the open page comes to show the result.
    if (boss()->status == eBossStatus::Alive) schedule({this, &cActivityBossInfoNode::UpdateView}, 1);
    // Asked last, so that it covers the lookups made by the steps above. Where those steps use a
    // widget directly, they test it for null themselves.
    return m_layout.complete();
}

const cActivityBoss* cActivityBossInfoNode::boss() const {
    return cActivityLogic::getInstance()->GetBossByQueueId(m_queueId);
}

void cActivityBossInfoNode::showBoss(const cActivityBoss& boss) {
    m_layout.setText("nameLabel", boss.name);
    m_layout.setNumber("lvnumLabel", boss.level);
    m_layout.setText("hpLabelAtlas", StringFormat("%d/%d", boss.hp, boss.maxHp));
    g_ShowBossHealth(m_layout, "redbloodLoadingBar", "greenbloodLoadingBar", boss.GetBossBloodPercent());
    if (engine::Widget* frame = m_layout.widget("BossHead")) {
        placeIn(frame->renderer(), cCardSprite::Create(boss.icon, eCardForm::Big), {})->setScale(kPictureScale);
    }
}

void cActivityBossInfoNode::bindButtons(const cActivityBoss& boss) {
    m_layout.onTap("closeButton", this, &cActivityBossInfoNode::close);
    m_layout.onTap("confirmButton", this, &cActivityBossInfoNode::onOk);
    m_layout.onTap("normalfightButton", this, [this] { CheckEnergy(kNormalCost, true); });
    m_layout.onTap("bestfightButton", this, [this] { CheckEnergy(kFullPowerCost, true); });
    // The arrow handlers read m_fighters when tapped, not when bound, so they can be bound before
    // InitScrollView creates the view.
    m_layout.onTap("leftButton", this, [this] { GGF_OnScrollLeftPage(m_fighters, kFighterPage); });
    m_layout.onTap("rightButton", this, [this] { GGF_OnScrollRightPage(m_fighters, kFighterPage); });
    // This request goes by bossId and not by queue id. The id is captured by value, so a tap needs
    // no lookup.
    m_layout.onTap("rewardtButton", this,
                   [kind = boss.bossId] { cActivityLogic::getInstance()->RequestBossReward(kind); });
    m_layout.setNumber("challengertButton", static_cast<int>(boss.challengers.size()));
    // Without challengers the button shows 0 and gets no handler. This is settled once, when the
    // page opens.
    if (boss.challengers.empty()) return;
    m_layout.onTap("challengertButton", this,
                   [this] { cActivityLogic::getInstance()->RequestBossChallengerByQueueId(m_queueId); });
}

// Gathers up to three pages in a fixed order, the player's own record first, and drops those
// without a fighter. Duplicates are not merged: a fighter returned by two of the getters gets two
// pages, each with its own text.
void cActivityBossInfoNode::InitScrollView(const cActivityBoss& boss) {
    std::vector<Record> records{{boss.GetPlayerChallenger(), "activity_bossinfo_YourAttact"},
                                {boss.GetMVPPlayerChallenger(), "activity_bossinfo_MVPAttact"},
                                {boss.GetMVPLowPlayerChallenger(), "activity_bossinfo_MVPLowAttact"}};
    std::erase_if(records, [](const Record& record) { return !record.fighter; });
    m_layout.setVisible("leftButton", records.size() > 1);
    m_layout.setVisible("rightButton", records.size() > 1);

    engine::Widget* window = m_layout.widget("recordScrollView");
    if (!window) return;
    // A single cell without a fighter takes the place of the scroll view. m_fighters stays null,
    // which the destructor allows for; CheckButton does not, and this path returns before calling
    // it.
    if (records.empty()) {
        placeIn(window->renderer(), createRecordCell({}), {});
        return;
    }
    // Three fighters give a strip 1380 wide, with cells at 0, 460 and 920 that are tagged 0 to 2.
    Node* strip =
        GGF_AddLayer(nullptr, {0, 0, kFighterPage.width * static_cast<float>(records.size()), kFighterPage.height});
    for (size_t i = 0; i < records.size(); ++i) {
        const auto index = static_cast<int>(i);
        placeIn(strip, createRecordCell(records[i]), {kFighterPage.width * static_cast<float>(index), 0})
            ->setTag(index);
    }
    m_fighters = GGF_AddScrollView(window->renderer(), strip, kFighterPage, engine::ScrollDirection::Horizontal, false);
    // m_fighters must be set before the page becomes the delegate, since a scroll leads to
    // CheckButton, which dereferences it. The direct call afterwards sets the arrows for the
    // starting position, before anything has scrolled.
    m_fighters->setDelegate(this);
    CheckButton();
}

// The offset is 0 on the first page and turns negative as the strip moves left. With three pages
// the last one lies at 460 - 1380 = -920. At 0 only the right arrow is available, at -460 both
// are, and at -920 only the left.
void cActivityBossInfoNode::CheckButton() {
    const float offset = m_fighters->contentOffset().x;
    const float lastOffset = kFighterPage.width - m_fighters->contentSize().width;
    m_layout.setAvailable("leftButton", offset < 0);
    m_layout.setAvailable("rightButton", static_cast<int>(lastOffset) < static_cast<int>(offset));
}

// A boss that is gone, or whose status is none of the three handled here, leaves the page as it
// was last drawn.
void cActivityBossInfoNode::UpdateView() {
    const cActivityBoss* shown = boss();
    if (!shown) return;
    const bool alive = shown->status == eBossStatus::Alive;
    const bool fled = shown->status == eBossStatus::Fled;
    const bool killed = shown->status == eBossStatus::Killed;
    if (!alive && !fled && !killed) return;

    m_layout.setVisible("winlogo", killed);
    m_layout.setVisible("runedlogo", fled);
    m_layout.setVisible("hourPanel", alive);
    m_layout.setVisible("fightPanel", alive);
    m_layout.setVisible("resultPanel", !alive);
    m_layout.setText("conditionLabel",
                     g_Text(alive ? "activity_bossinfo_Label_RunOverTime" : "activity_bossinfo_Label_Result"));
    if (alive) {
        // The remaining seconds are split over three labels: 3725 reads 01, 02 and 05.
        const int left = shown->fleeTime;
        m_layout.setText("hourLabelAtlas", StringFormat("%02d", left / kSecondsPerHour));
        m_layout.setText("minuteLabelAtlas", StringFormat("%02d", left % kSecondsPerHour / kSecondsPerMinute));
        m_layout.setText("secondLabelAtlas", StringFormat("%02d", left % kSecondsPerMinute));
        // Energy beyond any bar's reach would overflow the product.
        m_layout.setPercent("vigorLoadingBar", std::clamp(g_GetPlayerData()->energy, 0, 100) * kPercentPerEnergy);
        m_layout.setText("resultLabel", "");
    } else if (fled) {
        m_layout.setText("resultLabel", g_Text("activity_bossinfo_Label_Run"));
        m_layout.setText("infoLabel", g_Text("activity_bossinfo_BossRun"));
    } else {
        m_layout.setText("resultLabel", g_Text("activity_bossinfo_Label_Success"));
        // The test matches the one in onOk: a reward is announced only to a player who is among
        // the challengers, and only then does confirming request it.
        m_layout.setText("infoLabel", g_Text(shown->GetPlayerChallenger() ? "activity_bossinfo_HaveReward"
                                                                          : "activity_bossinfo_BossAttacked"));
    }
}

// Starts the fight if the activity allows it and the energy suffices; otherwise it may offer an
// item. The buttons pass offerProps as true and the retry passes false, so the offer comes at most
// once per tap, and nothing more happens if the energy is still short afterwards. With 2 energy a
// normal fight goes out, while a full-power one, which costs 3, leads to the offer.
void cActivityBossInfoNode::CheckEnergy(int cost, bool offerProps) {
    if (!cActivityLogic::getInstance()->IsActivityCanFight()) return g_ShowToast("activity_fight_warning");
    if (g_GetPlayerData()->energy >= cost) {
        cActivityLogic::getInstance()->RequestBossFight(m_queueId, cost == kFullPowerCost);
        close();
    } else if (offerProps) {
        const auto retry = [this, cost](int result) {
            if (result == useGoods::kUsed) CheckEnergy(cost, false);
        };
        cActivityViewManager::getInstance()->ShowTreasureUse(useGoods::kEnergy, this, {this, retry});
    }
}

// The reward is requested before close(), since the page may not outlive that call. close() itself
// leaves a killed boss in the list when the player took part.
void cActivityBossInfoNode::onOk() {
    if (const cActivityBoss* shown = boss();
        shown && shown->status == eBossStatus::Killed && shown->GetPlayerChallenger()) {
        cActivityLogic::getInstance()->RequestBossFightWinReward(m_queueId);
    }
    close();
}

// A living boss stays in the list, as does a killed one that the player fought. After either
// removal call shown is not read again, because the boss may no longer exist. removeFromParent
// comes last, as it may destroy the page.
void cActivityBossInfoNode::close() {
    // A boss from which there is nothing more to be had leaves the list.
    if (const cActivityBoss* shown = boss()) {
        cActivityLogic& logic = *cActivityLogic::getInstance();
        if (shown->status == eBossStatus::Fled) {
            logic.RequestBossRemoveByQueueId(m_queueId);
        } else if (shown->status == eBossStatus::Killed && !shown->GetPlayerChallenger()) {
            logic.RemoveBossInfoByQueueId(m_queueId);
        }
    }
    removeFromParent();
}
