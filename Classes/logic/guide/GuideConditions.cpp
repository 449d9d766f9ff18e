// When a tutorial makes sense, given what the player has and where the player is.

#include <algorithm>

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/Deployment.h"
#include "Classes/model/GameData.h"
#include "Classes/view/hub/LevelGate.h"
#include "Classes/view/scene/cMainScene.h"
#include "Classes/view/scene/cMapScene.h"
#include "engine/scene/Director.h"

using namespace guide;

namespace {

/// The two cards that the fusion tutorial uses.
constexpr int kFusionCards[] = {432, 356};
// The hero level from which `kToRefining` may show.
constexpr int kRefiningLevel = 8;

template <class Scene>
bool isRunning() {
    // The cast gives null for another kind of scene, and also when no scene is running, so both
    // count as false.
    return dynamic_cast<Scene*>(engine::Director::instance().runningScene()) != nullptr;
}

bool isOnMap() {
    return isRunning<cMapScene>();
}

bool hasOpenMap() {
    return cMapLogic::GetInstance()->openMap() != mapId::kNone;
}

// False also when there is no main team or it has no item in the taught column. A false answer
// therefore does not prove the opposite of the predicate.
template <class Predicate>
bool taughtPlaceIs(Predicate matches) {
    const Deployment* team = DeploymentLogic::getInstance()->getMainDeployment();
    return team && std::any_of(team->items.begin(), team->items.end(),
                               [&](const DeploymentItem& item) { return item.x == kTaughtColumn && matches(item); });
}

}  // namespace

// `IsCanShowGuide` asks this last, once the step is known to be its type's turn. Types without a
// case have no condition of their own.
bool cNewbieGuideLogic::conditionHolds(unsigned type, unsigned step) {
    switch (type) {
        // Only the first step asks for an empty place and a spare card. The lesson itself fills
        // that place, so asking again would stop it halfway.
        case kSetTeam: return isOnMap() && (step != 0 || IsCanGuideSetTeam());
        case kSetSubstitute:
            return IsCanToMainScene() && !hasOpenMap() && isOnMap() && (step != 0 || IsCanGuideTeamReplace());
        case kSwapOnMap: return IsCanToMainScene() && IsCanGuideMapReplace();
        case kFusion:
        case kToFusion: return IsCanGuideCompose();
        case kPeachGardenOpens: return g_GetHeroLevel() >= openingLevel::kPeachGarden;
        case kMarketOpens: return g_GetHeroLevel() >= openingLevel::kMarket;
        case kToRefining: return g_GetHeroLevel() >= kRefiningLevel;
        case kTeamEditor: return isRunning<cMainScene>();
        case kTeamView: return IsCanToMainScene();
        default: return true;
    }
}

// May move progress itself: when the player has already done what a team lesson teaches, the whole
// type is run through to its end. This is looked at only on the first step of those types.
bool cNewbieGuideLogic::DealWithShowGuide(unsigned type, unsigned key) {
    if (type == kSwapOnMap) return IsCanToMainScene();
    const bool alreadyLearnt =
        (key == guide::key(kSetSubstitute) && DeploymentLogic::getInstance()->IsHaveReplaceCard()) ||
        (key == guide::key(kSetTeam) && IsNoNeedGuideSetTeam());
    // Passes false for `check`, as `ShowGuide` would otherwise call back into this method for the
    // same step without end.
    if (alreadyLearnt && type < m_types.size()) GotoStep(type, m_types[type].maxKey, false);
    return !alreadyLearnt;
}

bool cNewbieGuideLogic::IsCanToMainScene() {
    return !MapIds::isTutorialScene(cMapLogic::GetInstance()->GetUnLockSceneID(false));
}

// Both cards must be in the bag, at least one of each.
bool cNewbieGuideLogic::IsCanGuideCompose() {
    return std::all_of(std::begin(kFusionCards), std::end(kFusionCards),
                       [](int cardId) { return g_GetCardBag()->GetCardTypeNum(cardId) > 0; });
}

bool cNewbieGuideLogic::IsNoNeedGuideSetTeam() {
    return taughtPlaceIs([](const DeploymentItem& item) { return item.cid > 0; });
}

bool cNewbieGuideLogic::IsCanGuideMapReplace() {
    // Swapping needs a card in both `cid` and `sid` of the taught place.
    return taughtPlaceIs([](const DeploymentItem& item) { return item.cid > 0 && item.sid > 0; });
}

bool cNewbieGuideLogic::IsCanGuideSetTeam() {
    // The bag is searched for a spare card only when the place is empty.
    return taughtPlaceIs([](const DeploymentItem& item) { return item.cid == 0; }) && IsHaveMoreCardToTeam();
}

bool cNewbieGuideLogic::IsCanGuideTeamReplace() {
    return !DeploymentLogic::getInstance()->IsHaveReplaceCard() && IsHaveMoreCardToTeam();
}

std::vector<int> cNewbieGuideLogic::GetCardsIdInDeployment() {
    std::vector<int> ids;
    auto* teams = DeploymentLogic::getInstance();
    // The teams are numbered from 0 without gaps as far as this loop goes: the first index without
    // a team ends it.
    for (int index = 0; const Deployment* team = teams->getDeploymentByIdx(index); ++index) {
        for (const DeploymentItem& item : team->items) {
            // An id of 0 marks an empty place and is left out. A card that stands in several teams
            // is listed once for each.
            if (item.sid > 0) ids.push_back(item.sid);
            if (item.cid > 0) ids.push_back(item.cid);
        }
    }
    return ids;
}

std::vector<engine::Ref<stCard>> cNewbieGuideLogic::GetCardsNotInDeployment() {
    const std::vector<int> placed = GetCardsIdInDeployment();
    cCardBag::Cards cards = g_GetCardBag()->GetAllCard();
    // Any count other than 0 erases the card, so repeated ids in `placed` do no harm.
    std::erase_if(cards,
                  [&](const auto& card) { return std::count(placed.begin(), placed.end(), card->playerCardId); });
    return cards;
}

std::vector<int> cNewbieGuideLogic::GetCardsIdNotInDeployment() {
    std::vector<int> ids;
    for (const auto& card : GetCardsNotInDeployment()) ids.push_back(card->playerCardId);
    return ids;
}
