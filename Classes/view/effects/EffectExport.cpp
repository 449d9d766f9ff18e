/*
 * Resolves a composed effect into the animations of its layers, loads their packs and saves each
 * usable frame as a picture. Names are checked before they become part of a path, and a frame that
 * cannot be used is skipped without ending the export.
 */
#include "Classes/view/effects/EffectExport.h"

#include "common/text/StringUtils.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/file/cFileSupport.h"
#include "tavixsupport/ui/builder/NodeTools.h"
#include "tavixsupport/ui/effect/EffectPaths.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tavixsupport/ui/effect/stMagicEffectProperty.h"

using nsCommon::StringFormat;

namespace {

// Follows each layer's "Image" through two lookups and leaves out a layer when either finds
// nothing. The result is empty for an effect that is not composed. Layers that share an animation
// are listed again, and their files are then written again.
std::vector<stAnimationPath> layerAnimations(const stMagicEffectProperty& effect) {
    std::vector<stAnimationPath> animations;
    const auto description = GetActionPath(effect.resourcePath);
    if (effect.type != eMagicEffectType::Composed || !description) return animations;
    for (const Json layer : GetMagicEffectManager()->GetJson(description->json)[description->key]) {
        const auto repeated = GetRepeatedAnimation(layer["Image"].text());
        if (const auto path = repeated ? GetAllAniPath(repeated->path) : std::nullopt) animations.push_back(*path);
    }
    return animations;
}

/// The names come from files that may have been downloaded: one that would lead out of the folder is skipped.
void exportFrames(const std::string& animation, const std::vector<AnimateElement>& records) {
    if (records.empty() || !engine::staysBelowRoot(animation) ||
        engine::refusesControlCharacters(animation, "The exported animation"))
        return;
    const auto* files = nsTavixsuport::cFileSupport::GetInstance();
    files->CreateTreeDir(StringFormat("%seffect_src/%s/", files->GetWritePath(), animation));

    for (const AnimateElement& record : records) {
        for (const std::string& frame : record.spriteFrames) {
            // The frame's name is checked before it is used, as it becomes the last part of the
            // saved path.
            const bool storable =
                engine::staysBelowRoot(frame) && !engine::refusesControlCharacters(frame, "The exported frame");
            auto* sprite = storable ? engine::Sprite::createWithFrameName(frame) : nullptr;
            if (!sprite) continue;
            // A corner anchor keeps the whole frame at coordinates from 0 up; a centred one would
            // put half of it left of and below the origin.
            sprite->setAnchor({0, 0});
            nsGlobalGuiFunc::GGF_SaveNodeToFile(sprite, StringFormat("effect_src/%s/%s", animation, frame));
        }
    }
}

}  // namespace

void g_ExportEffectFrames(const std::string& effectName) {
    const auto effect = stMagicEffectProperty::find(effectName);
    if (!effect || !GetMagicEffectManager()->PrepareResource(effectName)) return;

    const std::vector<stAnimationPath> animations = layerAnimations(*effect);
    if (animations.empty()) return;
    const auto* files = nsTavixsuport::cFileSupport::GetInstance();
    files->CreateTreeDir(StringFormat("%seffect_src/", files->GetWritePath()));

    cAnimationPackLoader& packs = *cAnimationPackLoader::getInstance();
    for (const stAnimationPath& path : animations) {
        // Returning here leaves the frames of earlier packs on disk, whereas a loaded pack without
        // records only skips its own animation.
        if (!packs.loadAnimations(path.xml)) return;
        if (const auto* records = packs.GetAnimateelement(path.xml)) exportFrames(path.animation, *records);
    }
}
