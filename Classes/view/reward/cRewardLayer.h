#pragma once

#include <string>

#include "Classes/logic/reward/eRewardType.h"
#include "common/json/Json.h"
#include "engine/scene/Layer.h"

/// Covers the screen while a reward is presented, and shows one popup, effect or text at a time.
/// Each of its four ways gives false when nothing was shown; otherwise the queue is told when that is over.
class cRewardLayer : public engine::Layer {
public:
    static cRewardLayer* Create() { return engine::create<cRewardLayer>(); }
    bool init();

    /// `first` is the mode of a score; `first` and `second` are the wooden and the golden chests of a summary.
    bool ShowGainUI(eRewardType type, Json gain, int first = 0, int second = 0, const std::string& reason = {});
    bool PlayMagic(const std::string& effect);
    bool PlayText(const std::string& text);
    bool PlayTextMagic(const std::string& text);

    bool onTouchBegan(engine::Touch*) override { return true; }

private:
    void onMagicEnd();
    void onTextEnd() { onMagicEnd(); }
};
