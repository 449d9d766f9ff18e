#pragma once

#include "engine/scene/Layer.h"

/// The stack of a dialogue's speech boxes. It takes every touch, and each one brings the next line.
class cTalkLayer : public engine::Layer {
public:
    /// Shows the first line that cTalkLogic has left; null when it has none.
    static cTalkLayer* Create() { return engine::create<cTalkLayer>(); }
    bool init();
    ~cTalkLayer() override;

    bool onTouchBegan(engine::Touch* touch) override;

private:
    void GotoDeal();
    void TalkToNext();
    bool AddTalkMessage();
};
