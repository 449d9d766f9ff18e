/*
 * Runs a timeline directly on the target node instead of on a node of its own. Init reads the
 * entries and folds them into one action; Start saves the target's look, centres its anchor and
 * runs that action, tagged with the set's handle; Terminate stops it and puts the look back. The
 * order matters: the state has to be saved before the actions are built, since they use the saved
 * scale, and before the anchor is moved.
 */
#include "tavixsupport/ui/effect/cMagicEffectAction.h"

#include <algorithm>

#include "engine/scene/Colorable.h"
#include "tavixsupport/ui/effect/EffectPaths.h"

using namespace engine::actions;

bool cMagicEffectAction::PrepareResource(const std::string& path, std::vector<std::string>& missing) {
    const auto file = GetActionPath(path);
    if (file) ListIfMissing(file->json, missing);
    return file.has_value();
}

bool cMagicEffectAction::Init() {
    SaveNodeState();
    LoadActions();
    InitActions();
    return cMagicEffect::Init();
}

void cMagicEffectAction::InitActions() {
    // Calls come last, so that nothing moves the target again after one of them has removed the effect.
    Timeline entries = m_entries;
    std::stable_partition(entries.begin(), entries.end(), [](const stActionPara& entry) { return !entry.firesCall(); });

    List actions;
    for (const stActionPara& entry : entries)
        if (const Interval action = actionOf(entry)) actions.push_back(Delayed(entry.begin, action));
    // With no usable entry m_action stays null, and Start then reports that there is nothing to
    // play.
    if (!actions.empty()) m_action = spawn(std::move(actions));
}

Interval cMagicEffectAction::actionOf(const stActionPara& entry) {
    if (entry.firesCall()) return callAction();
    if (entry.duration() < 0) return nullptr;
    // Scale values are factors of the saved scale: 0.5 on a target whose scaleX is 2 ends at 1.
    if (entry.type == eActionType::Scale)
        return scaleTo(entry.duration(), entry.value1 * m_savedScale.x, entry.value2 * m_savedScale.y);
    if (entry.type == eActionType::Move) {
        const engine::Point position = entry.value2 == 1 ? request().pt2 : request().pt1;
        return moveTo(entry.duration(), GetNodeOffsetPointNoScale(&target(), position, enNodeAnchor::Centre));
    }
    return entry.action(target());
}

bool cMagicEffectAction::Start() {
    if (!m_action) return false;
    // Saved again because the target may have changed since Init; this copy is the one that
    // Terminate restores.
    SaveNodeState();
    SetAnchor();
    m_playback = tagged(static_cast<int>(GetEffectSet()->GetHandle()), playback());
    target().runAction(m_playback);
    return true;
}

/// Timelines scale and turn about the centre.
void cMagicEffectAction::SetAnchor() {
    if (m_savedAnchor.x != 0 && m_savedAnchor.y != 0) return;
    target().setPosition(GetNodeOffsetPoint(&target(), target().position(), enNodeAnchor::Centre));
    target().setAnchor({0.5, 0.5});
}

void cMagicEffectAction::CheckNodeAction() {
    if (target().runningActionCount() == 0) ActionOver();
}

void cMagicEffectAction::SaveNodeState() {
    if (const auto* colorable = dynamic_cast<engine::Colorable*>(&target())) m_savedOpacity = colorable->opacity();
    m_savedAnchor = target().anchor();
    m_savedScale = {target().scaleX(), target().scaleY()};
}

void cMagicEffectAction::RestoreNodeState() {
    if (auto* colorable = dynamic_cast<engine::Colorable*>(&target())) colorable->setOpacity(m_savedOpacity);
    target().setPosition(request().pt1);
    target().setAnchor(m_savedAnchor);
    target().setScale(m_savedScale.x, m_savedScale.y);
    target().setRotation(0);
}

// Emptying m_playback first makes a second call skip the restore, and an element that never
// started leaves the target untouched. The stop precedes the restore, or the action could change
// the target again.
void cMagicEffectAction::Terminate() {
    if (const auto playback = std::exchange(m_playback, {})) {
        target().stopAction(playback);
        RestoreNodeState();
    }
    m_entries.clear();
    cMagicEffect::Terminate();
}

// Terminate clears m_entries, so outside Ready and Running this refuses, rather than write an
// empty timeline over the stored one.
bool cMagicEffectAction::SaveActions() const {
    const auto path = GetActionPath(m_row.resourcePath);
    const bool loaded = GetStatus() == eMagicStatus::Ready || GetStatus() == eMagicStatus::Running;
    return path && loaded && saveDescription(path->json, path->key, WriteTimeline(m_entries));
}
