// A newcomer's first map: the way in, and the handing back of the cards that were lent for it.

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/MapTables.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/view/newcomer/cCartoonNode.h"
#include "Classes/view/newcomer/cLoadVedioLayer.h"

using namespace guide;

namespace {

/// The routing parameter of a hand-back that no story follows.
constexpr char kWithoutStory[] = "1";
/// Six pages of the second comic.
constexpr char kFirstMapStory[] = "2(6)";

/// The tutorial's last scene, whose reward hands the lent cards back; none when the tables lack the tutorial.
uint32_t lastTutorialScene() {
    constexpr uint32_t kFirst = mapId::kTutorialStage << 8 | 1;
    constexpr int kMostScenes = 0xFF;
    std::optional row = MapSceneRow::find(kFirst);
    uint32_t scene = row ? kFirst : mapId::kNone;
    for (int steps = 0; row && MapIds::isTutorialScene(row->next) && steps < kMostScenes; ++steps) {
        scene = row->next;
        row = MapSceneRow::find(scene);
    }
    return scene;
}

}  // namespace

cNewbieGuideLogic::MapOverType cNewbieGuideLogic::GetMapOverType() {
    constexpr uint32_t kFirstScene = 0x10201;
    constexpr uint32_t kSecondScene = 0x10202;
    const uint32_t scene = cMapLogic::GetInstance()->currentScene();
    if (MapIds::isTutorialScene(scene))
        return IsCanToMainScene() ? MapOverType::TutorialJustDone : MapOverType::InTutorial;
    if (scene == kFirstScene) return MapOverType::FirstScene;
    if (scene == kSecondScene) return MapOverType::SecondScene;
    return MapOverType::Elsewhere;
}

void cNewbieGuideLogic::NewbieGoRisk() {
    cMapLogic& map = *cMapLogic::GetInstance();
    const uint32_t unlocked = map.GetUnLockSceneID(false);
    // One who left between two tutorial scenes comes back to the team page that lies between them, where the
    // lessons of the summon and of the team are, as after the reward of the first.
    if (MapIds::isTutorialScene(unlocked) && !MapIds::isTutorialScene(map.openMap()) &&
        MapIds::GetChildSceneId(unlocked) > 1) {
        map.GoRisk(unlocked - 1, /*next=*/true, /*noFade=*/true);
        return;
    }
    map.GoRisk(mapId::kNone, false, /*noFade=*/true);
}

void cNewbieGuideLogic::CheckDeleteGuide() {
    if (!IsGuideTypeOver(kFirstMapDone) && IsCanToMainScene()) requestDeleteGuide(kWithoutStory);
}

bool cNewbieGuideLogic::ResumeFirstMapStory() {
    // The hub passes the way home by, unseen, as it shows.
    if (!IsGuideTypeOver(kFirstMapDone) || IsGuideTypeOver(kHub) || IsGuideTypeOver(kTeamView)) return false;
    const uint32_t finished = lastTutorialScene();
    cMapLogic& map = *cMapLogic::GetInstance();
    // As after the reward: the passed map is open no longer, and the story plays over the map scene, which the
    // lessons on the team page after it need.
    if (finished == mapId::kNone) return false;
    map.ClearData(/*forgetOpenMap=*/true);
    if (!map.GenerateMapScene(false)) return false;
    const auto goOn = [finished](engine::Node*, void*) {
        cMapLogic::GetInstance()->GoRisk(finished, /*next=*/true, /*noFade=*/true);
    };
    if (!map.AddNodeToMapScene(cCartoonNode::Create(kFirstMapStory, {this, goOn}))) goOn(nullptr, nullptr);
    return true;
}

bool cNewbieGuideLogic::RequestDeleteGuideServiceData(const engine::Callback<>& afterStory) {
    if (g_GetPlayerId() == 0) return false;
    const MapOverType where = GetMapOverType();
    if (where == MapOverType::InTutorial) g_SkipGuideTo(kSummon, 0);
    if (where != MapOverType::TutorialJustDone) return false;
    m_afterStory = afterStory.retaining();
    requestDeleteGuide({});
    return true;
}

void cNewbieGuideLogic::requestDeleteGuide(const std::string& routingParam) {
    GetPlayerCmd(eHttpServices::Player, "deleteGuide")
        ->Submit(ComposeTag(eHttpServices::Player, Request::DeleteGuide, routingParam),
                 {this, &cNewbieGuideLogic::onGuideDeleted});
}

void cNewbieGuideLogic::onGuideDeleted(const Reply& reply) {
    const Json msg = reply.msg();
    if (!reply.okOrShowError() || msg.isNull()) return;
    for (const Json id : msg["removePlayerCard"]) g_GetCardBag()->DelCardByID(id.integer());
    g_GetCardBag()->AddCards(msg["card"]);
    if (msg["formation"].exists()) DeploymentLogic::getInstance()->handleDeploymentData(msg["formation"]);
    g_SkipGuideTo(kFirstMapDone, 1, false);
    if (reply.route().param.empty())
        PlayNewbieCartoon(Cartoon::FirstMapStory, {this, &cNewbieGuideLogic::PlayMapStoryOver});
}

void cNewbieGuideLogic::PlayNewbieCartoon(Cartoon kind, const CartoonCallback& onEnd) {
    engine::Node* cartoon = nullptr;
    if (kind == Cartoon::FirstMapStory) {
        cartoon = cCartoonNode::Create(kFirstMapStory, onEnd);
    } else {
        cartoon = cLoadVedioLayer::Create("openmovie", onEnd);
    }
    if (!g_AddToRunningScene(cartoon)) onEnd(nullptr, nullptr);
}

void cNewbieGuideLogic::PlayMapStoryOver() {
    std::exchange(m_afterStory, {})();
}
