/*
 * Compares ids as plain numbers with the furthest scene reached, which works because the section
 * sits in the highest bits, then the stage, then the scene. While m_unlockedScene is still kNone,
 * the highest value, the ordinary scenes, stages and sections count as unlocked.
 */
#include "Classes/logic/map/MapUnlocks.h"

void MapUnlocks::SetUnLockSceneId(uint32_t scene) {
    // kNone has to be kept out: its section, 0xFFFF, is no base section, so it would overwrite the
    // activity's scene.
    if (scene != mapId::kNone) (isBaseScene(scene) ? m_unlockedScene : m_unlockedActivityScene) = scene;
}

bool MapUnlocks::IsCurUnLockStageId(uint32_t stage) const {
    return stage == GetStageId(m_unlockedScene) || stage == GetStageId(m_unlockedActivityScene);
}

bool MapUnlocks::IsCurUnLockSceneId(uint32_t scene) const {
    return scene != mapId::kNone && (scene == m_unlockedScene || scene == m_unlockedActivityScene);
}

bool MapUnlocks::IsUnLockSceneId(uint32_t scene) const {
    if (isBaseScene(scene)) return scene <= m_unlockedScene;
    if (m_unlockedActivityScene == mapId::kNone) return true;
    // With 0x200103 unlocked, 0x200102 is open, but nothing of stage 0x2002 is.
    return GetStageId(scene) == GetStageId(m_unlockedActivityScene) && scene <= m_unlockedActivityScene;
}

bool MapUnlocks::IsUnLockStageId(uint32_t stage) const {
    return !isBaseStage(stage) || stage <= GetStageId(m_unlockedScene);
}

bool MapUnlocks::IsUnLockSectionId(uint32_t section) const {
    return !IsBaseSectionId(section) || section <= GetSectionId(m_unlockedScene);
}
