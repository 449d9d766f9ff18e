#pragma once

#include "engine/scene/Sprite.h"
#include "tavixsupport/ui/effect/cMagicEffect.h"

/// An element that plays one animation of a pack on a sprite in the target.
class cMagicEffectArrAni : public cMagicEffect {
public:
    using cMagicEffect::cMagicEffect;

    /// Appends the pack's archive when the pack is not on the device. False for a path that names no pack.
    static bool PrepareResource(const std::string& path, std::vector<std::string>& missing);
    /// Loads the pack of a resource path and gives its animation, or null.
    static engine::Animation* loadAnimation(const std::string& path);
    /// An empty sprite of the size of the animation's first frame.
    static engine::Sprite* createSprite(const engine::Animation& animation);

    bool Init() override;
    void Terminate() override;

private:
    bool Start() override;
    void CheckNodeAction() override;

    engine::Ref<engine::Sprite> m_sprite;
};
