#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// A request to play one effect.
struct stMagicParam {
    /// Given the request's node and the manager's copy of the request. Its target is kept alive until it has fired.
    using Callback = engine::Callback<engine::Node*, void*>;

    stMagicParam() = default;
    stMagicParam(std::string name, engine::Node* node, engine::Point pt1 = {}, engine::Point pt2 = {})
        : pt1(pt1), pt2(pt2), node(node), name(std::move(name)) {}

    /// The request behind a callback's second argument.
    static stMagicParam& from(void* data) { return *static_cast<stMagicParam*>(data); }

    /// A copy that keeps the callbacks' targets alive.
    stMagicParam retaining() const {
        stMagicParam copy = *this;
        copy.callCallback = callCallback.retaining();
        copy.endCallback = endCallback.retaining();
        return copy;
    }

    /// Where the node stands, in its parent's space; an action list leaves it there.
    engine::Point pt1;
    /// Where the node is headed, such as the position of the unit that it hits.
    engine::Point pt2;
    engine::Node* node = nullptr;
    /// The key of a row of the effect table.
    std::string name;
    float speed = 1;
    /// Fired by each "call" entry of the effect's timelines.
    Callback callCallback;
    /// Fired once when the effect has finished by itself, and not when it is removed.
    Callback endCallback;
    void* userData = nullptr;
};
