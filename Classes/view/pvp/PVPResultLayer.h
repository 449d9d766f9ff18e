#pragma once

#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// Shows how a round of a meeting went, and leads to the next round or ends the meeting.
class PVPResultLayer : public engine::WidgetLayer {
public:
    static PVPResultLayer* create() { return engine::create<PVPResultLayer>(); }
    bool init();

private:
    void showRival();
    void onAddFriend();
    void onNextRound();
    void requestNextRound();
    void onLater();
    void onFinish();

    LayoutBinder m_layout;
};
