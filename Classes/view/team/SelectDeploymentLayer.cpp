/*
 * Lets the player choose the team that enters a scene of the map, previews it on its formation,
 * and sets off with it. A new choice goes through select, which stores the index, renames the
 * group and redraws the cards, whether it comes from the group list, from a DeploymentChanged
 * notification or from teams that arrive late. The choice becomes the main deployment in setOff,
 * which saves it before the scene or the activity map is entered. Beside this runs the purchase
 * that unlocks all formations: ask, compare the money, request, then book the result in the local
 * player data.
 */
#include "Classes/view/team/SelectDeploymentLayer.h"

#include "Classes/app/MainLogic.h"
#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/reward/PendingRewards.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/common/MoneyShow.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "Classes/view/growth/cAdvancedLayerCustom.h"
#include "Classes/view/summon/ContractLayer.h"
#include "Classes/view/team/DeploymentGroupList.h"
#include "Classes/view/team/DeploymentPreview.h"
#include "Classes/view/team/MakeDeploymentLayer.h"

namespace {

constexpr int kLayoutTag = 1000;
// Named in the question, compared with the player's money and taken off on success, so the three
// cannot drift apart.
constexpr int kUnlockPrice = 300;
constexpr int kMoneyZ = 10;
/// Over the money bar.
constexpr int kPageZ = 11;
constexpr engine::Point kMoneyPosition{376, 800};
constexpr engine::Size kCell{120, 60};
/// At which a card is just as wide as a cell.
constexpr float kCardScale = 0.66f;

DeploymentLogic& logic() {
    return *DeploymentLogic::getInstance();
}

/// Takes the cards that have been sold or dismissed out of every deployment.
void dropMissingCards() {
    for (int index = 0; index < DeploymentLogic::GetDeploymentCount(); ++index) {
        Deployment* deployment = logic().getDeploymentByIdx(index);
        if (!deployment) continue;
        for (DeploymentItem& item : deployment->items) {
            // The two ids of a slot are checked apart, so a slot may lose one card and keep the
            // other. 0 stands for no card.
            for (int* cardId : {&item.cid, &item.sid}) {
                if (!g_GetCardBag()->GetCardByID(*cardId)) *cardId = 0;
            }
        }
    }
}

}  // namespace

SelectDeploymentLayer::SelectDeploymentLayer() = default;
SelectDeploymentLayer::~SelectDeploymentLayer() = default;

bool SelectDeploymentLayer::init(int sceneId) {
    m_sceneId = static_cast<uint32_t>(sceneId);
    m_layout = LayoutBinder(*this, "content/ui/setDeployment.json", {.tag = kLayoutTag}).in("mainPanel");
    bindButtons();
    const engine::Callback<int> onGroup{this, &SelectDeploymentLayer::onGroupChosen};
    m_groups = engine::make<DeploymentGroupList>(m_layout, onGroup);
    g_Listen(NotificationId::DeploymentChanged, {this, &SelectDeploymentLayer::onDeploymentChanged});
    g_Listen(NotificationId::RefreshMoney, {this, &SelectDeploymentLayer::refreshMoney});

    // Has to come before the preview, which prefers cid to sid: a slot with a sold cid of 7 and an
    // owned sid of 9 would stay blank, while with cid cleared to 0 card 9 is drawn.
    dropMissingCards();
    select(logic().getMainIndex());
    // An incomplete layout leaves here, before the guide is told of the page or the teams are
    // requested.
    if (!m_layout.complete()) return false;
    // The lessons here look at the team, which a login that opens this page may not have fetched yet.
    if (logic().getDeploymentByIdx(0)) {
        cNewbieGuideLogic::getInstance()->NoticeShowTeamView(this);
    } else {
        logic().loadDeploymentData({this, &SelectDeploymentLayer::onTeamsLoaded});
    }
    return true;
}

