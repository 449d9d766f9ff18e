#pragma once

#include <optional>

#include "tavixsupport/ui/layout/LayoutBinder.h"

/// A modal question with a layout of its own, a button to go on and one to cancel.
class ConfirmDialog : public engine::WidgetLayer {
public:
    using OnSure = engine::Callback<>;

    bool onTouchBegan(engine::Touch* touch) override;

protected:
    bool load(const char* file, const char* sureButton, const char* cancelButton, const OnSure& onSure,
              std::optional<int> tag = {});

    LayoutBinder m_layout;

private:
    void Sure();
    void Close() { removeFromParent(); }

    OnSure m_onSure;
};
