/*
 * Picks the effects for casts and hits and starts queued entries group by group. In an entry made
 * by `addMagic` only the main effect carries the caller's callbacks, so the caller hears once per
 * entry. The queue does not advance by itself: the caller has to call `runNext` again.
 */
#include "Classes/view/battle/SkillMagic.h"

#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tavixsupport/ui/effect/stMagicEffectProperty.h"

namespace {

constexpr char kPlainAttack[] = "putonggongji";
constexpr char kDefaultCast[] = "buffdazhao";
constexpr char kPlainHitFlash[] = "shoujixiaoguo";
constexpr char kPlainHit[] = "putongshouji";

std::string followUpOf(const std::string& effect, const std::string& fallback = {}) {
    const auto row = stMagicEffectProperty::find(effect);
    return row && !row->followUpEffect.empty() ? row->followUpEffect : fallback;
}

MagicObject entryOf(const stMagicParam& request, const std::string& lead, const std::string& main, PlayMode mode) {
    MagicObject entry{mode, {}, request, request.node};
    entry.main.name = main;
    // Built from the node and points alone, so the request's callbacks are not called twice.
    if (!lead.empty()) entry.lead = stMagicParam(lead, request.node, request.pt1, request.pt2);
    return entry;
}

}  // namespace

void SkillMagic::addMagic(const stMagicParam& request, ActionType action, EffectType effect, PlayMode mode) {
    const bool isSkill = effect == EffectType::Skill;
    // Skill effects that cannot be prepared fall back to the constants above. The main effect thus
    // keeps a name, which matters because its callback keeps the queue going.
    const bool isReady = isSkill && GetMagicEffectManager()->PrepareResource(request.name);
    if (action == ActionType::Cast) {
        const std::string lead = isReady ? request.name : "";
        append(entryOf(request, lead, isSkill ? followUpOf(lead, kDefaultCast) : kPlainAttack, mode));
    } else {
        const std::string lead = isReady ? request.name : kPlainHitFlash;
        append(entryOf(request, lead, isSkill ? followUpOf(lead, kPlainHit) : kPlainHit, mode));
    }
}

MagicObject SkillMagic::getMagic(const stMagicParam& request, PlayMode mode) {
    const std::string followUp = followUpOf(request.name);
    // Without a follow-up the request itself becomes the lead and keeps its callbacks.
    if (followUp.empty()) return {mode, request, {}, request.node};
    return entryOf(request, request.name, followUp, mode);
}

MagicHandler SkillMagic::runMagic(const MagicObject& entry) {
    iMagicEffectManager& effects = *GetMagicEffectManager();
    if (entry.main.node) entry.main.node->setZOrder(kActingZOrder);
    const MagicHandler handler{effects.CreateMagic(entry.lead), effects.CreateMagic(entry.main)};
    if (const auto row = stMagicEffectProperty::find(entry.lead.name); row && !row->screenEffect.empty()) {
        effects.CreateMagic(row->screenEffect);
    }
    return handler;
}

MagicHandler SkillMagic::play(const std::string& name, engine::Node* node, const stMagicParam::Callback& onEnd) {
    // Without a node nothing starts and `onEnd` is not called.
    if (!node) return {};
    stMagicParam request(name, node, node->position());
    request.endCallback = onEnd;
    return runMagic(getMagic(request));
}

void SkillMagic::stopMagic(MagicHandler& handler) {
    if (handler.lead == 0) return;
    GetMagicEffectManager()->RemoveMagic(handler.lead);
    GetMagicEffectManager()->RemoveMagic(handler.main);
    handler = {};
}

void SkillMagic::runNext() {
    while (!m_queue.empty()) {
        const MagicObject entry = std::move(m_queue.front());
        m_queue.pop_front();
        runMagic(entry);
        // The first entry starts whatever its mode. A cast, a waiting hit and two joined hits take
        // two calls: one for the cast, one for all three hits.
        if (!m_queue.empty() && m_queue.front().mode != PlayMode::Together) return;
    }
}
