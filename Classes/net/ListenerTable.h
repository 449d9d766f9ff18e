#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

/// Listeners by message id, called in the order they registered. They may leave, or die, during a hand-out.
template <class Id, class Message>
class ListenerTable {
public:
    using Listener = engine::Callback<const Message&>;

    /// A listener that is registered already is not added again.
    void add(Id id, const Listener& listener) {
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.listener; });
        if (!contains({id, listener})) m_entries.push_back({id, listener});
    }

    void remove(Id id, const Listener& listener) {
        removeIf([&](const Entry& entry) { return entry == Entry{id, listener}; });
    }

    void removeTarget(engine::TargetId target) {
        removeIf([&](const Entry& entry) { return entry.listener.targetId() == target; });
    }

    void handOut(Id id, const Message& message) const {
        for (const Entry& entry : std::vector(m_entries)) {
            if (entry.id == id && contains(entry)) entry.listener(message);
        }
    }

private:
    struct Entry {
        Id id;
        Listener listener;

        bool operator==(const Entry&) const = default;
    };

    bool contains(const Entry& entry) const { return std::ranges::find(m_entries, entry) != m_entries.end(); }

    template <class Predicate>
    void removeIf(Predicate predicate) {
        // An entry may hold the last reference to its target, whose destructor comes back here.
        const std::vector keepAlive = m_entries;
        std::erase_if(m_entries, predicate);
    }

    std::vector<Entry> m_entries;
};
