#pragma once

#include <functional>
#include <optional>

#include "desktop/host/PaintedOverlay.h"

namespace desktop {

/// Asks, as a phone does, whether the player means to leave the game when the game wants to end: the back key is
/// pressed so often to go back that it must not end a battle by itself. While it is open it takes all input.
class LeaveBox : public PaintedOverlay {
public:
    enum class Button { Leave, Stay };

    /// `onLeave` is called when the player chooses to leave.
    explicit LeaveBox(std::function<void()> onLeave);

    void open();
    bool isOpen() const { return m_open; }
    /// The middle of a button, in the game's points.
    engine::Point buttonPosition(Button button) const;

    engine::Image paint(float scale = 1) const override;
    bool onPress(engine::Point point) override;
    void onDrag(engine::TouchPhase phase, engine::Point point) override;
    /// Going back from the question is staying.
    bool onBackKey() override;

private:
    bool isShown() const override { return m_open; }
    void close();
    std::optional<Button> buttonAt(engine::Point point) const;

    std::function<void()> m_onLeave;
    bool m_open = false;
    std::optional<Button> m_pressed;
};

}  // namespace desktop
