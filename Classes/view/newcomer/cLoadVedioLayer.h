#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// The start video: an effect on a black screen, and after it a button to go on. Until the effect has loaded its
/// pictures, which on a slow device takes a while, the black screen says that it is loading.
class cLoadVedioLayer : public engine::Layer {
public:
    using OnEnd = engine::Callback<engine::Node*, void*>;

    /// Null without an effect's name.
    static cLoadVedioLayer* Create(const std::string& effect, const OnEnd& onEnd) {
        return engine::create<cLoadVedioLayer>(effect, onEnd);
    }
    bool init(const std::string& effect, const OnEnd& onEnd);

    const engine::Node* continueButton() const { return m_continueButton; }
    /// Whether it still says that it is loading, and whether a shot of the effect is on the screen.
    bool showsLoading() const { return m_waiting != nullptr; }
    bool showsShots() const { return m_stage->childCount() > 0; }

    bool onTouchBegan(engine::Touch*) override { return true; }

private:
    void onVedioCall();
    void onDeal();
    void dropWaitingOnceShown();

    engine::Node* m_continueButton = nullptr;
    engine::Node* m_stage = nullptr;
    engine::Node* m_waiting = nullptr;
    OnEnd m_onEnd;
};
