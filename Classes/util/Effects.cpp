/*
 * Starts effects by name through the magic effect manager. The public functions all come down to
 * the local `play`, which turns an empty name or a null node into handle 0, so callers need no
 * check of their own. The last function uses the table row of the first effect to chain two more.
 */
#include "Classes/util/Effects.h"

#include "common/text/StringUtils.h"
#include "engine/scene/Director.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tavixsupport/ui/effect/stMagicEffectProperty.h"

namespace {

unsigned play(const std::string& name, engine::Node* node, const EffectCallback& onCall, const EffectCallback& onEnd,
              void* userData) {
    if (name.empty() || !node) return 0;
    stMagicParam request(name, node);
    request.callCallback = onCall;
    request.endCallback = onEnd;
    request.userData = userData;
    return GetMagicEffectManager()->CreateMagic(request);
}

}  // namespace

unsigned g_PlayEffectAtRunNode(const std::string& name, engine::Node* node, const EffectCallback& onEnd,
                               void* userData) {
    return play(name, node, {}, onEnd, userData);
}

bool g_PlayEffectAtRunSence(const std::string& name, const EffectCallback& onEnd, void* userData) {
    return g_PlayEffectAtRunNode(name, engine::Director::instance().runningScene(), onEnd, userData) != 0;
}

unsigned g_PlayEffectWithActionAtRunNode(const std::string& name, engine::Node* node, const EffectCallback& onEnd,
                                         const EffectCallback& onAction, void* userData, bool actionAsEnd) {
    if (nsCommon::Is_string_null(name)) return 0;
    const unsigned handle = g_PlayEffectAtRunNode(name, node, onEnd, userData);
    const auto row = stMagicEffectProperty::find(name);
    // A row that names no follow-up ends here, so its screen effect is not played either.
    if (handle == 0 || !row || row->followUpEffect.empty()) return handle;

    if (actionAsEnd) {
        play(row->followUpEffect, node, {}, onAction, userData);
    } else {
        play(row->followUpEffect, node, onAction, {}, userData);
    }
    // The result is dropped: the caller gets a handle for the first effect only.
    g_PlayEffectAtRunSence(row->screenEffect);
    return handle;
}
