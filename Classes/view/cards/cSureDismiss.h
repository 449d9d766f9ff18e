#pragma once

#include "tavixsupport/ui/layout/LayoutBinder.h"

/// Asks before cards are dismissed, and warns when a precious one is among them.
class cSureDismiss : public engine::WidgetLayer {
public:
    static cSureDismiss* create(const engine::Callback<>& onSure) { return engine::create<cSureDismiss>(onSure); }
    bool init(const engine::Callback<>& onSure);

    void SetInfos(int64_t value, bool precious);
    bool onTouchBegan(engine::Touch* touch) override;

private:
    void Sure();
    void Close() { removeFromParent(); }

    LayoutBinder m_layout;
    engine::Callback<> m_onSure;
};
