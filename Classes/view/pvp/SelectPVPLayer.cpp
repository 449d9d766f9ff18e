/*
 * Shows the rivals of a PvP meeting as pages and sends the request that starts a fight with the
 * one on show. init fills the page from PvPLogic, lets DeploymentGroupList choose the team, and
 * adds one page of cards for each rival. A fight button stores the kind of fight and checks the
 * energy, then either sends the request or first offers goods that restore energy. The reply opens
 * BattleLayer. A timer refreshes the clock each second and closes the page once the meeting is no
 * longer valid.
 */
#include "Classes/view/pvp/SelectPVPLayer.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/battle/BattleLayer.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/goods/UseGoodsLayer.h"
#include "Classes/view/pvp/RivalWidgets.h"
#include "engine/action/Actions.h"

using engine::Widget;

namespace {

constexpr int kLayoutTag = 1000;
constexpr float kCardScale = 0.5f;
constexpr int kNormalEnergy = 1;
constexpr int kEnhancedEnergy = 3;

PvPLogic& pvp() {
    return *PvPLogic::getInstance();
}

}  // namespace

bool SelectPVPLayer::init() {
    m_rivals = pvp().rivals();
    m_layout = LayoutBinder(*this, g_GetUIName("PVPfight.json"), {.tag = kLayoutTag}).in("PVPPanel");
    m_layout.onTap("close", this, [this] {
        g_PlaySoundPress(1);
        removeFromParent();
    });
    m_layout.onTap("normalFight", this, [this](Widget* button) { onFight(*button, Fight::Normal); });
    m_layout.onTap("enhenceFight", this, [this](Widget* button) { onFight(*button, Fight::Enhanced); });
    m_layout.setText("roundCount", nsCommon::StringFormat("%i/%i", pvp().round(), PvPLogic::kRounds));
    m_layout.setText("winTimes", pvp().winStreakText());
    showEnergy();
    // Energy comes back with time, and the periodic refresh brings it while the page is open.
    g_Listen(NotificationId::CurrencyChanged, {this, &SelectPVPLayer::showEnergy});
    showTimeLeft();

    // This has to come before the first chooseGroup below, which calls close() on m_groups.
    m_groups = engine::make<DeploymentGroupList>(m_layout, engine::Callback<int>{this, &SelectPVPLayer::chooseGroup});
    m_layout.onTap("teamGroup", this, [this] { m_groups->toggle(m_group); });
    chooseGroup(DeploymentLogic::getInstance()->getMainIndex());

    addRivalPages();
    if (!m_layout.complete()) return false;
    schedule({this, &SelectPVPLayer::everySecond}, 1);
    g_ShowGuide(this, guide::kPvp);
    return true;
}

void SelectPVPLayer::chooseGroup(int index) {
    m_group = index;
    m_layout.setText("teamName", DeploymentGroupList::nameOf(index));
    m_groups->close();
}

// The rivals

void SelectPVPLayer::addRivalPages() {
    using namespace engine::actions;
    const LayoutBinder player = m_layout.in("playerPanel");
    player.onTap("goLast", this, [this] { turnPage(-1); });
    player.onTap("goNext", this, [this] { turnPage(+1); });
    const Widget* cardPanel = player.widget("cardPanel");
    Widget* tips = player.widget("tips");
    if (!player.complete()) return;
    player.widget("goLast")->setFlippedX(true);
    tips->virtualRenderer()->runAction(repeatForever(sequence({fadeIn(1), fadeOut(1)})));

    // m_pages stays null on this path, which is why requestFight tests it before it reads the
    // current page.
    if (m_rivals.empty()) {
        cMessageBoxTip::show(g_Text("messagebox_pvp_over"), {this, [this] {
                                                                 pvp().invalidate();
                                                                 removeFromParent();
                                                             }});
        return;
    }

    m_pages = engine::create<engine::PageView>();
    m_pages->setName("rivalPages");
    m_pages->setSize(cardPanel->size());
    // Half the strip's size is taken off the panel's centre to get the strip's corner: a strip 440
    // wide in a panel 500 wide starts at x 30.
    m_pages->setPosition(player.root()->bounds().center() - cardPanel->size().center());
    m_pages->setTouchEnabled(true);
    // Pages are added in the order of m_rivals, so a page's number is also its rival's index.
    // showRivalOfPage and requestFight both rely on this.
    for (const PvPlayer& rival : m_rivals) {
        auto* page = engine::create<engine::Panel>();
        m_pages->addPage(page);
        g_AddRivalCards(*page, rival, kCardScale);
    }
    m_pages->onPageTurn({this, &SelectPVPLayer::showRivalOfPage});
    player.root()->addChild(m_pages);
    showRivalOfPage();
}

