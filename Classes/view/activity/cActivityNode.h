#pragma once

#include <optional>

#include "engine/scene/Node.h"

/// The places in which `cActivityViewManager` keeps the pages that logic objects refresh.
enum class eActivitySlot { InfoBar, Rank, ScoreReward, Data, LevelGiftBag, OpenGiftBag, NiceActivity, Arena, Count };

/// Base of the pages that are redrawn from a logic object's records when those change.
class cActivityNode : public engine::Node {
public:
    cActivityNode() = default;
    /// Such a page holds the slot for as long as it is on the screen.
    explicit cActivityNode(eActivitySlot slot) : m_slot(slot) {}

    virtual bool UpdateView() { return true; }
    void Close() { removeFromParent(); }

    void onEnter() override;
    void onExit() override;

private:
    std::optional<eActivitySlot> m_slot;
};
