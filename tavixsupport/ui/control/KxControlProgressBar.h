#pragma once

#include "engine/control/Control.h"
#include "engine/scene/Sprite.h"

/// A horizontal bar that shows where a whole-number value lies between a minimum and a maximum.
class KxControlProgressBar : public engine::Control {
public:
    /// A size of (0, 0) keeps the background's own. Null when a picture is missing.
    static KxControlProgressBar* create(const std::string& backgroundFile, const std::string& progressFile,
                                        engine::Size size);
    static KxControlProgressBar* create(engine::Sprite* background, engine::Sprite* progress, engine::Size size);
    virtual bool initWithSprites(engine::Sprite* background, engine::Sprite* progress, engine::Size size);

    virtual int getValue() const { return m_value; }
    /// Clamps the value, and sends `ValueChanged`.
    virtual void setValue(int value);
    virtual int getMinimumValue() const { return m_minimum; }
    /// Either limit pushes the other ahead of it.
    virtual void setMinimumValue(int minimum);
    virtual int getMaximumValue() const { return m_maximum; }
    virtual void setMaximumValue(int maximum);

    virtual engine::Sprite* getProgressSprite() const { return m_progress; }
    virtual void setProgressSprite(engine::Sprite* sprite) { m_progress = sprite; }
    virtual engine::Sprite* getBackgroundSprite() const { return m_background; }
    virtual void setBackgroundSprite(engine::Sprite* sprite) { m_background = sprite; }

    void needsLayout() override;

private:
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    engine::Ref<engine::Sprite> m_progress;
    engine::Ref<engine::Sprite> m_background;
};
