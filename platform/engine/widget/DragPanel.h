#pragma once

#include "engine/widget/ScrollPanel.h"

namespace engine {

/// A scroll panel whose content follows the finger in both directions.
class DragPanel : public ScrollPanel {
public:
    DragPanel() { setDirection(Direction::Both); }
    const char* description() const override { return "DragPanel"; }
};

}  // namespace engine