// The select in init found no deployment and left the panel empty, so it is repeated with the main
// index that is known by now. The notice to the guide, which init held back, follows once there is
// a team to look at.
void SelectDeploymentLayer::onTeamsLoaded() {
    select(logic().getMainIndex());
    cNewbieGuideLogic::getInstance()->NoticeShowTeamView(this);
}

void SelectDeploymentLayer::bindButtons() {
    // The way home is closed only when the map leads straight on and the guide does not yet allow
    // the main scene. If the guide allows it, the button stays and goHome jumps to the main scene.
    const bool isLedOn = cMapLogic::GetInstance()->IsDirectToNextScene() && !cNewbieGuideLogic::IsCanToMainScene();
    m_layout.onTap("home", this, &SelectDeploymentLayer::goHome);
    m_layout.setAvailable("home", !isLedOn);
    m_layout.onTap("formation", this, [this] { openPage(MakeDeploymentLayer::create(m_selection)); });
    m_layout.onTap("askforgod", this, [this] { openPage(ContractLayer::create(ContractLayer::kStandAlone)); });
    m_layout.onTap("refine", this, [this] { openPage(CreateRefining()); });
    m_layout.setAvailable("refine", cNewbieGuideLogic::IsCanRefine());
    m_layout.onTap("adventure", this, &SelectDeploymentLayer::setOff);
    m_layout.onTap("chooseGroup", this, [this] { m_groups->toggle(m_selection); });

    const bool hasAllFormations = g_GetPlayerData()->isOpenAllFormation;
    m_layout.onTap("formationlvup", this, &SelectDeploymentLayer::askToUnlock);
    m_layout.setAvailable("formationlvup", !hasAllFormations);
    m_money = hasAllFormations ? nullptr : MoneyShow::create();
    // Without a money bar the method ends here, so bindings that players with all formations need
    // must stand above this line.
    if (!m_money) return;
    m_money->setPosition(kMoneyPosition);
    addChild(m_money, kMoneyZ);
    refreshMoney();
}

void SelectDeploymentLayer::openPage(Node* page) {
    g_PlaySoundPress(0);
    // A page that could not be created is skipped; the press is still heard.
    if (page) addChild(page, kPageZ);
}

void SelectDeploymentLayer::refreshMoney() {
    // Also answers the RefreshMoney notification, which may come while there is no money bar.
    if (m_money) m_money->moneyShowInit();
}

void SelectDeploymentLayer::goHome() {
    g_PlaySoundPress(1);
    // When the map leads straight to the next scene, home means a jump to the main scene;
    // otherwise taking this layer away is enough.
    if (cMapLogic::GetInstance()->IsDirectToNextScene()) {
        cMapLogic::GetInstance()->JumpToMain(false);
    } else {
        removeFromParent();
    }
}

// The chosen deployment

void SelectDeploymentLayer::select(int index) {
    // The index is stored unchecked. One without a deployment becomes the selection too and shows
    // an empty formation.
    m_selection = index;
    m_layout.in("chooseGroup").setText("groupName", DeploymentGroupList::nameOf(index));
    refreshDeploymentView(index);
}

void SelectDeploymentLayer::onGroupChosen(int index) {
    select(index);
    m_groups->close();
}

void SelectDeploymentLayer::onDeploymentChanged(const Notification& notification) {
    // The payload is the index of the changed deployment, and the page moves to it: a change to
    // team 2 while team 0 is shown makes 2 the choice. Negative values are ignored.
    if (const int index = notification.payload.toInt(); index >= 0) select(index);
}

