#pragma once

#include "engine/control/Stepper.h"

/// A stepper whose two pictures carry their own signs, so that none is written on them.
class KxControlStepperEx : public engine::Stepper {
public:
    static KxControlStepperEx* create(engine::Sprite* minus, engine::Sprite* plus) {
        return engine::create<KxControlStepperEx>(minus, plus);
    }
    bool init(engine::Sprite* minus, engine::Sprite* plus) { return initWithSprites(minus, plus); }

    bool isTouchInside(engine::Touch* touch) override { return isVisibleInTree() && Stepper::isTouchInside(touch); }
};
