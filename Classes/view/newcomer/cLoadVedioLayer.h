#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// The start video: an effect on a black screen, and after it a button to go on.
class cLoadVedioLayer : public engine::Layer {
public:
    using OnEnd = engine::Callback<engine::Node*, void*>;

    /// Null without an effect's name.
    static cLoadVedioLayer* Create(const std::string& effect, const OnEnd& onEnd) {
        return engine::create<cLoadVedioLayer>(effect, onEnd);
    }
    bool init(const std::string& effect, const OnEnd& onEnd);

    const engine::Node* continueButton() const { return m_continueButton; }

    bool onTouchBegan(engine::Touch*) override { return true; }

private:
    void onVedioCall();
    void onDeal();

    engine::Node* m_continueButton = nullptr;
    OnEnd m_onEnd;
};
