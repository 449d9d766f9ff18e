#pragma once

#include <string>

/// Numbered as on the wire.
enum class eGiftType { Prop, Gold, Card, None };

/// One thing to give to a friend.
struct strGiftData {
    /// What stands in `id` for gold.
    static constexpr int kGoldId = 24;

    eGiftType type = eGiftType::None;
    int id = 0;  ///< Of the prop, or of the owned card.
    int num = 0;
    int icon = 0;
    std::string name;

    bool isEmpty() const { return type == eGiftType::None; }
};
