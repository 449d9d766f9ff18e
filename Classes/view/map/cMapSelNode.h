#pragma once

#include "Classes/logic/map/MapTables.h"
#include "Classes/view/map/MapItemList.h"
#include "tavixsupport/resource/cLoadDelegate.h"

/// Where the player picks where to go: a section's stages, the chosen stage's scenes and the chosen scene's rewards.
class cMapSelNode : public engine::Node, public nsTavixsuport::cLoadDelegate {
public:
    /// With `withComic` the section's intro comic plays first.
    static cMapSelNode* Create(uint32_t section, bool withComic) {
        return engine::create<cMapSelNode>(section, withComic);
    }
    bool init(uint32_t section, bool withComic);
    ~cMapSelNode() override;

    /// The server has said how far the chosen stage of an activity is unlocked.
    void UpdateStageSever();

    bool OnSuccess(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    bool OnError(cLoadDelegate* other, const nsTavixsuport::strResInfo& info, unsigned code) override;

private:
    void bindButtons();
    bool bindLists();
    void OnClose();
    void OnWorld();
    void OnAdventure();
    void OnActivity();

    void IniStageItem();
    void AddStageItem(uint32_t id);
    void OnSelStage(engine::Widget* item);
    void UpdateStageItem();
    void IniSceneItem();
    void AddSceneItem(uint32_t id);
    void OnSelScene(engine::Widget* button);
    void UpdateSceneItem();
    static void IniRewardItem(MapItemList& list, const std::vector<MapSceneRow::Reward>& rewards);
    void OnEnterScene();

    uint32_t m_section = mapId::kNone;
    uint32_t m_stage = mapId::kNone;
    uint32_t m_scene = mapId::kNone;
    bool m_withComic = false;
    LayoutBinder m_layout;
    MapItemList m_stages;
    MapItemList m_scenes;
    MapItemList m_firstPassRewards;
    MapItemList m_rewards;
};
