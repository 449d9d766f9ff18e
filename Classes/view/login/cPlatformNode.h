#pragma once

#include "tavixsupport/bridge/JniKxLayer.h"

/// Stands for the store's floating icon, which the host draws for as long as this node lives. It can also hold a
/// strip of event buttons at the right edge of the screen.
class cPlatformNode : public JniKxLayer {
public:
    static cPlatformNode* Create() { return engine::create<cPlatformNode, &cPlatformNode::Init>(); }
    ~cPlatformNode() override;
    bool Init();

    /// Replaces the button that has this tag.
    bool AddEvent(const std::string& image, const std::string& pressedImage, int tag, void* userData);
    /// The first button is the strip's handle, not an event.
    bool HaveEvent() const { return GetEventCount() > 0; }
    int GetEventCount() const { return std::max(childCount() - m_baseChildCount - 1, 0); }
    bool UpdateViewPos();
    /// Slides the strip open or shut.
    void onSwitch();

private:
    int m_baseChildCount = 0;
};
