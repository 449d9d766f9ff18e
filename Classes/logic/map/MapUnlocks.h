#pragma once

#include "Classes/logic/map/MapIds.h"

/// How far the player has come, in the ordinary sections and in the current activity's, and so what may be entered.
class MapUnlocks : public MapIds {
public:
    /// The id's section says which of the two it is. `mapId::kNone` is ignored.
    void SetUnLockSceneId(uint32_t scene);
    uint32_t GetUnLockSceneID(bool activity) const { return activity ? m_unlockedActivityScene : m_unlockedScene; }

    bool IsCurUnLockStageId(uint32_t stage) const;
    bool IsCurUnLockSceneId(uint32_t scene) const;
    bool IsUnLockSceneId(uint32_t scene) const;
    bool IsCanEnterSceneId(uint32_t scene) const { return IsUnLockSceneId(scene); }
    bool IsUnLockStageId(uint32_t stage) const;
    bool IsUnLockSectionId(uint32_t section) const;

protected:
    uint32_t m_unlockedScene = mapId::kNone;
    uint32_t m_unlockedActivityScene = mapId::kNone;
};
