#pragma once

#include <optional>

#include "engine/scene/Sprite.h"
#include "engine/widget/ImageView.h"

/// An image view that reports a long touch, and that can show a sprite made by the caller.
class UIImageViewEx : public engine::ImageView {
public:
    static UIImageViewEx* create() { return engine::create<UIImageViewEx>(); }

    /// Called once when a finger has rested for 0.2 s. Lifting the finger afterwards is still a click.
    virtual void addLongTouchEvent(Listener listener) { m_onLongTouch = std::move(listener); }

    /// Shows this sprite, and takes its size; null empties the view.
    void ReplaceSprite(engine::Sprite* sprite);
    /// Hands the sprite over, with its actions intact, and leaves the view empty. Null when it already is.
    engine::Ref<engine::Sprite> RemoveSprite();
    engine::Sprite* GetImageRenderNode() const { return dynamic_cast<engine::Sprite*>(virtualRenderer()); }
    void setTexture(const engine::PictureSource& source) { setPicture(source); }

    bool touchBegan(engine::Point point) override;
    void touchMoved(engine::Point point) override;

protected:
    void dragEnded() override { stopWaiting(); }

private:
    void onLongTouch();
    void stopWaiting();

    Listener m_onLongTouch;
    /// Set until the finger has moved off the spot or lifted.
    std::optional<engine::Point> m_pressPoint;
};
