/*
 * Handles both sides of an invitation: the reward stages for inviting others, and the stage that
 * this player has reached as an invited one. Requests go to one service, and each reply stores its
 * data before the open page is redrawn from it. Two loaded flags pass through markLoaded, which
 * redraws the rewards only when a flag goes from false to true, so whoever wants a fresh redraw
 * must clear the flag first.
 */
#include "Classes/logic/social/cInviteLogic.h"

#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RoutingTag.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/social/SocialViews.h"
#include "Classes/view/social/cInviteNode.h"
#include "engine/core/Immortal.h"

namespace {

constexpr eHttpServices kService = eHttpServices::SystemInviteGift;
// Used when a reply names no level. It must differ from both stages that ShowTip knows, or the tip
// would show without a reward.
constexpr int kNoStage = -1;
/// The pack lists a handful of stages; a stage the server names beyond these is never shown.
constexpr std::size_t kMostRewardStages = 50;

enum class Kind { UseCode = 1, LevelReward, RewardStages, InvitedStage, InviterInfo };

}  // namespace

cInviteLogic* cInviteLogic::GetInstance() {
    return &engine::renewable<cInviteLogic>();
}

cInviteLogic::cInviteLogic() = default;
cInviteLogic::~cInviteLogic() = default;

bool cInviteLogic::ClearView() {
    m_page.reset();
    return true;
}

bool cInviteLogic::ClearUselessView() {
    dropIfDetached(m_page);
    return true;
}

bool cInviteLogic::OpenInviteNode() {
    if (!m_page) m_page = cInviteNode::Create(cInviteNode::Tab::OwnCode);
    if (!m_page) return false;
    // A page kept from an earlier opening is used again, and a node must leave its old parent
    // before it is added to a scene.
    m_page->removeFromParent();
    g_AddToRunningScene(m_page, social::kPageZOrder);
    // RequestInviteRewardStage returns at once while this flag is set, so without the reset a
    // second opening would show old stages.
    m_state.rewardStagesLoaded = false;
    RequestInviteRewardStage();
    RequestInviterInfo();
    return true;
}

bool cInviteLogic::ShowTip() const {
    if (!g_GetHeroCard()) return false;
    // The code can be used until just before the deadline: with a deadline of 1000 the tip shows
    // at 999 and is gone at 1000.
    if (m_state.invitedStage == kCodeStage) return g_GetCurTime() < m_state.codeDeadline;
    // kLevelStage is both the number of the stage and the hero level that it takes.
    return m_state.invitedStage == kLevelStage && g_GetHeroLevel() >= kLevelStage;
}

void cInviteLogic::RequestInviteRewardStage() {
    if (m_state.rewardStagesLoaded) return;
    GetPlayerCmd(kService, "getPlayerInviteGiftByMain")
        ->Submit(ComposeTag(kService, Kind::RewardStages), {this, &cInviteLogic::DealInviteRewardStage});
}

void cInviteLogic::RequestByInviteRewardStage() {
    GetPlayerCmd(kService, "getPlayerInviteGiftByDeputy")
        ->Submit(ComposeTag(kService, Kind::InvitedStage), {this, &cInviteLogic::DealByInviteRewardStage});
}

void cInviteLogic::RequestInviterInfo() {
    GetPlayerCmd(kService, "getInvitePlayerRewardMsg")
        ->Submit(ComposeTag(kService, Kind::InviterInfo), {this, &cInviteLogic::DealInviterInfo});
}

void cInviteLogic::RequestSendActiveCode(const std::string& code) {
    GetPlayerCmd(kService, "playerUseInviteCode")
        ->AddParam(code)
        ->Submit(ComposeTag(kService, Kind::UseCode), {this, &cInviteLogic::DealGetReward});
}

void cInviteLogic::RequestArriveReward() {
    GetPlayerCmd(kService, "giftLevelInvite")
        ->AddParam(m_state.invitedStage)
        ->Submit(ComposeTag(kService, Kind::LevelReward), {this, &cInviteLogic::DealGetReward});
}

// The pointer is good only until the next reply with reward stages, which clears the map.
const strInviteRewardStage* cInviteLogic::GetInviteRewardStage(int id) const {
    const auto found = m_state.rewardStages.find(id);
    return found == m_state.rewardStages.end() ? nullptr : &found->second;
}

void cInviteLogic::DealGetReward(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    cRewardLogic::GetInstance()->UpdateRewardData(reply.msg());
    // Must be cleared before the new reply comes; markLoaded would otherwise find it set and leave
    // the old rewards on the page.
    m_state.invitedStageLoaded = false;
    RequestByInviteRewardStage();
}

void cInviteLogic::DealInviteRewardStage(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    // Old stages go before the message is looked at, so a reply without one leaves the map empty
    // and the flag as it was.
    m_state.rewardStages.clear();
    const Json msg = reply.msg();
    if (!msg.exists()) return;
    for (const Json stage : firstElements(msg["list"], kMostRewardStages, "invite reward stages")) {
        const int id = stage["systemInviteGiftId"].integer();
        // Only the value 1 counts as true. If an id comes twice, the later entry wins.
        m_state.rewardStages[id] = {stage["isGift"].integer() == 1, id};
    }
    m_state.inviteCount = msg["level1"].integer();
    m_state.arriveLevelCount = msg["level30"].integer();
    markLoaded(m_state.rewardStagesLoaded);
}

void cInviteLogic::DealByInviteRewardStage(const Reply& reply) {
    if (!reply.okOrShowError() || !reply.msg().exists()) return;
    reply.msg().read("time", m_state.codeDeadline);
    m_state.invitedStage = reply.msg()["level"].integer(kNoStage);
    if (m_page) m_page->UpdateBeInviteRewardInfo();
    markLoaded(m_state.invitedStageLoaded);
}

void cInviteLogic::DealInviterInfo(const Reply& reply) {
    if (!reply.okOrShowError() || !reply.msg().exists()) return;
    reply.msg().read("payCount", m_state.chargeMoney);
    reply.msg().read("inviteName", m_state.inviterName);
    if (m_page) m_page->UpdateInviterInfo();
}

// Call this last, once the new state is stored, because the redraw reads it. The flag is set even
// when no page is open.
void cInviteLogic::markLoaded(bool& flag) {
    const bool wasLoaded = std::exchange(flag, true);
    if (!wasLoaded && IsHaveUpdateUI() && m_page) m_page->UpdateRewardInfo();
}
