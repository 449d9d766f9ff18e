#pragma once

#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/control/TouchClip.h"
#include "tavixsupport/ui/layout/UIInputManagerEx.h"

/// Hosts a layout under the kit's touch rules: a choice of swallowing, a clip node, the press hook, and no click
/// after a slide.
class UILayerEx : public engine::WidgetLayer {
public:
    using WidgetHook = bool (*)(const engine::Widget::Children& touched);

    static UILayerEx* create(bool swallow);
    UILayerEx();

    /// Installs the process-wide function that hears of every press on a widget.
    static bool setDealWedgetEventBeginFunc(WidgetHook hook);

    /// Ends the held touch now: a widget that is still pressed gets its click.
    virtual bool releaseTouch();
    /// True within `releaseTouch`, for listeners that must not act on a forced click.
    bool isReleaseTouche() const { return m_releasing; }
    /// Only touches inside this node's box count. It must be an ancestor by the time the layer enters the scene.
    virtual bool SetClipNode(engine::Node* node);
    bool SetSwallowsTouche(bool swallow);
    virtual bool DealWedgetEventBegin();
    UIInputManagerEx* getInputManagerEx() const { return static_cast<UIInputManagerEx*>(&input()); }

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    static inline WidgetHook m_pDealWedgetEventBeginFunc = nullptr;

    TouchClip m_clip;
    engine::Point m_touchBeganPoint;
    bool m_releasing = false;
};
