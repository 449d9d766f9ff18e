#pragma once

// A scene id is section << 16 | stage << 8 | scene, a byte each. Without its last byte it is the stage's id.

#include <cstdint>

namespace mapId {

inline constexpr uint32_t kNone = 0xFFFFFFFF;
inline constexpr uint32_t kTutorialStage = 0x101;
/// Once this scene is unlocked, the player can take part in activities.
inline constexpr uint32_t kActivityRequestScene = 0x20101;
inline constexpr uint32_t kFirstActivitySection = 32;

}  // namespace mapId

/// The arithmetic of map ids.
struct MapIds {
    /// The scene's number within its stage.
    static constexpr uint32_t GetChildSceneId(uint32_t scene) { return scene & 0xFF; }
    static constexpr uint32_t GetStageId(uint32_t scene) { return scene >> 8; }
    static constexpr uint32_t GetSectionId(uint32_t scene) { return scene >> 16; }
    static constexpr uint32_t GetSectionIdByStageId(uint32_t stage) { return stage >> 8; }
    static constexpr bool IsBaseSectionId(uint32_t section) { return section < mapId::kFirstActivitySection; }
    static constexpr bool IsFreshmenStage(uint32_t stage) { return stage == mapId::kTutorialStage; }
    static constexpr bool IsRequstActiveScene(uint32_t scene) { return scene == mapId::kActivityRequestScene; }

    static constexpr bool isTutorialScene(uint32_t scene) { return IsFreshmenStage(GetStageId(scene)); }
    static constexpr bool isBaseScene(uint32_t scene) { return IsBaseSectionId(GetSectionId(scene)); }
    static constexpr bool isBaseStage(uint32_t stage) { return IsBaseSectionId(GetSectionIdByStageId(stage)); }
};