void SelectDeploymentLayer::refreshDeploymentView(int index) {
    engine::Widget* panel = m_layout.widget("formationshow");
    if (!panel) return;
    // Cleared before the deployment is looked up, so that a missing team or formation leaves an
    // empty panel instead of the previous team's cards.
    panel->renderer()->removeAllChildren();
    const Deployment* deployment = logic().getDeploymentByIdx(index);
    const Formation* formation = deployment ? logic().getFormationById(deployment->formationId) : nullptr;
    if (!formation) return;

    for (const DeploymentItem& item : deployment->items) {
        const FormationItem* cell = formation->getItemByPosX(item.x);
        // The sid card stands in where the slot has no cid.
        const stCard* card = g_GetCardBag()->GetCardByID(item.cid > 0 ? item.cid : item.sid);
        cCardSprite* picture = cell && card ? cCardSprite::Create(card->icon, eCardForm::Card) : nullptr;
        if (!picture) continue;
        picture->setScale(kCardScale);
        // The picture is placed one cell height, 60, above the centre of its cell. The row serves
        // as z-order below, so cards with a larger y cover those with a smaller one where they
        // overlap.
        picture->setPosition(formationCellCenter(cell->x, cell->y, kCell) + engine::Point{0, kCell.height});
        panel->addNode(picture, cell->y);
    }
}

// Unlocking every formation

void SelectDeploymentLayer::askToUnlock() {
    cMessageBoxSelect::show(g_Text("messagebox_formation_lvup", kUnlockPrice),
                            {this, &SelectDeploymentLayer::unlockFormations});
}

void SelectDeploymentLayer::unlockFormations() {
    // Exactly 300 is enough, 299 brings the tip. Nothing is taken off here, since the request may
    // still fail.
    if (g_GetPlayerData()->money >= kUnlockPrice) {
        logic().updateFormation({this, &SelectDeploymentLayer::onUnlocked});
    } else {
        cMessageBoxTip::show(g_Text("messagebox_formation_lvup_no_money"));
    }
}

// Runs when updateFormation reports back, and books the purchase locally: a balance of 1000
// becomes 700. The flag makes the next opening of this page hide the button and leave out the
// money bar, while the present bar stays to show the new balance.
void SelectDeploymentLayer::onUnlocked() {
    m_layout.setAvailable("formationlvup", false);
    g_GetPlayerData()->isOpenAllFormation = true;
    spendAmount(g_GetPlayerData()->money, kUnlockPrice);
    refreshMoney();
    cMessageBoxTip::show(g_Text("messagebox_formation_lvup_succ"));
    // The unlocking is already booked at this point; an invalid player merely gets no request for
    // rewards.
    if (!MainLogic::getInstance()->IsPlayerValid()) return;
    g_RequestPendingRewards(RewardOccasion::Purchase, {this, &SelectDeploymentLayer::onUnlockRewards});
}

void SelectDeploymentLayer::onUnlockRewards(const Reply& reply) {
    if (reply.okOrShowError()) cRewardLogic::GetInstance()->UpdateRewardData(reply.msg(), true, {}, nullptr, this);
}

// Setting off

void SelectDeploymentLayer::setOff() {
    g_PlaySoundPress(0);
    // The index is set first, so that the main deployment fetched on the next line is the chosen
    // one. Saving comes before the question below, as both answers to it lead into a map with this
    // team.
    logic().setMainIndex(m_selection);
    logic().saveMainDeployment(logic().getMainDeployment());

    const cActivityLogic& activities = *cActivityLogic::getInstance();
    // The question is put only at a base scene while an activity map is open. Agreeing leads to
    // the activity map, declining to the scene that was picked.
    if (!MapIds::isBaseScene(m_sceneId) || !activities.IsActivityMapValid()) return enterScene();
    cMessageBoxSelect::show(g_Text("tip_asktoactivity", activities.GetCurrentActivity()->description),
                            {this, &SelectDeploymentLayer::enterActivityMap},
                            {this, &SelectDeploymentLayer::enterScene});
}

void SelectDeploymentLayer::enterScene() {
    removeFromParent();
    cMapLogic::GetInstance()->GoRisk(m_sceneId, false, false, false);
}

void SelectDeploymentLayer::enterActivityMap() {
    const cActivityLogic& activities = *cActivityLogic::getInstance();
    // Asked again because the activity may have ended while the question was open. In that case
    // the page simply stays.
    if (!activities.IsActivityMapValid()) return;
    cMapLogic::GetInstance()->SwitchMapNode(MapScreen::RaidSelection, activities.GetCurrentActivity()->mapId);
    removeFromParent();
}
