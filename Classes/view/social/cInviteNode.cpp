/*
 * Builds the invitation page from a layout and fills it from cInviteLogic and a packaged reward
 * file. Init binds the buttons, makes two picture rows and a reward list, and ends by showing the
 * starting tab. The Update methods copy the current state of the logic into the widgets, so a
 * change there shows up only after one of them has run. UpdateRewardInfo draws in a fixed order:
 * the invited player's state and prizes, the two counts, the brief prizes with their cards, then
 * the detailed list.
 */
#include "Classes/view/social/cInviteNode.h"

#include "Classes/logic/social/cInviteLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cCardContentView.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/social/SlotList.h"
#include "Classes/view/social/SocialViews.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"
#include "tavixsupport/ui/layout/UITextFieldEx.h"

using engine::Node;
using engine::Point;
using engine::Size;
using namespace nsGlobalGuiFunc;

namespace {

constexpr int kTabCount = static_cast<int>(cInviteNode::Tab::Count);
constexpr Size kPictureSlot{200, 145};
constexpr Size kRowSize{620, 150};
// A row is 150 high and its slot 160, which leaves 10 between one reward and the next.
constexpr Size kRowSlot{620, 160};
constexpr Point kTabBadge{44, 24};

// A missing section keeps the pictures already in the row, while a present but empty one clears
// them.
void showProps(Node& row, Json icons) {
    if (!icons.exists()) return;
    row.removeAllChildren();
    for (const Json icon : icons) {
        // The row would cut a bare picture down to its slot, since it looks at the size before scaling.
        Node* slot = GGF_AddNode(nullptr, {{}, kPictureSlot});
        placeIn(slot, social::propPicture(icon.integer()), {kPictureSlot.width / 2, kPictureSlot.height / 2}, kCenter);
        row.addChild(slot);
    }
}

// At level 1 the number of players is the whole condition. For 5 players at level 20 the second
// text gets 5 and then 20, so it has to take them in that order.
std::string conditionText(Json stage) {
    const int players = stage["numPlayer"].integer();
    const int level = stage["numLevel"].integer();
    return level == 1 ? g_Text("InviteRewardNeedNum", players) : g_Text("InviteArriveRewardNeedNum", players, level);
}

// Takes the name from the item but the condition from its stage, so the items of one stage carry
// the same condition. The row comes back without a parent, and the caller has to put it into the
// list.
Node* AddInviteDetailRewardNode(Node* picture, Json item, Json stage, bool given) {
    constexpr Point kLeftMiddle{0, 0.5f};
    Node* row = GGF_AddNode(nullptr, {{}, kRowSize});
    GGF_Add9Image(row, g_GetUICommonName("cellBg.png"), {{}, kRowSize});
    placeIn(row, picture, {35, 11});
    // Anchored at the left middle, both labels begin at x 210 however long their text is.
    GGF_AddLabel(row, item["cardName"].text(), 30, engine::colors::kWhite, Point{210, 110}, ::kGameFont)
        ->setAnchor(kLeftMiddle);
    GGF_AddLabel(row, conditionText(stage), 30, social::kBrightGold, Point{210, 41}, ::kGameFont)
        ->setAnchor(kLeftMiddle);
    if (given) GGF_AddImage(row, g_GetUIInviteName("send.png"), Point{490, 40});
    return row;
}

}  // namespace