// The target page is not clamped here. What keeps it in range is that showRivalOfPage hides goLast
// on the first page and goNext on the last.
void SelectPVPLayer::turnPage(int by) {
    g_PlaySoundPress(0);
    m_pages->scrollToPage(m_pages->currentPage() + by);
    showRivalOfPage();
}

void SelectPVPLayer::showRivalOfPage() {
    const int page = m_pages->currentPage();
    const PvPlayer& rival = m_rivals.at(page);
    g_ShowRival(m_layout, rival);
    m_layout.setNumber("playerPower", rival.power);
    m_layout.setVisible("activityPoint", cActivityLogic::getInstance()->IsActivityPVPValid());
    m_layout.setText("activityPoint", g_Text("activity_pvpinfo_GainPlayer", rival.score));
    m_layout.setVisible("goLast", page > 0);
    m_layout.setVisible("goNext", page + 1 < m_pages->pageCount());
}

// Energy and time

void SelectPVPLayer::showEnergy() {
    // The clamp keeps the bar between 0 and 100 percent whatever the stored energy is.
    const int energy = std::clamp<int>(g_GetPlayerData()->energy, 0, stPlayerData::kMaxEnergy);
    // The product comes before the division because both are whole numbers: dividing first would
    // give 0 for anything below the maximum.
    m_layout.in("vigorPanel").setPercent("vigorProgress", energy * 100 / stPlayerData::kMaxEnergy);
}

void SelectPVPLayer::showTimeLeft() {
    const LayoutBinder clock = m_layout.in("remainTime");
    // With 125 seconds left, the labels show 2 and 5.
    clock.setNumber("minuteLabel", pvp().secondsLeft() / kSecondsPerMinute);
    clock.setNumber("secondLabel", pvp().secondsLeft() % kSecondsPerMinute);
}

void SelectPVPLayer::everySecond() {
    // The meeting can end while the page is open, and this check is what then closes it, at most
    // about a second later.
    if (!pvp().isValid()) return removeFromParent();
    showTimeLeft();
}

// The fight

bool SelectPVPLayer::hasEnergyForFight() const {
    // An enhanced fight needs 3 energy and a normal one 1, so a player with 2 can start only the
    // normal one.
    return g_GetPlayerData()->energy >= (m_fight == Fight::Enhanced ? kEnhancedEnergy : kNormalEnergy);
}

void SelectPVPLayer::onFight(Widget& button, Fight fight) {
    g_PlaySoundPress(0);
    if (cMapLogic::GetInstance()->IsMoving()) return g_ShowToast("activity_fight_warning");
    // Stored before the energy check, because hasEnergyForFight reads it. updateEnergy and
    // requestFight use it later too, when the button that was tapped is no longer known.
    m_fight = fight;
    if (hasEnergyForFight()) {
        m_layout.setAvailable(button.name(), false);
        requestFight();
    } else if (Node* goods = UseGoodsLayer::create(useGoods::kEnergy, {this, &SelectPVPLayer::updateEnergy})) {
        addChild(goods);
    }
}

// Runs after goods were used. If the energy now suffices for the fight chosen earlier, that fight
// starts without another tap; if not, only the bar changes.
void SelectPVPLayer::updateEnergy() {
    showEnergy();
    if (hasEnergyForFight()) requestFight();
}

// m_requested is tested last, so a call refused for want of a team or of pages leaves it unset.
// Once set it is not cleared, so one page sends at most one request.
void SelectPVPLayer::requestFight() {
    DeploymentLogic& teams = *DeploymentLogic::getInstance();
    const Deployment* team = teams.getDeploymentByIdx(m_group);
    // A second set-up would replace the first on the server, just as the first is being opened here.
    if (!team || !m_pages || std::exchange(m_requested, true)) return;
    // The choice must be stored before the command is built, since selectedRival() supplies one of
    // its parameters. The result page reads the same choice to show the rival.
    pvp().selectRival(m_rivals.at(m_pages->currentPage()).playerId);
    teams.setPvPIndex(m_group);
    GetPlayerCmd(eHttpServices::BattleQueue, "battlePVPHandel")
        ->AddParam(pvp().mapId())
        ->AddParam(pvp().selectedRival())
        ->AddParam(team->teamId)
        ->AddParam(static_cast<int>(m_fight))
        ->Submit("TAG_getBattleInfo", {this, &SelectPVPLayer::onRequestCompleted});
}

void SelectPVPLayer::onRequestCompleted(const Reply& reply) {
    if (!reply.okOrShowError()) {
        // When the request fails and the last round is already behind, the meeting is dropped as
        // well.
        if (pvp().isPastLastRound()) pvp().invalidate();
    } else if (Battle battle; battle.Load(reply.msg())) {
        // Reached only if the battle could be read from the reply. The battle is moved out, so it
        // must not be used after this.
        BattleLayer::show(std::move(battle));
    }
    if (pvp().isValid()) removeFromParent();
}
