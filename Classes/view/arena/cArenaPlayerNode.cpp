/*
 * Shows one player of an arena list and handles the button on that cell. The cell keeps a list and
 * an index, not the player, and looks the entry up again through entry() whenever it needs it. In
 * the list of challengers Update runs each second, to switch the caption between a challenge and a
 * countdown, and a tap leads to the team choice or to an offer to end the waiting time. In the
 * list of top ranks the button asks for the player's details.
 */
#include "Classes/view/arena/cArenaPlayerNode.h"

#include "Classes/logic/arena/cArenaLogic.h"
#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/arena/cArenaNode.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "Classes/view/goods/ExchangePage.h"
#include "engine/widget/LabelWidget.h"
#include "tavixsupport/ui/control/KxControlButtonEx.h"

namespace {

constexpr float kCaptionWidth = 150;
constexpr float kActionFontSize = 30;
constexpr float kCountdownFontSize = 25;
constexpr engine::Color3 kOnButton{5, 50, 11};
constexpr engine::Size kShadowOffset{2, -2};
constexpr float kShadowOpacity = 210 / 255.f;
constexpr float kShadowBlur = 0.5f;

cArenaLogic& arena() {
    return *cArenaLogic::getInstance();
}

}  // namespace

bool cArenaPlayerNode::init(cArenaNode* page, eArenaList list, int index, engine::Node* clipNode) {
    m_page = page;
    m_list = list;
    m_index = index;
    // entry() reads m_list and m_index, so both must be set before this test.
    if (!entry()) return false;

    m_layout =
        LayoutBinder(*this, g_GetUIName("arena_rank_player_info_cell.json"), {.swallow = false, .keepParsed = true})
            .in("arena_rank_player_info_cellPanel");
    showEntry(*entry());
    m_caption = m_layout.label("TextArea");
    const engine::Widget* buttonPanel = m_layout.widget("button_panel");
    if (!m_layout.complete()) return false;
    setContentSize(m_layout.root()->size());
    m_caption->setAreaSize({kCaptionWidth, 0});

    KxControlButtonEx* button = g_AddTextButton(buttonPanel->renderer(), "", {}, TextButtonStyle::Fight);
    button->SetClipNode(clipNode);
    button->setTag(index);
    m_button = button;
    // Only challengers have a state that changes with time. Update is called once by hand, as the
    // schedule would leave the caption unset for the first second.
    if (list == eArenaList::Challengers) {
        button->addListener(engine::ControlEvent::TouchUpInside, {this, &cArenaPlayerNode::OnChallenge});
        Update();
        schedule({this, &cArenaPlayerNode::Update}, 1);
    } else {
        button->addListener(engine::ControlEvent::TouchUpInside, {this, &cArenaPlayerNode::OnShowPlayerInfo});
        setCaption(g_Text("Arena_Btn_Look"), kOnButton, kActionFontSize);
    }
    return true;
}

// The result can be null, or another player than before, once a reply has changed the list. It is
// meant for use at once and is not to be stored.
const tagArenaPlayerData* cArenaPlayerNode::entry() const {
    return m_list == eArenaList::Challengers ? arena().GetChallengerData(m_index) : arena().GetRankPlayerData(m_index);
}

void cArenaPlayerNode::showEntry(const tagArenaPlayerData& player) {
    m_layout.addCentered("player_icon_Panel", cCardSprite::Create(player.icon, eCardForm::Avatar, eCardBGForm::Square));
    m_layout.setText("player_name_Label", player.name);
    m_layout.setText("player_lv_Label", nsCommon::StringFormat("Lv %d", player.level));
    m_layout.setNumber("money_num_Label", player.goldReward);
    m_layout.setNumber("honor_num_Label", player.renownReward);
    m_layout.setNumber("rank_num_LabelAtlas", player.rank);
    m_layout.setVisible("luck_reward_Panel", arena().IsHaveLuckRank(player));
    // Players without a luck reward give null here, and the number in their hidden panel is left
    // alone.
    if (const tagArenaLuckRank* luck = arena().GetLuckRankData(player))
        m_layout.setNumber("gold_num_Label", luck->luckReward);
}

// The same label serves as the button's text and as a countdown, so size and colour are set along
// with each text; otherwise those of the last caption would remain.
void cArenaPlayerNode::setCaption(const std::string& text, engine::Color3 color, float fontSize) {
    m_caption->setFontSize(fontSize);
    m_caption->setColor(color);
    m_caption->setText(text);
}

void cArenaPlayerNode::Update() {
    const tagArenaPlayerData* player = entry();
    if (!player) return;
    const bool isSelf = cArenaLogic::IsArenaPlayerSelf(*player);
    // The player cannot challenge themselves. Their own cell loses its button, and its caption
    // counts down to the next reward.
    m_button->setVisible(!isSelf);

    if (isSelf) {
        // No time before the server has told the payout's.
        const std::string time = arena().infoKnown() ? g_GetStringRelativeTimeHMS_N(arena().secondsToReward()) : "";
        setCaption(g_Text("Arena_Player_Reward_CountDown", time), engine::colors::kWhite, kCountdownFontSize);
        m_caption->label().enableShadow(kShadowOffset, kShadowOpacity, kShadowBlur);
    } else if (arena().IsChallengeValid()) {
        setCaption(g_Text("Arena_Btn_Challenge"), kOnButton, kActionFontSize);
    } else {
        // With a cooldown that ends at 1000 and a server time of 940, 60 seconds are shown as
        // left. Server time is used, so the device's clock plays no part.
        const std::string time = g_GetStringRelativeTimeHMS_N(arena().info().coolDownEnd - g_GetServerTime());
        setCaption(g_Text("Arena_Player_Next_CountDown", time), kOnButton, kCountdownFontSize);
    }
}

void cArenaPlayerNode::OnChallenge() {
    // The button is hidden only when Update runs, and the list may have changed since then, so the
    // entry is tested again on the tap.
    if (!entry() || cArenaLogic::IsArenaPlayerSelf(*entry())) return;
    arena().IsChallengeValid() ? DealWithChallengePlayer() : DealWithResetChallengingCD();
}

void cArenaPlayerNode::DealWithChallengePlayer() {
    // Running out of challenges brings a message, and a permitted challenge opens the team choice.
    // Other results end here without one.
    const eArenaCheck check = arena().IsCanChallengePlayer(entry());
    if (check == eArenaCheck::NoChallenges) cMessageBoxTip::show(g_Text("Arena_NoChallengeCount"));
    // The page is held weakly and may be gone, hence the test.
    if (check == eArenaCheck::Allowed && m_page) m_page->ShowSelectTeam(m_index);
}

void cArenaPlayerNode::DealWithResetChallengingCD() {
    // The answers belong to no cell, for any reply rebuilds the list while the box is open.
    if (cArenaLogic::IsCanRefreshChallengingCD() == eArenaCheck::MoneyShort) {
        cMessageBoxSelect::show(g_Text("Arena_ResetCountDown_NoCoin"), ExchangePage::open);
    } else {
        // The price is read when the question is put, and the request goes out only on a yes.
        cMessageBoxSelect::show(g_Text("Arena_ResetCountDown_Ask", arena().GetNeedCoinByResetChallengeCD()),
                                [] { arena().RequestResetChallengingCD(); });
    }
}

void cArenaPlayerNode::OnShowPlayerInfo() {
    // The lookup goes by the player's id, not by the row.
    if (entry()) cFriendLogic::GetInstance()->RequestGetPlayerInfo(entry()->playerId, false);
}
