#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// Owns and steps the running actions. Those of a node outside the running scene wait, but count as running.
///
/// Nodes are not owned, but stay alive while their actions are stepped. An action that stops itself from a callback
/// still finishes its step, and one started from a callback gets its first step in the next frame.
class ActionManager {
public:
    static ActionManager& instance();

    /// Starts `action` on `target` and returns it. A null action is ignored.
    Action* run(Ref<Action> action, Node* target);
    void stop(const Action* action);
    /// Stops the first action of `target` with this tag.
    void stopByTag(const Node* target, int tag);
    void stopAll(const Node* target);
    /// Stops the actions of every node.
    void clear();

    Action* findByTag(const Node* target, int tag) const;
    std::size_t runningCount(const Node* target) const;

    /// Called by the director once a frame.
    void update(float dt);

private:
    struct Slot {
        Ref<Action> action;  // null once stopped
        unsigned startFrame;
    };
    struct Entry {
        const Node* key;
        Weak<Object> node;
        std::vector<Slot> slots;
    };

    Entry* find(const Node* target) const;
    Slot* findSlot(const Action* action) const;
    void stepActions(Entry& entry, float dt);
    void stop(Slot& slot);
    void stopAll(Entry& entry);
    void sweep();

    std::list<Entry> m_entries;  // a list, as callbacks add to it while it is walked
    std::unordered_map<const Node*, Entry*> m_entryByNode;
    const Action* m_stepping = nullptr;
    unsigned m_frame = 0;
};

}  // namespace engine
