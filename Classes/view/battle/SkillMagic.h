#pragma once

#include "common/Singleton.h"
#include "engine/scene/Node.h"
#include "tavixsupport/ui/effect/stMagicParam.h"

#include <deque>

enum class ActionType { Cast = 1, Hit = 2 };
enum class EffectType { Plain = 1, Skill = 2 };
/// Whether an entry waits until the queue is continued, or starts with the one before it.
enum class PlayMode { Wait = 1, Together = 2 };

/// Up to two effects that start together on one node. A request without a name plays nothing.
struct MagicObject {
    PlayMode mode = PlayMode::Wait;
    stMagicParam lead;
    stMagicParam main;
    /// Keeps the requests' node alive while the entry waits.
    engine::Ref<engine::Node> node;
};

/// The handles of an entry's effects; 0 for one that did not start.
struct MagicHandler {
    unsigned lead = 0;
    unsigned main = 0;
};

/// Chooses the effects of a battle's casts and hits, and starts them in turn.
class SkillMagic : public Singleton<SkillMagic> {
public:
    /// A card is raised to this while an effect moves it.
    static constexpr int kActingZOrder = 32;

    /// Queues a cast or a hit. Of its two effects only the second, which moves the card, calls back.
    void addMagic(const stMagicParam& request, ActionType action, EffectType effect, PlayMode mode);
    /// An entry for the request's effect and its follow-up, to be given to `append` or `runMagic`.
    static MagicObject getMagic(const stMagicParam& request, PlayMode mode = PlayMode::Wait);
    void append(MagicObject entry) { m_queue.push_back(std::move(entry)); }

    static MagicHandler runMagic(const MagicObject& entry);
    /// Starts an effect and its follow-up at once, and leaves the node where it is.
    static MagicHandler play(const std::string& name, engine::Node* node, const stMagicParam::Callback& onEnd = {});
    static void stopMagic(MagicHandler& handler);

    /// Starts the first entry, and those that play together with it.
    void runNext();
    void removeAllMagic() { m_queue.clear(); }
    const std::deque<MagicObject>& queue() const { return m_queue; }

private:
    std::deque<MagicObject> m_queue;
};