bool cInviteNode::Init(Tab tab) {
    m_layout = LayoutBinder(*this, g_GetUIInviteName("invite.json")).in("invitePanel");
    m_layout.onTap("homeButton", this, [this] { removeFromParent(); });
    // The number of a tab is its place in the enum and also part of the widget names: Invited is
    // 4, so its button is under_info4_TextButton and its panel invite_info4_Panel. A tab added or
    // moved in the enum needs the same change in the layout and in the title texts.
    for (int i = 0; i < kTabCount; ++i) {
        const engine::Widget* button = m_layout.onTap(
            {"under_info%d_TextButton", i}, this, [=, this] { switchTab(static_cast<Tab>(i)); }, i);
        if (button && static_cast<Tab>(i) == Tab::Invited) {
            // Starts with a count of 0; UpdateBeInviteRewardInfo turns it to 1 when there is
            // something to tell.
            m_invitedBadge = g_AddConnerSignNode(button->renderer(), kTabBadge, 0, /*tagIt=*/true);
        }
    }

    m_layout.setText("codeLabel", g_GetPlayerData()->inviteCode);
    m_inviterPictures = addPictureRow("invite_iconPanel");
    m_rewardList = SlotList::replacing(m_layout, "allreward_Panel", kRowSlot);

    m_invitedPictures = addPictureRow("newhand_icon_Panel");
    m_codeField = m_layout.editField("sendcode_TextField");
    m_layout.onTap("get_Button", this, [] { cInviteLogic::GetInstance()->RequestArriveReward(); });
    m_layout.onTap("sendCode_Button", this,
                   [this] { cInviteLogic::GetInstance()->RequestSendActiveCode(m_codeField->text()); });

    // switchTab stands last on purpose: it writes through m_codeField without a check, so the
    // layout must have proved complete before. A starting tab out of range makes Init fail as
    // well.
    return m_layout.complete() && m_inviterPictures && m_rewardList && m_invitedPictures && switchTab(tab);
}

// Null when the layout has no such panel, which makes Init fail. Later drawings clear and refill
// the returned layer, not the panel.
Node* cInviteNode::addPictureRow(const std::string& panel) {
    engine::Widget* place = m_layout.widget(panel);
    if (!place) return nullptr;
    place->removeAllChildren();
    return GGF_AddAutoAveLayoutLayer(place->renderer(), {}, place->size(), kPictureSlot);
}

// A number outside 0 to 4, Count included, is refused before any widget changes.
bool cInviteNode::switchTab(Tab tab) {
    const int chosen = static_cast<int>(tab);
    if (chosen < 0 || chosen >= kTabCount) return false;
    for (int i = 0; i < kTabCount; ++i) {
        m_layout.setAvailable({"under_info%d_TextButton", i}, i != chosen);
        m_layout.setColor({"under_info%d_TextButton", i}, i == chosen ? engine::colors::kWhite : social::kTabGold);
        m_layout.setVisible({"invite_info%d_Panel", i}, i == chosen);
    }
    m_layout.setText("tittleLabel", g_Text(nsCommon::StringFormat("Invite_Tile%d", chosen)));
    // A code typed halfway is dropped on each switch.
    m_codeField->setText({});
    return true;
}

// The stage chooses between two faces. At kCodeStage the player can enter a code; at any other
// stage the arrival reward is shown, with its button usable at kLevelStage alone. A stage that is
// neither therefore shows the reward with the button off.
void cInviteNode::UpdateBeInviteRewardInfo() {
    const cInviteLogic* logic = cInviteLogic::GetInstance();
    const bool awaitsCode = logic->invitedStage() == cInviteLogic::kCodeStage;
    g_UpdateConnerSignNode(m_invitedBadge, logic->ShowTip() ? 1 : 0);
    m_layout.setVisible("sendcode_reward_Panel", awaitsCode);
    m_layout.setVisible("inviteTip_TextArea", awaitsCode);
    m_layout.setVisible("arrivelever_reward_Panel", !awaitsCode);
    m_layout.setVisible("arriveTip_TextArea", !awaitsCode);
    m_layout.setAvailable("get_Button", logic->invitedStage() == cInviteLogic::kLevelStage);
}

void cInviteNode::UpdateInviterInfo() {
    m_layout.setNumber("chargeLabelAtlas", cInviteLogic::GetInstance()->GetChargeMoney());
    m_layout.setText("friendLabel", cInviteLogic::GetInstance()->GetInviterName());
}

