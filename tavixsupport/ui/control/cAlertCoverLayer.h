#pragma once

#include "engine/scene/ColorLayer.h"

/// The dark sheet behind a modal alert. It swallows every touch, and hands those on the alert's box to its buttons.
class cAlertCoverLayer : public engine::ColorLayer {
public:
    static constexpr int kTag = static_cast<int>(0xCEAEA999);
    static constexpr int kBoxTag = 0xDAA999;

    static cAlertCoverLayer* create() { return engine::create<cAlertCoverLayer>(); }
    bool init();

    bool onTouchBegan(engine::Touch* touch) override;
};

/// A step in closing an alert. It lives as a child of the cover and carries the callback of the button pressed.
class cAlertBlock : public engine::Node {
public:
    bool init(engine::Node* cover, const engine::Callback<>& selector);

    engine::Object* getSelectorTarget() const { return m_selector.target(); }
    const engine::Callback<>& getSelector() const { return m_selector; }
    void setSelector(const engine::Callback<>& selector) { m_selector = selector; }

protected:
    /// The parent, or null, with a line in the log, when that is not an alert's cover.
    engine::Node* cover() const;

private:
    engine::Callback<> m_selector;
};

/// What a button of an alert does: fades the cover out and then runs a `cAlertWhenDone`.
class cAlertCloseAndCall : public cAlertBlock {
public:
    static cAlertCloseAndCall* closeAndCallBlockWithOptions(engine::Node* cover, const engine::Callback<>& selector) {
        return engine::create<cAlertCloseAndCall>(cover, selector);
    }
    void Execute();
};

/// Removes the cover and then calls the alert's owner.
class cAlertWhenDone : public cAlertBlock {
public:
    static cAlertWhenDone* whenDone(engine::Node* cover, const engine::Callback<>& selector) {
        return engine::create<cAlertWhenDone>(cover, selector);
    }
    void Execute();
};
