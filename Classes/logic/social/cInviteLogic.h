#pragma once

#include <map>
#include <string>

#include "Classes/logic/cBaseLogic.h"
#include "common/json/Json.h"

class cInviteNode;
class Reply;

/// One of the rewards that an inviter earns.
struct strInviteRewardStage {
    bool given = false;
    int systemInviteGiftId = 0;
};

/// Both sides of an invitation: what the player earns by inviting others, and what for having been invited.
/// Owns the invitation page.
class cInviteLogic : public cBaseLogic {
public:
    /// The stages of the invited side that the client acts on.
    static constexpr int kCodeStage = 1;
    static constexpr int kLevelStage = 30;

    static cInviteLogic* GetInstance();
    cInviteLogic();
    ~cInviteLogic() override;

    void ClearLogicData() { m_state = {}; }
    bool ClearView() override;
    bool ClearUselessView() override;

    bool OpenInviteNode();
    /// Whether a code may still be entered, or the level reward is due: the badge.
    bool ShowTip() const;

    void RequestInviteRewardStage();
    void RequestByInviteRewardStage();
    void RequestInviterInfo();
    void RequestSendActiveCode(const std::string& code);
    void RequestArriveReward();

    /// Whether the stages of both sides are known.
    bool IsHaveUpdateUI() const { return m_state.rewardStagesLoaded && m_state.invitedStageLoaded; }
    int invitedStage() const { return m_state.invitedStage; }
    const strInviteRewardStage* GetInviteRewardStage(int id) const;
    int GetInviteNum() const { return m_state.inviteCount; }
    int GetArriveLevelNum() const { return m_state.arriveLevelCount; }
    /// What the invited players have recharged.
    int GetChargeMoney() const { return m_state.chargeMoney; }
    const std::string& GetInviterName() const { return m_state.inviterName; }

private:
    struct State {
        int invitedStage = kCodeStage;
        int codeDeadline = 0;
        bool invitedStageLoaded = false;
        std::map<int, strInviteRewardStage> rewardStages;
        bool rewardStagesLoaded = false;
        int inviteCount = 0;
        int arriveLevelCount = 0;
        int chargeMoney = 0;
        std::string inviterName;
    };

    void DealGetReward(const Reply& reply);
    void DealInviteRewardStage(const Reply& reply);
    void DealByInviteRewardStage(const Reply& reply);
    void DealInviterInfo(const Reply& reply);
    /// Sets one of the two flags, and has the rewards drawn when that completes the pair.
    void markLoaded(bool& flag);

    State m_state;
    engine::Ref<cInviteNode> m_page;
};
