#pragma once

#include "Classes/logic/map/MapUnlocks.h"
#include "Classes/logic/map/cMapObject.h"
#include "Classes/logic/map/cMapRoute.h"
#include "Classes/net/Reply.h"

namespace engine {
class Node;
}
namespace nsCommon {
class stProperty;
}
namespace nsTavixsuport {
class cLoadDelegate;
}

class cMapLayer;
class cMapLoad;
class cMapScene;

/// The adventure map's state, and the driver of walking. The hero crosses plain cells alone; on any other, the server
/// is asked what happens. Ids that are not set are `mapId::kNone`.
class cMapLogic : public engine::Object, public MapUnlocks {
public:
    static cMapLogic* GetInstance();
    cMapLogic();
    ~cMapLogic() override;

    static constexpr float GetScaleGround() { return 1.5f; }

    // The session

    void DealLoginData(Json map);
    /// Forgets the scene being walked. What is unlocked stays.
    void ClearData(bool forgetOpenMap);
    void ReleaseData();

    // Entering and leaving

    /// Shows the map: `scene`, else the one left open, else the choice of stages. With `next`, `scene` has just been
    /// finished and what follows it is shown.
    bool GoRisk(uint32_t scene = mapId::kNone, bool next = false, bool noFade = false, bool firstPass = false);
    /// Shows a scene on the walking map, as the server's map info describes it; without one, as it was left.
    void ChangeMap(uint32_t scene, Json info);
    /// Unless forced, refuses while the hero is moving.
    bool JumpToMain(bool force);
    void ErrorToJumpMain();
    void ExitMap(bool forgetOpenMap);
    /// Gives the scene up.
    void RequestExitmap();
    /// Asks how far the player has come in a stage of an activity section.
    bool RequestActivityUnlockID(uint32_t stage);
    /// The section of the running activity, if that has a map of its own.
    static std::optional<uint32_t> activitySection();
    /// For the reward queue, when it reaches the scene that passing this one unlocks.
    void DealEndMap(Json unlockedScene);

    // The map scene

    /// Makes the map scene the running one, unless the map is shown already.
    bool GenerateMapScene(bool fade);
    /// Null while the map is not shown.
    cMapScene* GetMapScene() const { return m_scene; }
    bool AddNodeToMapScene(engine::Node* node);
    bool SwitchMapNode(MapScreen screen, uint32_t id, bool dropTextures = false, bool withComic = false);
    void OpenLoadNode();
    void CloseLoadNode();
    /// Has the HUD redrawn on the next frame.
    void ActiveViewUpdate();

    // Shortcuts into the walking map, which do nothing, or give 4 or zero, while it is not shown

    void PlayMagic(const std::string& name);
    void SwitchMiniMap();
    eRouteDir GetMapViewSelRouteDir() const;
    void SetMapViewSelRouteDir(eRouteDir dir);
    /// The bottom left of a cell's tile, in the unscaled space of the ground.
    engine::Point GetMapTilePositionAt(engine::Point cell) const;
    /// The cell under a point of the ground's unscaled space.
    engine::Point GetMapTileCoordinateAt(engine::Point position) const;
    engine::Size GetMapTileSize() const;
    /// In tiles.
    engine::Size GetMapSize() const;

    /// 0 without a player.
    static int GetMainPlayerID();
    /// 0 without a hero card.
    static int GetMainCardIconID();
    /// Presents a reward over the map, unless another parent is given.
    bool PlayActiveRewardData(Json reward, bool createLayer, const engine::Callback<>& onEnd = {},
                              engine::Node* parent = nullptr);

    // Loading rows and files; see cMapLoad

    bool MapLoad(eMapLoadType type, uint32_t id, nsTavixsuport::cLoadDelegate* delegate, bool withComic = false);
    void MapLoadDelUseLoadDelegate(const nsTavixsuport::cLoadDelegate* delegate);
    eMapLoadType GetMapLoadType() const;
    /// A row of a map table by its key; null when the table or the row is missing.
    static const nsCommon::stProperty* GetMapProperty(uint32_t table, std::string_view key);
    static const nsCommon::stProperty* GetMapProperty(uint32_t table, unsigned index);
    /// 0 for a missing table.
    static unsigned GetMapPropertyCount(uint32_t table);
    /// A row of the scenes' table.
    static const nsCommon::stProperty* GetMapSceneProperty(std::string_view key);

    // Where the hero is

    /// The scene on the walking map.
    uint32_t currentScene() const { return m_currentScene; }
    /// The scene that was entered and is neither finished nor given up.
    uint32_t openMap() const { return m_openMap; }
    /// Whether the team choice on show leads straight from one tutorial scene to the next.
    bool IsDirectToNextScene() const { return m_nextScene != mapId::kNone; }
    int redBoxCount() const { return m_redBoxes; }
    int goldBoxCount() const { return m_goldBoxes; }
    const strMapInfo& mapInfo() const { return m_mapInfo; }
    const cMapRoute& route() const { return m_route; }
    const cMapObject& objects() const { return m_objects; }
    engine::Point position() const { return m_route.position(); }
    bool IsEnd() const { return m_atEnd; }

    // The route's cells and the objects, one at a time, for the views; see cMapRoute and cMapObject

