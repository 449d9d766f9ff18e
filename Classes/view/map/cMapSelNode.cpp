/*
 * Fills the screen for choosing a section's stage and scene in steps, each waiting for a load.
 * `init` asks the map logic to load the section, and `OnSuccess` then lists its stages and chooses
 * one. Choosing a base stage loads its scenes at once; for another stage the server is asked first
 * and `UpdateStageSever` starts the load. When that succeeds the scenes are listed, one is chosen,
 * and its rewards are shown. `m_stage` and `m_scene` hold the current choices, and `mapId::kNone`
 * means there is none.
 */
#include "Classes/view/map/cMapSelNode.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/common/cLoadSprite.h"
#include "Classes/view/newcomer/cCartoonNode.h"
#include "Classes/view/team/SelectDeploymentLayer.h"
#include "common/text/StringFormat.h"
#include "tavixsupport/ui/builder/NodeTools.h"

using engine::Color3;
using engine::Widget;

namespace {

constexpr engine::Size kStageSize{122, 370};
constexpr engine::Size kSceneSize{166, 92};
constexpr engine::Size kRewardSize{72, 64};
constexpr unsigned kGuides[] = {guide::kMapSelection, guide::kToRefining, guide::kToFusion};

struct StageLook {
    Color3 nameColor;
    const char* frame;
};
constexpr StageLook kSelectedStage{{255, 255, 255}, "selMap/stageframe_sel.png"};
constexpr StageLook kOpenStage{{255, 252, 0}, "selMap/stageframe_normal.png"};
constexpr StageLook kLockedStage{{125, 125, 125}, "selMap/stageframe_disable.png"};

cMapLogic& map() {
    return *cMapLogic::GetInstance();
}

// Order -1 puts the picture below the holder's content at order 0 and above. Without a holder or a
// picture nothing is added.
void addPicture(Widget* holder, engine::Node* picture) {
    if (!holder || !picture) return;
    picture->setAnchor({0, 0});
    holder->addNode(picture, -1);
}

}  // namespace

bool cMapSelNode::init(uint32_t section, bool withComic) {
    if (section == mapId::kNone) return false;
    m_section = section;
    m_withComic = withComic;
    m_layout = LayoutBinder(*this, g_GetUIName("raid_map.json")).in("raid_map_panel");
    if (!m_layout.complete() || !bindLists()) return false;
    bindButtons();

    // Opened before the load starts, because `OnSuccess` closes it and must not run first.
    map().OpenLoadNode();
    map().MapLoad(eMapLoadType::Section, section, this, withComic);
    for (const unsigned type : kGuides) g_ShowGuide(this, type);
    return true;
}

cMapSelNode::~cMapSelNode() {
    // The loads were given this node as their delegate, so it has to be withdrawn before the node
    // is gone.
    map().MapLoadDelUseLoadDelegate(this);
}

void cMapSelNode::bindButtons() {
    m_layout.onTap("back_Button", this, &cMapSelNode::OnClose);
    m_layout.onTap("world_button", this, &cMapSelNode::OnWorld);
    m_layout.onTap("adventure_button", this, &cMapSelNode::OnAdventure);
    m_layout.onTap("activity_button", this, &cMapSelNode::OnActivity);

    // An ordinary section offers the world map and, while an activity has a section, the activity.
    // Another section offers only the way back to the adventure, and that too only while an
    // activity has a section.
    const bool ordinary = MapIds::IsBaseSectionId(m_section);
    const bool activityHasMap = cMapLogic::activitySection().has_value();
    m_layout.setVisible("world_button", ordinary);
    m_layout.setVisible("adventure_button", activityHasMap && !ordinary);
    m_layout.setVisible("activity_button", activityHasMap && ordinary);
}

void cMapSelNode::OnClose() {
    map().JumpToMain(false);
}

void cMapSelNode::OnWorld() {
    map().SwitchMapNode(MapScreen::World, m_section);
}

void cMapSelNode::OnAdventure() {
    map().SwitchMapNode(MapScreen::RaidSelection, MapIds::GetSectionId(map().GetUnLockSceneID(false)));
}

