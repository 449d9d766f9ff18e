#pragma once

// Where the cards stand in "RefiningPanel.json", which the refining screen and its effect each load.

#include <algorithm>
#include <string>

#include "Classes/view/growth/SlotRing.h"
#include "common/text/StringFormat.h"

constexpr stEllipsePara GetEllipsePara() {
    return {{177, 91}, 225, 101};
}

namespace refiningStage {

inline constexpr char kFile[] = "RefiningPanel.json";
inline constexpr CardSlot::Look kMainCard{.position = {92, 132}, .zOrder = 15};
/// The effect draws the main card above the slots that stand behind it.
inline constexpr CardSlot::Look kEffectMainCard{.position = {92, 132}, .zOrder = 17};

/// Each assist joins the ring far from those before it.
inline constexpr int kSteps[] = {0, 4, 2, 6, 1, 5, 7, 3};
inline constexpr SlotRing::Shape kRing{.ellipse = GetEllipsePara(),
                                       .steps = kSteps,
                                       .namePattern = "AssistPanel%d",
                                       .firstNumber = 1,
                                       .picture = {.position = {43, 90}, .zOrder = 2, .scale = 0.7f}};

}  // namespace refiningStage

/// The name of the assist slot that starts at `index` × 45 degrees round the ring, or "" for no slot.
inline std::string GetRefiningChildName(int index) {
    const auto* step = std::ranges::find(refiningStage::kSteps, index);
    if (step == std::ranges::end(refiningStage::kSteps)) return {};
    const auto slot = static_cast<int>(step - std::ranges::begin(refiningStage::kSteps));
    return nsCommon::StringFormat(refiningStage::kRing.namePattern, refiningStage::kRing.firstNumber + slot);
}