void cInviteNode::UpdateRewardInfo() {
    UpdateBeInviteRewardInfo();
    m_layout.setNumber("invitenum_Edit_Label", cInviteLogic::GetInstance()->GetInviteNum());
    m_layout.setNumber("lvnum_Edit_Label", cInviteLogic::GetInstance()->GetArriveLevelNum());

    const JsonDocument rewards = JsonDocument::load(g_GetUIInviteName("inviteReward.json"));
    // Without this section the drawing ends here, and the brief and detailed rewards stay as they
    // were last drawn.
    if (!UpdateByInviteBriefReward(rewards["byInviteBriefReward"])) return;
    UpdateInviteBriefReward(rewards["inviteBriefReward"]);
    UpdateInviteDetailReward(rewards["inviteDetailReward"]);
}

// Looks for the entry whose level is the invited stage. When none matches, the loop leaves the
// last entry in `shown`: with levels 1 and 2 and stage 3, the prizes of level 2 are drawn.
bool cInviteNode::UpdateByInviteBriefReward(Json byStage) {
    if (byStage.isNull()) return false;
    Json shown;
    for (const Json reward : byStage) {
        shown = reward;
        if (reward["level"].integer() == cInviteLogic::GetInstance()->invitedStage()) break;
    }
    showProps(*m_invitedPictures, shown["treasureIcon"]);
    return true;
}

void cInviteNode::UpdateInviteBriefReward(Json brief) {
    showProps(*m_inviterPictures, brief["treasureIcon"]);
    showCard(0, brief["card"]["original"]);
    showCard(1, brief["card"]["evolve"]);
}

// Without the panel or the record, the card and figures drawn before stay in place.
void cInviteNode::showCard(int index, Json record) {
    engine::Widget* place = m_layout.widget({"cardicon%d_Panel", index});
    if (!place || record.isNull()) return;
    const auto card = engine::make<stCard>(record);
    place->removeAllChildren();
    if (cCardContentView* face = cCardContentView::create(card, eCardForm::Card, /*showStars=*/true)) {
        // Centres the card across the panel and keeps it at the bottom: a card 160 wide in a panel
        // 200 wide starts at x 20.
        face->setPosition({(place->size().width - face->size().width) / 2, 0});
        place->addChild(face);
    }

    const LayoutBinder stats = m_layout.in({"cardinfo%d_Panel", index});
    stats.setNumber({"hp%d_Label", index}, card->fullHp);
    stats.setNumber({"strengh%d_Label", index}, card->atk);
    stats.setNumber({"defense%d_Label", index}, card->def);
    stats.setNumber({"wisdom%d_Label", index}, card->mag);
    stats.setNumber({"speed%d_Label", index}, card->agi);
}

void cInviteNode::UpdateInviteDetailReward(Json stages) {
    // Every item of the file has its slot, whether the server lists its stage or not.
    int slots = 0;
    for (const Json stage : stages) slots += stage["treasureList"].size() + stage["cardList"].size();
    // A file without items leaves the list as it is, earlier rows included.
    if (slots == 0) return;

    std::vector<Node*> rows;
    for (const Json stage : stages) {
        // A stage unknown to the logic adds no rows, though its slots have been counted. With
        // stages of 3 and 2 items and just the first one known, 3 rows go into 5 slots.
        const auto* state = cInviteLogic::GetInstance()->GetInviteRewardStage(stage["systemInviteGiftId"].integer());
        if (!state) continue;
        for (const Json prop : stage["treasureList"]) {
            rows.push_back(
                AddInviteDetailRewardNode(social::propPicture(prop["icon"].integer()), prop, stage, state->given));
        }
        for (const Json card : stage["cardList"]) {
            Node* avatar = cCardSprite::Create(card["icon"].id(), eCardForm::Avatar, eCardBGForm::Square);
            rows.push_back(AddInviteDetailRewardNode(avatar, card, stage, state->given));
        }
    }
    // The rows of the last drawing go first, as the rewards are drawn again after every claim.
    m_rewardList->setCells(rows, slots);
}
