#pragma once

#include "engine/control/Control.h"

namespace engine {

class Sprite;

/// An on/off control whose thumb is tapped or dragged along a track.
class Switch : public Control {
public:
    /// The mask gives the track its size; the labels are optional. Starts on.
    static Switch* create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Node* onLabel = nullptr,
                          Node* offLabel = nullptr) {
        return engine::create<Switch>(mask, on, off, thumb, onLabel, offLabel);
    }
    bool init(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Node* onLabel, Node* offLabel);

    bool isOn() const { return m_on; }
    /// Sends `ValueChanged` when that is a change.
    void setOn(bool on);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    /// From 0, off, to 1, on.
    void slideTo(float position);
    float draggedPosition(const Touch* touch) const;
    float travel() const;

    Ref<Node> m_strip;
    Ref<Sprite> m_thumb;
    bool m_on = true;
};

}  // namespace engine
