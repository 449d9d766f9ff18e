#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

/// Something on the screen that invites a touch.
struct Tappable {
    /// A widget's name, or else the kind of node.
    std::string name;
    engine::Rect area;
    /// Whether its middle lies under something else that takes touches.
    bool covered = false;
};

/// The widgets, menu items, controls, list rows and guide holes that are in the window, in drawing order.
std::vector<Tappable> targetsOnScreen();
