/*
 * Plays one frame animation on a sprite that the element creates and owns. Init loads the pack and
 * builds the sprite and the action, Start runs the action and hangs the sprite in the target, and
 * Terminate takes it out again. The static helpers also serve composed effects, whose layers may
 * be animations of the same packs.
 */
#include "tavixsupport/ui/effect/cMagicEffectArrAni.h"

#include "engine/render/Animation.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/ui/effect/EffectPaths.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"

namespace {

/// The engine has no decoder for the textures of the "_pvr" packs.
constexpr bool kSupportsPvrtc = false;

bool isOnDevice(const std::string& file) {
    return nsTavixsuport::g_GetResouceManager()->HaveResouce(file);
}

/// The plain pack where it is present, else the one that suits this device.
const std::string& packOf(const stAnimationPath& path) {
    return kSupportsPvrtc && !isOnDevice(path.xml) ? path.pvrXml : path.xml;
}

}  // namespace

bool cMagicEffectArrAni::PrepareResource(const std::string& path, std::vector<std::string>& missing) {
    const auto files = GetAllAniPath(path);
    if (!files) return false;
    const std::string& pack = packOf(*files);
    // The archive is named after the pack's folder: "a/fire/fire.xml" asks for "a/fire.zip".
    if (!isOnDevice(pack)) missing.push_back(pack.substr(0, pack.rfind('/')) + ".zip");
    return true;
}

engine::Animation* cMagicEffectArrAni::loadAnimation(const std::string& path) {
    const auto files = GetAllAniPath(path);
    cAnimationPackLoader* packs = cAnimationPackLoader::getInstance();
    if (!files || !packs || !packs->loadAnimations(packOf(*files))) return nullptr;
    return packs->getAnimation(packOf(*files), files->animation);
}

engine::Sprite* cMagicEffectArrAni::createSprite(const engine::Animation& animation) {
    engine::Sprite* sprite = engine::Sprite::create();
    // The size is set by hand because the sprite has no picture yet, and composed effects measure
    // their layers before the first frame shows.
    sprite->setContentSize(animation.frames().front()->originalSize());
    return sprite;
}

bool cMagicEffectArrAni::Init() {
    engine::Animation* animation = loadAnimation(m_row.resourcePath);
    if (!animation) return false;
    m_sprite = createSprite(*animation);
    m_action = engine::actions::animate(animation);
    return cMagicEffect::Init();
}

bool cMagicEffectArrAni::Start() {
    m_sprite->runAction(playback());
    addToTarget(m_sprite);
    return true;
}

// The normal end comes from the action built by playback(); a sprite without actions here was
// stopped by someone else.
void cMagicEffectArrAni::CheckNodeAction() {
    if (m_sprite->runningActionCount() == 0) ActionOver();
}

void cMagicEffectArrAni::Terminate() {
    // The local reference keeps the sprite alive until it has left its parent, and a second call
    // finds nothing to do.
    if (const auto sprite = std::exchange(m_sprite, {})) {
        sprite->stopAllActions();
        sprite->removeFromParent();
    }
    cMagicEffect::Terminate();
}
