/*
 * Keeps running actions in slots, grouped in an entry for their node, and steps them on update.
 * Stopping only empties a slot; sweep drops empty slots and entries once the pass over them has
 * ended, so callbacks may run or stop actions without shifting the indexes in use. The map points
 * straight into m_entries, so an entry must keep its address until sweep erases it.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::instance() {
    return immortal<ActionManager>();
}

Action* ActionManager::run(Ref<Action> action, Node* target) {
    if (!action || !target) return nullptr;
    // Takes a running action out of its old slot, which is found through its target, so this must
    // come before start binds it to the new one.
    stop(action.get());

    Entry* entry = find(target);
    // An entry left by a destroyed node at the same address counts as missing too, and the new one
    // replaces it in the map.
    if (!entry) {
        entry = &m_entries.emplace_back(Entry{target, target, {}});
        m_entryByNode[target] = entry;
    }
    // The frame number keeps an action run by a callback in frame 7 from being stepped before
    // frame 8, though the loop may still reach its slot.
    entry->slots.push_back({action, m_frame});
    action->start(target);
    return action.get();
}

void ActionManager::stop(const Action* action) {
    if (Slot* slot = findSlot(action)) stop(*slot);
}

void ActionManager::stopByTag(const Node* target, int tag) {
    stop(findByTag(target, tag));
}

void ActionManager::stopAll(const Node* target) {
    // Not `find`: a node that is being destroyed is already gone for its weak handles.
    if (const auto found = m_entryByNode.find(target); found != m_entryByNode.end()) stopAll(*found->second);
}

void ActionManager::clear() {
    for (Entry& entry : m_entries) stopAll(entry);
}

Action* ActionManager::findByTag(const Node* target, int tag) const {
    const Entry* entry = find(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->tag() == tag) return slot.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::runningCount(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(
        std::count_if(entry->slots.begin(), entry->slots.end(), [](const Slot& slot) { return slot.action.get(); }));
}

void ActionManager::update(float dt) {
    ++m_frame;
    for (Entry& entry : m_entries) stepActions(entry, dt);
    sweep();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    const auto found = m_entryByNode.find(target);
    return found != m_entryByNode.end() && found->second->node.get() ? found->second : nullptr;
}

ActionManager::Slot* ActionManager::findSlot(const Action* action) const {
    Entry* entry = action ? find(action->target()) : nullptr;
    if (!entry) return nullptr;
    for (Slot& slot : entry->slots) {
        if (slot.action.get() == action) return &slot;
    }
    return nullptr;
}

void ActionManager::stepActions(Entry& entry, float dt) {
    const Ref<Object> keptAlive(entry.node.get());
    if (!keptAlive) return stopAll(entry);

    // By index, as a callback may start further actions.
    for (std::size_t i = 0; i < entry.slots.size() && entry.key->isRunning(); ++i) {
        const Ref<Action> action = entry.slots[i].action;
        if (!action || entry.slots[i].startFrame == m_frame) continue;

        m_stepping = action.get();
        action->step(dt);
        m_stepping = nullptr;
        if (!entry.slots[i].action) {
            // A callback may have run the same action again: it then has a new slot, and stopping
            // it here would end that new run.
            if (!findSlot(action)) action->stop();  // put off until now, as it was in mid-step
        } else if (action->isDone()) {
            stop(entry.slots[i]);
        }
    }
}

void ActionManager::stop(Slot& slot) {
    // Emptied before the action's own stop is called, so a call that comes back here finds nothing
    // to stop twice; the local reference keeps the action alive meanwhile.
    const Ref<Action> action = std::exchange(slot.action, {});
    if (action && action.get() != m_stepping) action->stop();
}

void ActionManager::stopAll(Entry& entry) {
    // Letting go of a call may destroy the node, and with it come back here.
    for (std::size_t i = 0; i < entry.slots.size(); ++i) stop(entry.slots[i]);
}

void ActionManager::sweep() {
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        std::erase_if(entry->slots, [](const Slot& slot) { return !slot.action; });
        if (!entry->slots.empty()) {
            ++entry;
            continue;
        }
        // A newer node may have the same address.
        const auto found = m_entryByNode.find(entry->key);
        if (found != m_entryByNode.end() && found->second == &*entry) m_entryByNode.erase(found);
        entry = m_entries.erase(entry);
    }
}

}  // namespace engine
