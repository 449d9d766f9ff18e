#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {
class Node;
}

/// A node of the design size with an unseen text in its middle, for effects to bring in.
struct TextStage {
    engine::Node* holder;
    engine::Node* label;
};

TextStage g_MakeTextStage(const std::string& text, float fontSize, engine::Color3 color);
