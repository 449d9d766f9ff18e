#pragma once

#include <optional>

#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The carousel of the three heroes, turned by its arrows or with a swipe.
class CreateRolePage : public engine::WidgetLayer {
public:
    static CreateRolePage* create() { return engine::create<CreateRolePage>(); }
    ~CreateRolePage() override;
    bool init();

    /// The role in the middle, or on its way there.
    int selectedRole() const { return m_selectedRole; }

private:
    void arrowLeftCallback() { turn(-1); }
    void arrowRightCallback() { turn(1); }
    void pushDownCallback(engine::Widget* panel);
    void moveCallback(engine::Widget* panel);
    void confirmBtnCallback();

    /// 1 brings the role on the right to the middle, -1 that on the left.
    void turn(int direction);
    void roleChange(int direction);
    /// The roles have arrived.
    void role0Callback();
    void role1Callback();
    void role2Callback();

    LayoutBinder m_layout;
    /// Where a touch went down that has not yet turned the carousel.
    std::optional<engine::Point> m_swipeStart;
    int m_selectedRole = 1;
    bool m_turning = false;
};
