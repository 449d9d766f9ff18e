/*
 * Converts timelines between JSON and typed entries, and turns an entry into an engine action or
 * an immediate change of a node. ReadTimeline fills the entries; action() and applyTo() then read
 * value1 and value2 by type and have to agree on their meaning. Move, Call and ShiftCenterTo are
 * left to the caller: they give null or false.
 */
#include "tavixsupport/ui/effect/stActionPara.h"

#include <algorithm>
#include <array>

#include "engine/scene/Colorable.h"
#include "tavixsupport/ui/action/KxMoveAcceleration.h"

using namespace engine::actions;

namespace {

/// Indexed by eActionType.
constexpr std::array<std::string_view, 9> kActionNames{"move", "scale",         "rotate", "alpha",         "moveto",
                                                       "call", "shiftcenterto", "color",  "AccelerationTo"};

eActionType typeNamed(const std::string& name) {
    const auto found = std::find(kActionNames.begin(), kActionNames.end(), name);
    // The index is the enum's value, so "alpha" at index 3 gives Alpha. Both lists must keep the
    // same order.
    return found == kActionNames.end() ? eActionType::Move : static_cast<eActionType>(found - kActionNames.begin());
}

int truncated(float value) {
    // Converting a float beyond int's range is undefined; both bounds fit a 32-bit int.
    return static_cast<int>(std::clamp(value, -2e9f, 2e9f));
}

uint8_t opacityOf(float fraction) {
    // A fraction of 0.5 gives 127.5, cut to 127.
    return static_cast<uint8_t>(truncated(fraction * 255));
}

engine::Color3 colorOf(float packed) {
    // 16711680 (0xFF0000) gives red 255, green 0, blue 0. A float holds every 24-bit whole number
    // exactly.
    const int rgb = truncated(packed);
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

}  // namespace

Interval stActionPara::action(const engine::Node& node) const {
    switch (type) {
        case eActionType::Scale: return scaleTo(duration(), value1, value2);
        // The values are target angles, so the present ones are subtracted: from 30 to 90 it turns
        // by 60. They are read when the action is built, not when it starts.
        case eActionType::Rotate: return rotateBy(duration(), value1 - node.rotationX(), value2 - node.rotationY());
        case eActionType::Alpha: return fadeTo(duration(), opacityOf(value2));
        // An offset, not a position: (10, 0) takes a node from (5, 5) to (15, 5).
        case eActionType::MoveTo: return moveBy(duration(), values());
        case eActionType::Color: return tintTo(duration(), colorOf(value2));
        case eActionType::AccelerationTo: return KxMoveAccelerationBy::create(duration(), values());
        default: return nullptr;
    }
}

bool stActionPara::applyTo(engine::Node& node) const {
    auto* colorable = dynamic_cast<engine::Colorable*>(&node);
    switch (type) {
        case eActionType::Scale: node.setScale(value1, value2); return true;
        case eActionType::Rotate: node.setRotation(value1, value2); return true;
        case eActionType::MoveTo:
        case eActionType::AccelerationTo: node.setPosition(node.position() + values()); return true;
        case eActionType::Alpha:
            // A node that is not Colorable stays as it is, but the entry still counts as handled.
            if (colorable) colorable->setOpacity(opacityOf(value2));
            return true;
        case eActionType::Color:
            if (colorable) colorable->setColor(colorOf(value2));
            return true;
        default: return false;
    }
}

Timeline ReadTimeline(Json entries) {
    Timeline timeline;
    for (const Json item : entries) {
        const stActionPara entry{
            typeNamed(item[0].text()),       item[1].real(), item[2].real(), item[3].real(), item[4].real(),
            {item[5].real(), item[6].real()}};
        // Compares magnitudes with the limit of 86400 seconds, so a begin of -90000 is dropped
        // just like 90000.
        if (item.isArray() && std::max(std::abs(entry.begin), std::abs(entry.end)) <= kMaxEffectSeconds)
            timeline.push_back(entry);
    }
    return timeline;
}

JsonDocument WriteTimeline(const Timeline& timeline) {
    JsonDocument entries = JsonDocument::array();
    for (const stActionPara& entry : timeline) {
        JsonDocument item = JsonDocument::array();
        item.append(kActionNames[static_cast<size_t>(entry.type)]);
        item.append(entry.begin).append(entry.end).append(entry.value1).append(entry.value2);
        if (entry.type == eActionType::ShiftCenterTo) item.append(entry.endCentre.x).append(entry.endCentre.y);
        entries.append(std::move(item));
    }
    return entries;
}

Interval Delayed(float seconds, const Interval& action) {
    // Passes on the null that action() gives for some types, instead of putting it into a
    // sequence.
    return action ? sequence({delay(seconds), action}) : nullptr;
}
