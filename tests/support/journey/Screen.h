#pragma once

// What a player could see on the screen right now. Nothing here waits or fails; Journey builds on it.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/widget/Widget.h"

namespace screen {

/// The visible nodes of the running scene in drawing order, so that the last lies on top.
std::vector<engine::Node*> nodes();

/// How many of them lie outside every widget whose name begins with `prefix`: the hub's carousel, say, which turns by
/// itself and whose cards differ in their number of parts.
std::size_t countOutside(const std::string& prefix);

/// The topmost visible node of a class, or null.
template <class T>
T* find() {
    const auto all = nodes();
    for (auto node = all.rbegin(); node != all.rend(); ++node) {
        if (T* match = dynamic_cast<T*>(*node)) return match;
    }
    return nullptr;
}

/// The visible widgets of a name, in drawing order. "row/buy" means a "buy" somewhere inside a "row".
std::vector<engine::Widget*> widgets(const std::string& path);
/// The topmost of them, or null.
engine::Widget* widget(const std::string& path);

/// Every visible text, in drawing order.
std::vector<std::string> texts();
/// The topmost visible node whose text contains `part`, or null.
engine::Node* textNode(const std::string& part);

/// The visible widgets that take touches and the texts, for a failure's message.
std::string describe();

}  // namespace screen