void cMapSelNode::OnActivity() {
    // Asked again at the tap, since the activity may have ended after the button was shown.
    if (const auto section = cMapLogic::activitySection()) map().SwitchMapNode(MapScreen::RaidSelection, *section);
}

bool cMapSelNode::bindLists() {
    const auto bind = [this](MapItemList& list, const char* panel, engine::Size itemSize, const char* itemLayout) {
        // The scene list is the one bound without arrows.
        if (&list != &m_scenes) list.bindArrows(m_layout.in(panel));
        return list.bind(m_layout.in(panel).widget("item_Panel"), itemSize, itemLayout);
    };
    return bind(m_stages, "raid_choice_panel", kStageSize, "raid_map_stage.json") &&
           bind(m_scenes, "scene_panel", kSceneSize, "raid_map_scene.json") &&
           bind(m_firstPassRewards, "first_reward", kRewardSize, "raid_map_reward.json") &&
           bind(m_rewards, "normal_reward", kRewardSize, "raid_map_reward.json");
}

// Loading

bool cMapSelNode::OnSuccess(cLoadDelegate*, const nsTavixsuport::strResInfo&) {
    // Both loads report here, and the map logic's current load type tells them apart.
    if (map().GetMapLoadType() == eMapLoadType::Section) {
        map().CloseLoadNode();
        IniStageItem();
    } else if (map().GetMapLoadType() == eMapLoadType::Stage) {
        IniSceneItem();
    }
    return true;
}

bool cMapSelNode::OnError(cLoadDelegate*, const nsTavixsuport::strResInfo&, unsigned) {
    // Without the section there is nothing to choose from, so the screen is left; a failed stage
    // load keeps the player here with the stages listed.
    if (map().GetMapLoadType() == eMapLoadType::Section) map().ErrorToJumpMain();
    return true;
}

void cMapSelNode::UpdateStageSever() {
    // Base stages are loaded by `UpdateStageItem` itself, so an answer that comes after the player
    // has moved to one is ignored.
    if (m_stage != mapId::kNone && !MapIds::isBaseStage(m_stage)) map().MapLoad(eMapLoadType::Stage, m_stage, this);
}

// Stages

void cMapSelNode::IniStageItem() {
    m_stages.clear();
    const auto section = MapSectionRow::find(m_section);
    if (!section) return;
    m_layout.setText("raid_name", section->name);

    m_stage = mapId::kNone;
    // `AddStageItem` moves `m_stage` on with each unlocked stage, so the last unlocked one in the
    // table's order ends up chosen: of A, B and C with C locked, B.
    for (const std::string& key : section->stageKeys) AddStageItem(mapIdOfKey(key));
    UpdateStageItem();
    m_stages.ShowSelItem(m_stage);
    if (!m_withComic || section->comic.empty()) return;
    if (cCartoonNode* comic = cCartoonNode::Create(section->comic)) addChild(comic);
}

void cMapSelNode::AddStageItem(uint32_t id) {
    const auto stage = MapStageRow::find(id);
    if (!stage) return;
    const bool unlocked = map().IsUnLockStageId(id);
    if (unlocked) m_stage = id;
    if (MapIds::IsFreshmenStage(id) && !map().IsCurUnLockStageId(id)) return;

    const LayoutBinder item = m_stages.add(id);
    // The id travels as the item's tag, from which `OnSelStage` reads it.
    addPicture(item.onTap("icon_Panel", this, &cMapSelNode::OnSelStage, static_cast<int>(id)),
               cLoadSprite::Create(g_GetMapUIName(nsCommon::StringFormat("stage%d_down.png", stage->picture)),
                                   g_GetUIName("selMap/stage_load.png")));
    item.setAvailable("icon_Panel", unlocked);
    nsGlobalGuiFunc::GGF_SetLabelShadow(item.setText("name_Label", stage->name), {2, -2}, 210 / 255.f, 0.5f);
}

void cMapSelNode::OnSelStage(Widget* item) {
    m_stage = item->tag();
    UpdateStageItem();
}