    bool RouteToBegin(eRouteType type) { return m_route.RouteToBegin(type); }
    std::pair<int, int> GetRouteIDToNext(eRouteType type) { return m_route.GetRouteIDToNext(type); }
    bool ObjectToBegin(eObjectType type) { return m_objects.ObjectToBegin(type); }
    std::pair<int, int64_t> GetObjectIDToNext(eObjectType type) { return m_objects.GetObjectIDToNext(type); }
    /// The exits of the hero's cell, as bits.
    uint32_t GetRouteDir() const { return m_route.exits(); }
    int GetRouteDirCout() const { return m_route.GetRouteDirCout(); }
    eRouteDir GetDefaultRouteDir() const { return m_route.GetDefaultRouteDir(); }
    bool IsMoving() const;

    // Walking

    /// Walks on, by the first exit where there are several.
    bool DoWalkToFront();
    /// What keeps the hero from walking, as lines for the log; empty when nothing does.
    std::string obstacleToWalking() const;
    bool DoChangeDir(eRouteDir dir);
    /// From the view: the hero has landed on the cell.
    void AvtiveViewReach();

    /// Whoever shows something over the walking map holds the hero in place meanwhile.
    void RetainWaitExternal() { ++m_holds; }
    void ReleaseWaitExternal() { m_holds = std::max(0, m_holds - 1); }
    bool IsWaitExternal() const { return m_holds > 0; }

    // Battles

    /// Starts the battle of the hero's cell, as soon as the map scene is the one that runs.
    bool DealChildTriggerFight(uint32_t scene);
    /// From the battle as it closes. `lost` puts the hero back on the last confirmed cell.
    void FightEndCallBack(int battleId, bool lost);
    void RecoverFullHP();

private:
    /// The routing tags' kinds.
    enum class Request { ChangeMap, Move, SelDir, ExitMap, ActivityUnlockId };

    bool IsReady() const { return m_currentScene != mapId::kNone; }
    void update();
    void finishPendingLoad();
    void updateMusic();
    bool acceptReply(const Reply& reply, Request request);

    // cMapLogic.cpp: opening and leaving scenes
    bool goOnFrom(uint32_t finished, bool firstPass);
    bool resumeOrChoose(uint32_t scene, bool dropTextures, bool withComic);
    void RequestChangeMap(uint32_t scene);
    void DealChangeMap(const Reply& reply, uint32_t scene);
    void readMapInfo(Json info);
    bool showAndLoad(uint32_t scene);
    bool EnterMap(uint32_t scene);
    void UpdateObjectData();
    void ExitMapErrorMsg();
    void DealExitmap(const Reply& reply);
    void DealActivityUnlockID(const Reply& reply);
    static void reloadCards(Json msg);

    // cMapLogicWalking.cpp
    void step();
    bool ActiveReadyWalk();
    bool SelChangeDir(eRouteDir dir);
    void RequestMove();
    void RequestSelDir(eRouteDir dir);
    void DealMoveTo(const Reply& reply);
    void DealSelDir(const Reply& reply);
    void UpdateMiss();
    void ActiveServerCallBack();
    void onSupplyActionCallBack(int result);
    void onGiveUpReviveCallBack(int result);
    void updateArrows();
    void RemoveCurObject() { removeObject(m_mapInfo.GetIndex(position())); }
    void removeObject(int index);
    void ClearRecord();
    void Recover(bool withTreasure);

    // cMapLogicEvents.cpp
    bool DealMoveToSpecific(Json msg);
    bool playGains(Json msg);
    bool playTailEvent(Json msg);
    void findBoxes(int& held, Json found, MapGain gain);
    void PlayAni(int value, MapGain gain);
    void playTalk(Json msg);
    void onTalkEndCallBack();
    void DealChildMapPass(Json event);
    void onPassMapRewardCallBack();
    void onPassMapGuideCallBack() { leavePassedMap(false); }
    void leavePassedMap(bool firstPass);
    void DealTriggerFight();

    uint32_t m_openMap = mapId::kNone;
    uint32_t m_currentScene = mapId::kNone;
    uint32_t m_nextScene = mapId::kNone;
    /// The scene that waits for its files.
    uint32_t m_pendingScene = mapId::kNone;
    /// What was unlocked before the last scene was passed.
    uint32_t m_returnPoint = mapId::kNone;
    int m_redBoxes = 0;
    int m_goldBoxes = 0;

    bool m_atEnd = false;
    bool m_bReadyWalk = false;
    bool m_bWaitViewReach = false;
    bool m_bWaitServerCallBack = false;
    int m_holds = 0;
    int m_refusedWalks = 0;

    JsonDocument m_passAfterTalk;
    bool m_battleAfterTalk = false;
    bool m_battleDeferred = false;
    bool m_battleOnEntry = false;
    bool m_normalMusic = true;

    strMapInfo m_mapInfo;
    strMapConfig m_config;
    cMapRoute m_route{m_mapInfo};
    cMapObject m_objects{m_mapInfo};
    engine::Ref<cMapLoad> m_loader;
    engine::Weak<cMapScene> m_scene;
    engine::Weak<cMapLayer> m_layer;
};
