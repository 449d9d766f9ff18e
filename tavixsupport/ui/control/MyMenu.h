#pragma once

#include <vector>

#include "engine/control/Menu.h"

/// A menu that takes its turn among ordinary layers, where the engine's own comes before them.
class MyMenu : public engine::Menu {
public:
    static constexpr int kTouchPriority = 0;

    static MyMenu* create(const std::vector<engine::MenuItem*>& items = {}) { return engine::create<MyMenu>(items); }
    MyMenu() { setTouchPriority(kTouchPriority); }
};

/// A menu that comes after ordinary layers and controls.
class underMenu : public engine::Menu {
public:
    static constexpr int kTouchPriority = 2;

    static underMenu* create(const std::vector<engine::MenuItem*>& items = {}) {
        return engine::create<underMenu>(items);
    }
    underMenu() { setTouchPriority(kTouchPriority); }
};
