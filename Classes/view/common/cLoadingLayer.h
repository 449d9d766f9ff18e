#pragma once

#include "engine/scene/Layer.h"

/// The network-wait overlay: it takes every touch while it runs, and after a second shows a spinner.
class cLoadingLayer : public engine::Layer {
public:
    static constexpr int kZOrder = 10001;

    /// With a close time above 0 the overlay stops by itself that long after the spinner appears.
    static cLoadingLayer* create(float closeTime) { return engine::create<cLoadingLayer>(closeTime); }
    bool init(float closeTime);

    void Start();
    void Stop();
    void CloseWindow() { Stop(); }
    bool IsStarted() const { return m_started; }
    /// Returns to the running scene after the one it was on has been replaced or covered, with the spinner
    /// started again; a spinner not yet due stays hidden.
    void ParentNodeCheck();

    using Layer::setPosition;
    void setPosition(const engine::Point& position) override;
    bool onTouchBegan(engine::Touch*) override { return m_started; }

private:
    bool joinRunningScene();
    void awaitShowing();
    void showSpinner();
    void playSpinner();
    void removeSpinner();

    engine::Node* m_backdrop = nullptr;
    float m_closeTime = 0;
    unsigned m_spinner = 0;
    bool m_started = false;
};

/// The overlay that all requests share, made on first use.
cLoadingLayer* g_GetLoadingNode();
void g_DeleteLoadingNode();
