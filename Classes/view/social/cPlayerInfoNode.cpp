/*
 * Fills the page of one player from the model and wires its buttons to the friend, gift and
 * message board logic. Other players share a single viewed-player object, which Create by id
 * refills, so later reads go through player() and its comparison of ids. InitUI binds the sections
 * first and then sets the relation's buttons and selects the first card. Selecting a card shows
 * its figures at once or requests them, and the answer comes back through onCardDetailInfo.
 */
#include "Classes/view/social/cPlayerInfoNode.h"

#include "Classes/app/MainLogic.h"
#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/logic/social/cGiftLogic.h"
#include "Classes/logic/social/cMsgBoardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardPagePanel.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "Classes/view/social/SocialViews.h"
#include "Classes/view/social/TextEntryDialog.h"
#include "Classes/view/team/DeploymentPreview.h"

namespace {

constexpr engine::Size kTeamCell{120, 90};
/// What stands over the page under this tag gives way to the message board.
constexpr int kOverPageTag = 10;

}  // namespace

cPlayerInfoNode* cPlayerInfoNode::Create(int playerId, Json details, bool noActions) {
    // There is one viewed player at a time, so loading another id replaces whoever was viewed
    // before.
    cPlayer* player = playerId == g_GetPlayerId() ? g_GetPlayer() : g_GetSelPlayer();
    if (player != g_GetPlayer()) {
        player->getPlayerData()->playerId = playerId;
        player->getPlayerData()->LoadData(details["player"]);
        // Emptied first, or the cards of the player viewed before could stay among the new ones.
        player->getCardBag()->CleanData();
        player->getCardBag()->UpdateCardBaseData(details["playercard"]);
    }
    return Create(player, static_cast<eFriendStatue>(details["status"].integer()), details["playerTeam"], noActions);
}

cPlayerInfoNode* cPlayerInfoNode::Create(cPlayer* player, eFriendStatue status, Json team, bool noActions) {
    if (!player) return nullptr;
    return engine::create<cPlayerInfoNode, &cPlayerInfoNode::InitUI>(*player, status, team, noActions);
}

bool cPlayerInfoNode::InitUI(cPlayer& player, eFriendStatue status, Json team, bool noActions) {
    // Set before the binding, because isOwnPage and the button callbacks rely on it.
    m_playerId = player.GetPlayerid();
    m_noActions = noActions;
    m_layout = LayoutBinder(*this, g_GetUIName("PlayerInfo.json")).in("PersonalInformation_Panel");
    m_layout.onTap("PersonalInformation_TOP_Button", this, [this] { removeFromParent(); });
    bindBrief(player);
    bindCardsAndTeam(player, team);
    bindActions();
    m_sayDialog = TextEntryDialog::addTo(*this, {this, &cPlayerInfoNode::sendSay});
    if (!m_layout.complete() || !m_sayDialog) return false;

    UpdateStatue(m_playerId, status);
    // With no card in the first position nothing is selected, and the figures stay as the layout
    // has them.
    if (const stCard* first = player.GetCardByPos(0)) selectCard(first->playerCardId);
    return true;
}

bool cPlayerInfoNode::isOwnPage() const {
    return m_playerId == g_GetPlayerId();
}

// After another player has been loaded, the ids differ and a page left open gets null. A page for
// player 7 thus shows nothing of player 9, and its callers leave the widgets alone.
cPlayer* cPlayerInfoNode::player() const {
    if (isOwnPage()) return g_GetPlayer();
    return g_GetSelPlayer()->GetPlayerid() == m_playerId ? g_GetSelPlayer() : nullptr;
}

void cPlayerInfoNode::bindBrief(cPlayer& player) {
    const LayoutBinder brief = m_layout.in("PI_Brief_BG_Panel");
    // Without a hero card the picture of the layout stays.
    if (const stCard* hero = player.GetHeroCard())
        brief.replace("PI_Brief_Player_ImageView", social::headPicture(hero->icon));
    brief.setText("PI_Brief_Name_Label", player.GetPlayerName());
    brief.setNumber("PI_Brief_Level_Label", player.GetHeroLevel());
    brief.setVisible("PI_Brief_Edit_TextButton", isOwnPage());
    // The signature is read at the tap, so the dialog starts from the current text and not from
    // the one at opening.
    brief.onTap("PI_Brief_Edit_TextButton", this,
                [this] { m_sayDialog->open(g_Text("MsgBoardAnswerTileMe"), g_GetPlayerData()->say); });
    UpdateSay();
}

void cPlayerInfoNode::bindCardsAndTeam(cPlayer& player, Json team) {
    m_layout.onTap("DetailInfo_Detail_TextBtn", this, [this] { showTeam(false); });
    m_layout.onTap("DetailInfo_Team_TextBtn", this, [this] { showTeam(true); });
    showTeam(false);

    engine::Widget* place = m_layout.widget("PI_DetailInfo_Cards_Panel");
    CardPagePanel* row = CardPagePanel::create(player.getCardBag()->GetAllCard(), {this, &cPlayerInfoNode::selectCard},
                                               /*autoSlide=*/true, /*skipMarked=*/true);
    // The panel only marks the place. Its position and parent are needed for the row, so it is
    // removed last.
    if (place && row) {
        row->setPosition(place->position());
        place->parent()->addChild(row);
        place->removeFromParent();
    }

    engine::Widget* field = m_layout.widget("PI_TeamInfo_Panel");
    if (isOwnPage()) {
        g_UpdateDeplomentNodeMe(field, kTeamCell, eDeploymentType::Cards);
    } else {
        g_UpdateDeplomentNodeOther(field, player.getCardBag(), team, kTeamCell, eDeploymentType::Cards);
    }
}

