#pragma once

#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

struct stCard;

/// One card of the team strip in the map's HUD: its face, health and quality, and whether it has a substitute.
class cUIMapdeployment : public UIImageViewEx {
public:
    static cUIMapdeployment* create(const stCard& card) { return engine::create<cUIMapdeployment>(card); }
    bool init(const stCard& card);

    void setHasSlave(bool alive);
    void setHeroSign(bool isHero);
    void setQuality(int quality);
    /// The frame, whose size the card takes to be touched.
    engine::Widget* getTouchPanel() const { return m_layout.widget("icon_frame_Panel"); }

private:
    LayoutBinder m_layout;
};
