/*
 * Tells from PvPLogic's win streak whether the round was won, shows the matching panels and the
 * rival, and wires two buttons by what can follow. After a win with rounds left, one button
 * fetches a rival list and swaps this page for SelectPVPLayer, while the other drops the list and
 * closes. In every other case both buttons invalidate PvPLogic's meeting and close the page.
 */
#include "Classes/view/pvp/PVPResultLayer.h"

#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/pvp/RivalWidgets.h"
#include "Classes/view/pvp/SelectPVPLayer.h"

namespace {

constexpr int kLayoutTag = 1000;
constexpr float kCardScale = 0.6f;

}  // namespace

bool PVPResultLayer::init() {
    const PvPLogic& pvp = *PvPLogic::getInstance();
    // A streak of 0 stands for a loss, so PvPLogic must have counted the round before this page is
    // made.
    const bool won = pvp.winStreak() > 0;
    m_layout = LayoutBinder(*this, g_GetUIName("PVPfightresult.json"), {.tag = kLayoutTag}).in("PVPfightresultPanel");
    for (const char* name : {"winLogo", "winPanel"}) m_layout.setVisible(name, won);
    for (const char* name : {"lostLogo", "lostPanel"}) m_layout.setVisible(name, !won);
    m_layout.in("winPanel").setText("winTimes", pvp.winStreakText());
    showRival();

    m_layout.onTap("addFriend", this, &PVPResultLayer::onAddFriend);
    if (won && !pvp.isPastLastRound()) {
        m_layout.onTap("nextRound", this, &PVPResultLayer::onNextRound);
        m_layout.onTap("close", this, &PVPResultLayer::onLater);
    } else {
        // The button keeps its name but ends the meeting here, so its text changes along with its
        // handler.
        m_layout.in("nextRound").setText("LabelBMFont", g_Text("FriendInviteSureBtn"));
        for (const char* name : {"nextRound", "close"}) m_layout.onTap(name, this, &PVPResultLayer::onFinish);
    }
    return m_layout.complete();
}

void PVPResultLayer::showRival() {
    const PvPlayer* rival = PvPLogic::getInstance()->getSelectedPlayer();
    const LayoutBinder player = m_layout.in("playerPanel");
    engine::Widget* cards = player.widget("cardPanel");
    if (!rival || !cards) return;
    g_ShowRival(player, *rival);
    g_AddRivalCards(*cards, *rival, kCardScale);
}

void PVPResultLayer::onAddFriend() {
    g_PlaySoundPress(0);
    m_layout.setAvailable("addFriend", false);
    cFriendLogic::GetInstance()->RequestAddInvite(eFriendType::Normal, PvPLogic::getInstance()->selectedRival());
}

void PVPResultLayer::onNextRound() {
    g_PlaySoundPress(0);
    m_layout.setAvailable("nextRound", false);
    PvPLogic::getInstance()->getPVPRevialList({this, &PVPResultLayer::requestNextRound});
}

void PVPResultLayer::requestNextRound() {
    // The close button stays wired while the list is loading, so the page may have left its parent
    // before the reply comes.
    if (!parent()) return;
    // The choice is added first, since parent() is gone once this page has removed itself.
    if (Node* choice = SelectPVPLayer::create()) parent()->addChild(choice);
    removeFromParent();
}

void PVPResultLayer::onLater() {
    g_PlaySoundPress(1);
    PvPLogic::getInstance()->InvalidPlayerlist();
    removeFromParent();
}

void PVPResultLayer::onFinish() {
    PvPLogic::getInstance()->invalidate();
    removeFromParent();
}
