#pragma once

#include "engine/control/Control.h"
#include "engine/scene/Sprite.h"

/// A check box of two sprites that flips as soon as it is pressed.
class KxCheckBox : public engine::Control {
public:
    /// Null when a picture is missing.
    static KxCheckBox* create(const std::string& uncheckedFile, const std::string& checkedFile);
    static KxCheckBox* create(engine::Sprite* unchecked, engine::Sprite* checked);
    virtual bool initWithSprites(engine::Sprite* unchecked, engine::Sprite* checked);

    virtual bool getChecked() const { return m_checked; }
    /// Sends `ValueChanged`.
    virtual void setChecked(bool checked);
    virtual engine::Sprite* getCheckedSprite() const { return m_checkedSprite; }
    virtual void setCheckedSprite(engine::Sprite* sprite) { m_checkedSprite = sprite; }
    virtual engine::Sprite* getUncheckedSprite() const { return m_uncheckedSprite; }
    virtual void setUncheckedSprite(engine::Sprite* sprite) { m_uncheckedSprite = sprite; }

    bool onTouchBegan(engine::Touch* touch) override;
    void needsLayout() override;

private:
    bool m_checked = false;
    engine::Ref<engine::Sprite> m_checkedSprite;
    engine::Ref<engine::Sprite> m_uncheckedSprite;
};
