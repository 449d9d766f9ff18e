#pragma once

#include <vector>

#include "common/json/Json.h"
#include "engine/action/Actions.h"

/// The longest that anything in a description or a pack may last; more is taken for damage.
constexpr float kMaxEffectSeconds = 24 * 60 * 60;

enum class eActionType { Move, Scale, Rotate, Alpha, MoveTo, Call, ShiftCenterTo, Color, AccelerationTo };

/// One entry of a timeline, written as [name, begin, end, value1, value2].
struct stActionPara {
    float duration() const { return end - begin; }
    engine::Point values() const { return {value1, value2}; }
    /// A "call" fires at `begin`, and only when its `end` is 0.
    bool firesCall() const { return type == eActionType::Call && end > -1 && end < 1; }

    /// The change over the entry's duration, for the types that mean the same in every timeline; else null.
    engine::actions::Interval action(const engine::Node& node) const;
    /// Makes the change at once. False for a type that has no such form.
    bool applyTo(engine::Node& node) const;

    eActionType type = eActionType::Move;
    /// Seconds from the element's start.
    float begin = 0;
    float end = 0;
    float value1 = 0;
    float value2 = 0;
    /// Two further numbers, which only "shiftcenterto" has.
    engine::Point endCentre;
};

using Timeline = std::vector<stActionPara>;

/// An unknown name reads as "move", and missing numbers as 0. Entries with absurd times are left out.
Timeline ReadTimeline(Json entries);
JsonDocument WriteTimeline(const Timeline& timeline);

/// `action` after a wait; null for a null action.
engine::actions::Interval Delayed(float seconds, const engine::actions::Interval& action);
