#pragma once

#include "engine/control/ControlButton.h"
#include "tavixsupport/ui/control/TouchClip.h"

/// The button of screens built in code: it may share its touches, can be clipped, and does not fire after a slide.
class KxControlButtonEx : public engine::ControlButton {
public:
    static KxControlButtonEx* create(engine::Node* title, engine::NineSlice* background, bool swallow);
    static KxControlButtonEx* create(engine::NineSlice* background, bool swallow);
    static KxControlButtonEx* create(bool swallow);

    /// Installs the process-wide function that hears of every press on such a button.
    static bool setDealNodeEventBeginFunc(PressHook hook);

    bool SetSwallowsTouche(bool swallow);
    /// Only touches inside this ancestor's box count. It is forgotten when the button leaves the scene.
    bool SetClipNode(engine::Node* node);
    bool IsParentRoot(const engine::Node* node) const { return node && isDescendantOf(node); }

    void registerForTouches() override;
    bool isTouchInside(engine::Touch* touch) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

private:
    static inline PressHook m_pDealNodeEventBeginFunc = nullptr;

    TouchClip m_clip;
    engine::Point m_touchBeganPoint;
    unsigned m_soundId = 0;
};