void cMapSelNode::UpdateStageItem() {
    // The old scene belonged to the previous stage. Until another is chosen, `OnEnterScene` does
    // nothing.
    m_scene = mapId::kNone;
    for (const auto& [stage, item] : m_stages.items()) {
        // Tested before the lock, since an unlocked stage that is chosen would otherwise look
        // merely open.
        const StageLook& look = stage == m_stage               ? kSelectedStage
                                : map().IsUnLockStageId(stage) ? kOpenStage
                                                               : kLockedStage;
        item.setColor("name_Label", look.nameColor);
        item.setImage("frame_ImageView", g_GetUIName(look.frame));
    }
    const auto stage = MapStageRow::find(m_stage);
    m_layout.setText("stage_intro_TextArea", stage ? stage->intro : "");
    if (MapIds::isBaseStage(m_stage)) {
        map().MapLoad(eMapLoadType::Stage, m_stage, this);
    } else {
        // The scenes wait for the answer, on which `UpdateStageSever` loads them.
        map().RequestActivityUnlockID(m_stage);
    }
}

// Scenes

void cMapSelNode::IniSceneItem() {
    m_scenes.clear();
    const auto stage = MapStageRow::find(m_stage);
    if (!stage) return;
    for (const std::string& key : stage->sceneKeys) AddSceneItem(mapIdOfKey(key));
    // Only the last item loses its arrow, as no scene follows it.
    if (!m_scenes.items().empty()) m_scenes.items().back().layout.setVisible("arrow_ImageView", false);
    UpdateSceneItem();
    m_scenes.ShowSelItem(m_scene);
}

void cMapSelNode::AddSceneItem(uint32_t id) {
    if (!MapSceneRow::find(id)) return;
    const bool unlocked = map().IsUnLockSceneId(id);
    // As with the stages, the last unlocked scene ends up chosen.
    if (unlocked) m_scene = id;

    const LayoutBinder item = m_scenes.add(id);
    item.setNumber("sel_LabelAtlas", MapIds::GetChildSceneId(id));
    item.onTap("sel_Button", this, &cMapSelNode::OnSelScene, static_cast<int>(id));
    // Needs no tag: the button shows only on the chosen scene, so `OnEnterScene` uses `m_scene`.
    item.onTap("enter_Button", this, &cMapSelNode::OnEnterScene);
    item.setAvailable("sel_Button", unlocked);
    item.setAvailable("enter_Button", unlocked);
}

void cMapSelNode::OnSelScene(Widget* button) {
    m_scene = button->tag();
    UpdateSceneItem();
}

void cMapSelNode::UpdateSceneItem() {
    for (const auto& [scene, item] : m_scenes.items()) {
        item.setVisible("sel_Button", scene != m_scene);
        item.setVisible("enter_Button", scene == m_scene);
    }
    // With no scene chosen, or no row for it, an empty row clears both reward lists.
    const MapSceneRow scene = MapSceneRow::find(m_scene).value_or(MapSceneRow{});
    IniRewardItem(m_firstPassRewards, scene.firstPassRewards);
    IniRewardItem(m_rewards, scene.rewards);
}

void cMapSelNode::IniRewardItem(MapItemList& list, const std::vector<MapSceneRow::Reward>& rewards) {
    list.clear();
    for (const MapSceneRow::Reward& reward : rewards) {
        Node* picture = reward.isCard
                            ? cCardSprite::Create(reward.picture, eCardForm::Avatar, eCardBGForm::Square)
                            : cCardSprite::Create(reward.picture, eCardForm::SmallTreasure, eCardBGForm::Normal);
        // Halves whatever scale `cCardSprite` gave it, so 0.8 becomes 0.4.
        if (picture) picture->setScale(picture->scale() / 2);
        const LayoutBinder item = list.add(reward.picture);
        addPicture(item.widget("icon_ImageView"), picture);
        item.setNumber("num_Label", reward.count);
    }
}

void cMapSelNode::OnEnterScene() {
    // Entry is checked again at the tap; being unlocked when listed is not enough.
    if (m_scene == mapId::kNone || !map().IsCanEnterSceneId(m_scene)) return;
    if (Node* teamChoice = SelectDeploymentLayer::create(static_cast<int>(m_scene))) addChild(teamChoice);
}
