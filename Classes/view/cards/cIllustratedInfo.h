#pragma once

#include <string>

#include "engine/scene/ColorLayer.h"

struct stCardIllustrated;

/// The catalogue's sheet for one kind of card. Any touch closes it.
class cIllustratedInfo : public engine::ColorLayer {
public:
    static cIllustratedInfo* create(const stCardIllustrated* kind) { return engine::create<cIllustratedInfo>(kind); }
    bool init(const stCardIllustrated* kind);

    bool onTouchBegan(engine::Touch* touch) override;

private:
    void addSkill(const std::string& name, float y);
};
