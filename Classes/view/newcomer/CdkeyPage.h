#pragma once

#include "tavixsupport/ui/layout/LayoutBinder.h"

class Reply;

/// Lets the player redeem a gift code and shows the server's answer.
class CdkeyPage : public engine::WidgetLayer {
public:
    static CdkeyPage* create() { return engine::create<CdkeyPage>(); }
    bool init();

private:
    void sendCallback();
    void closeCallback() { removeFromParent(); }
    void onRequestCompleted(const Reply& reply);

    LayoutBinder m_layout;
};
