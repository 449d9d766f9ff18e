#pragma once

#include <optional>
#include <string>

#include "tavixsupport/ui/effect/NodeAnchor.h"

/// The number of the property table "magiceffect".
constexpr int kMagicEffectTable = 0;

enum class eMagicEffectType : uint16_t { FrameAnimation, ActionList, Composed };

/// One row of the effect table. A name that the row leaves open (empty or "0") is empty here.
struct stMagicEffectProperty {
    static std::optional<stMagicEffectProperty> find(const std::string& name);

    std::string name;
    /// For the caller to play on the same node.
    std::string followUpEffect;
    /// For the caller to play on the running scene.
    std::string screenEffect;
    /// Below "content/effect/"; see EffectPaths.h.
    std::string resourcePath;
    bool loops = false;
    bool behindTarget = false;
    eMagicEffectType type = eMagicEffectType::FrameAnimation;
    /// The effect's `elementAnchor` is put on the target's `targetAnchor`.
    enNodeAnchor targetAnchor = enNodeAnchor::Centre;
    enNodeAnchor elementAnchor = enNodeAnchor::Centre;
    std::string sound;
    int soundDelayMs = 0;
    /// The row that plays together with this one.
    std::string chainedEffect;
};
