#pragma once

#include "tavixsupport/ui/layout/LayoutBinder.h"

struct stClientConfig;

/// The settings: switches for music, sound effects and push messages, and the way to log out.
class cSettingNode : public engine::Node {
public:
    static cSettingNode* Create() { return engine::create<cSettingNode>(); }
    bool init();
    void UpdateView();

private:
    void OnSetPushMessage();
    void OnSetBackground();
    void OnSetEffect();
    void OnLogOut();
    void Close() { removeFromParent(); }

    void toggle(bool stClientConfig::*flag);

    LayoutBinder m_panel;
};
