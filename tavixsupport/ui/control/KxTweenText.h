#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"

namespace engine {
class Node;
}

/// The toast: a line of text that floats up from the middle of the screen and is gone after 2.5 seconds.
class KxTweenText {
public:
    static constexpr int kZOrder = 10000;

    KxTweenText() = delete;

    /// Sets the look of all later toasts. An empty name means no background.
    static bool IniTextFormat(const char* backgroundImage, engine::Color3 color);

    /// Calls `onGone` at the toast's end. Does nothing for a null text, or without a running scene.
    static void show(const char* text, const engine::Callback<>& onGone = {});
    static void show(const std::string& text, const engine::Callback<>& onGone = {}) { show(text.c_str(), onGone); }

    /// Empties a toast.
    static void destroy(engine::Node* node);

private:
    static inline std::string m_strBGImage;
    static inline engine::Color3 m_colText;
};
