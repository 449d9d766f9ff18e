#pragma once

#include <map>

#include "engine/control/Control.h"
#include "engine/control/PressZoom.h"
#include "engine/core/Color.h"

namespace engine {

class NineSlice;

/// A title over a stretched background, both optional. A state without a look of its own has the normal one.
class ControlButton : public Control {
public:
    static ControlButton* create(Node* title, NineSlice* background) {
        return engine::create<ControlButton>(title, background);
    }
    /// The background keeps its size, which becomes the preferred size.
    static ControlButton* create(NineSlice* background = nullptr) { return create(nullptr, background); }
    bool init(Node* title = nullptr, NineSlice* background = nullptr);

    Node* title() const { return m_title; }
    void setTitleColor(ControlState state, Color3 color);
    NineSlice* background(ControlState state) const;
    void setBackground(ControlState state, NineSlice* background);

    /// A side of 0 is found from the title and the background.
    void setPreferredSize(Size size);
    Size preferredSize() const { return m_preferredSize; }
    /// Whether a side without a preferred length fits the title rather than the background. On by default.
    void setAdjustsBackground(bool adjusts);
    /// On by default.
    void setZoomsOnTouch(bool zooms) { m_zoomsOnTouch = zooms; }
    bool isPushed() const { return m_pushed; }

    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    /// Ends the pushed and highlighted state without an event.
    void endPush();

private:
    Size fittingSize() const;

    Ref<Node> m_title;
    std::map<ControlState, Color3> m_titleColors;
    std::map<ControlState, Ref<NineSlice>> m_backgrounds;
    Size m_preferredSize;
    PressZoom m_zoom;
    bool m_adjustsBackground = true;
    bool m_zoomsOnTouch = true;
    bool m_pushed = false;
};

}  // namespace engine