void cPlayerInfoNode::bindActions() {
    const LayoutBinder bar = m_layout.in("PersonalInfo_Bottom_BG_Panel");
    cFriendLogic* friends = cFriendLogic::GetInstance();
    // The callbacks copy this id and do not reach for the member, so the removal confirmed in the
    // message box does not depend on the page still being there.
    const int id = m_playerId;
    bar.onTap("PersonalInfo_Invite_TextBtn", this, [=] { friends->RequestAddInvite(eFriendType::Normal, id); });
    bar.onTap("PersonalInfo_AgreeInvite_TextBtn", this, [=] { friends->RequestAgreeInvite(eFriendType::Normal, id); });
    bar.onTap("PersonalInfo_RemoveFriend_TextBtn", this, [=] {
        cMessageBoxSelect::show(g_Text("FriendExitSureTip"),
                                [=] { friends->RequestRemoveFriend(eFriendType::Normal, id); });
    });
    bar.onTap("PersonalInfo_SendGift_TextBtn", this, [=] { cGiftLogic::GetInstance()->ReadySendGift(id); });
    bar.onTap("PersonalInfo_ExchangePlate_TextBtn", this, &cPlayerInfoNode::openBoard);
}

// Just one of the two buttons is visible, the one that leads to the other view.
void cPlayerInfoNode::showTeam(bool shown) {
    m_layout.setVisible("PI_TeamInfo_Panel", shown);
    m_layout.setVisible("DetailInfo_Detail_TextBtn", shown);
    m_layout.setVisible("PI_DetailInfo_BG_Panel", !shown);
    m_layout.setVisible("DetailInfo_Team_TextBtn", !shown);
}

// News about another player is ignored, as the shown page may not be the one it was meant for. On
// the own page, or with m_noActions set, the four relation buttons stay hidden whatever the
// status.
void cPlayerInfoNode::UpdateStatue(int playerId, eFriendStatue status) {
    if (playerId != m_playerId) return;
    const bool offered = !isOwnPage() && !m_noActions;
    // Compares by the order of the enum: Stranger and each status with a higher value offer the
    // invitation, so the place of a new status decides whether this button shows.
    m_layout.setVisible("PersonalInfo_Invite_TextBtn", offered && status >= eFriendStatue::Stranger);
    m_layout.setVisible("PersonalInfo_AgreeInvite_TextBtn", offered && status == eFriendStatue::Received);
    m_layout.setVisible("PersonalInfo_RemoveFriend_TextBtn", offered && status == eFriendStatue::Friend);
    m_layout.setVisible("PersonalInfo_SendGift_TextBtn", offered && status == eFriendStatue::Friend);
}

void cPlayerInfoNode::UpdateSay() {
    if (cPlayer* shown = player()) m_layout.setText("PI_Middle_SaySay_Label", shown->getPlayerData()->say);
}

void cPlayerInfoNode::selectCard(int playerCardId) {
    const stCard* card = player() ? player()->GetCardByid(playerCardId) : nullptr;
    if (!card) return;
    // Noted before the request, so that the answer can be matched to the latest choice. An unknown
    // card has returned above and leaves the earlier choice standing.
    m_selectedCardId = playerCardId;
    if (card->detail == CardDetail::Full) {
        showCard(card);
    } else {
        cCardLogic::GetInstance()->RequestCardDetailInfo(m_playerId, playerCardId);
    }
}

// Takes the answer to RequestCardDetailInfo. If card 3 and then card 8 were chosen, the answer for
// 3 is dropped here and the one for 8 is shown.
void cPlayerInfoNode::onCardDetailInfo(int playerId, int playerCardId) {
    // The row may have moved on since this card was asked for.
    if (playerId != m_playerId || playerCardId != m_selectedCardId || !player()) return;
    showCard(player()->GetCardByid(playerCardId));
}

void cPlayerInfoNode::showCard(const stCard* card) {
    // Guards against a card that is gone from the bag or still lacks its full details, so the
    // figures of the last complete card stay.
    if (!card || card->detail != CardDetail::Full) return;
    const LayoutBinder stats = m_layout.in("PI_DetailInfo_CardsData_Panel").in("CardsData_BG_Panel");
    stats.setText("CardsData_Level_Label", nsCommon::StringFormat("%d/%d", card->level, card->maxLevel));
    stats.setNumber("CardsData_Hp_Label", card->hp);
    stats.setNumber("CardsData_Strengh_Label", card->atk);
    stats.setNumber("CardsData_Defense_Label", card->def);
    stats.setNumber("CardsData_Wisdom_Label", card->mag);
    stats.setNumber("CardsData_Speed_Label", card->agi);
}

// Clears what lies over the page and then only asks for the messages. If the viewed player has
// been replaced, no request is sent.
void cPlayerInfoNode::openBoard() {
    removeChildByTag(kOverPageTag);
    if (const cPlayer* shown = player())
        cMsgBoardLogic::GetInstance()->RequestGetMsg(m_playerId, shown->GetPlayerName());
}

void cPlayerInfoNode::sendSay(const std::string& text) {
    MainLogic* logic = MainLogic::getInstance();
    // Registered before sending, so that the logic knows the page when the answer arrives; a send
    // that fails takes the registration back.
    logic->SetPlayerInfoNode(this);
    if (!logic->SendPlayerSay(text)) logic->SetPlayerInfoNode(nullptr);
}
