#pragma once

#include "common/json/Json.h"
#include "engine/scene/Node.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class SlotList;

/// The invitation page: the player's code and what it earns, and the rewards for having been invited.
class cInviteNode : public engine::Node {
public:
    enum class Tab { OwnCode, Rules, Rewards, Inviter, Invited, Count };

    static cInviteNode* Create(Tab tab) { return engine::create<cInviteNode, &cInviteNode::Init>(tab); }
    bool Init(Tab tab);

    bool switchTab(Tab tab);
    void UpdateBeInviteRewardInfo();
    void UpdateInviterInfo();
    /// Draws the rewards of the packaged reward file, as far as the player has their stages.
    void UpdateRewardInfo();

private:
    /// Empties a panel, and lays it out for a row of prop pictures.
    engine::Node* addPictureRow(const std::string& panel);

    bool UpdateByInviteBriefReward(Json byStage);
    void UpdateInviteBriefReward(Json brief);
    void showCard(int index, Json record);
    void UpdateInviteDetailReward(Json stages);

    LayoutBinder m_layout;
    UITextFieldEx* m_codeField = nullptr;
    engine::Node* m_invitedBadge = nullptr;
    engine::Node* m_inviterPictures = nullptr;
    engine::Node* m_invitedPictures = nullptr;
    SlotList* m_rewardList = nullptr;
};
