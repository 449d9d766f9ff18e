/*
 * Takes one element of an effect from Ready through Running to Finished. The first round of
 * processing after initialisation starts it and, if that succeeds, its sound; later rounds check
 * on its action. Terminating stops the sound and lets go of the action. The rest helps to place
 * nodes on the target, wrap the action for playing and pass the callback on through the set that
 * owns the parameters.
 */
#include "tavixsupport/ui/effect/cMagicEffect.h"

#include "engine/core/Scheduler.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Node.h"
#include "tavixsupport/ui/effect/EffectPaths.h"

using namespace engine::actions;

namespace {

constexpr int kBehindTargetZ = -10;
constexpr int kAboveTargetZ = 10;

}  // namespace

bool cMagicEffect::Init() {
    m_status = eMagicStatus::Ready;
    return true;
}

eMagicStatus cMagicEffect::Process(unsigned) {
    if (m_status == eMagicStatus::Running) {
        CheckNodeAction();
    } else if (m_status == eMagicStatus::Ready) {
        // An element that fails to start is finished at once and makes no sound.
        m_status = Start() ? eMagicStatus::Running : eMagicStatus::Finished;
        if (m_status == eMagicStatus::Running) startSound();
    }
    return m_status;
}

void cMagicEffect::Terminate() {
    StopMusic();
    m_action.reset();  // its calls hold this element
    m_status = eMagicStatus::Finished;
}

Json cMagicEffect::description() const {
    const auto path = GetActionPath(m_row.resourcePath);
    return path ? m_manager.GetJson(path->json)[path->key] : Json();
}

bool cMagicEffect::saveDescription(const std::string& file, const std::string& key, JsonDocument entry) {
    if (!engine::staysBelowRoot(file) || engine::refusesControlCharacters(file, "The effect's description"))
        return false;
    const auto& files = engine::FileSystem::instance();
    const bool exists = files.exists(file);
    JsonDocument document = exists ? JsonDocument::load(file) : JsonDocument::object();
    // A file that holds something other than an object is left as it is. Otherwise the other keys
    // survive, and only this entry is set.
    if (!document.root().isObject()) return false;
    document.set(key, std::move(entry));
    // An existing file is written back where it was found, a new one below the writable root.
    return engine::saveFile(exists ? files.fullPath(file) : files.writableRoot() + file, document.printFormatted());
}

void cMagicEffect::addToTarget(engine::Node* node) const {
    // The spot is in the target's own coordinates, so its box starts at zero and its scale is left
    // out. On a 200 by 100 target, Centre gives (100, 50); a 40 by 20 node held by its
    // BottomCentre then gets its centre at (100, 60).
    const engine::Point spot = GetNodeOffsetPointNoScale(&target(), {}, enNodeAnchor::BottomLeft, m_row.targetAnchor);
    node->setPosition(GetNodeOffsetPointNoScale(node, spot, m_row.elementAnchor, enNodeAnchor::Centre));
    target().addChild(node, m_row.behindTarget ? kBehindTargetZ : kAboveTargetZ);
}

engine::Ref<engine::Action> cMagicEffect::playback() {
    // A loop has no end to report, so it never reaches the call that says the action is over.
    if (m_row.loops) return speed(repeatForever(m_action), request().speed);
    return speed(sequence({m_action, call({this, &cMagicEffect::ActionOver})}), request().speed);
}

Interval cMagicEffect::callAction() {
    return request().callCallback ? call({this, &cMagicEffect::fireCall}) : nullptr;
}

void cMagicEffect::fireCall() {
    // An earlier call in the same frame may have removed the effect, and this one may too.
    const engine::Ref<iMagicEffectSet> set = m_set;
    if (!set || set->GetStatus() == eMagicStatus::Finished) return;
    stMagicParam* param = set->GetMagicEffectPara();
    param->callCallback(param->node, param);
}

void cMagicEffect::startSound() {
    if (m_row.sound.empty()) return;
    if (m_row.soundDelayMs <= 0) return PlayMusic();
    engine::Scheduler::instance().scheduleOnce({this, &cMagicEffect::PlayMusic},
                                               static_cast<float>(m_row.soundDelayMs) / 1000);
}

void cMagicEffect::PlayMusic() {
    if (const auto& play = GetMagicEffectSound().play) m_soundId = play(GetMusicFilePath(m_row.sound));
}

void cMagicEffect::StopMusic() {
    // Also cancels a sound still waiting for its delay, which would otherwise start after the
    // stop.
    engine::Scheduler::instance().unscheduleAll(this);
    const auto& stop = GetMagicEffectSound().stop;
    if (m_soundId != 0 && stop) stop(m_soundId);
    // Zero stands for no sound, so a second call stops nothing.
    m_soundId = 0;
}
