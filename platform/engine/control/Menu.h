#pragma once

#include <vector>

#include "engine/control/MenuItem.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer whose `MenuItem` children can be tapped. It swallows the touches that begin on one.
class Menu : public Layer {
public:
    /// Ahead of ordinary layers, behind modal boxes.
    static constexpr int kTouchPriority = -64;

    static Menu* create(const std::vector<MenuItem*>& items = {}) { return engine::create<Menu>(items); }
    Menu();
    /// Null items are left out.
    bool init(const std::vector<MenuItem*>& items = {});

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void setTouchEnabled(bool enabled) override;
    void onExit() override;

protected:
    /// The first visible and enabled item under the touch.
    MenuItem* itemForTouch(const Touch* touch) const;

    bool m_tracking = false;
    Weak<MenuItem> m_selectedItem;

private:
    void moveSelectionTo(MenuItem* item);

    bool m_enabled = true;
};

}  // namespace engine
