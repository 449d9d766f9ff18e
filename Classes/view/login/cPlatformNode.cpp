/*
 * Has the host show the store's icon while the node lives, and keeps a row of buttons that slides
 * in from the right edge. AddEvent fills the row and onSwitch moves the whole node.
 */
#include "Classes/view/login/cPlatformNode.h"

#include "Classes/util/Paths.h"
#include "engine/action/Actions.h"
#include "tavixsupport/bridge/JavaBridge.h"
#include "tavixsupport/ui/builder/ControlBuilders.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

namespace {

constexpr engine::Size kButtonSize{92, 84};
constexpr float kStripY = 800;
constexpr int kButtonTouchPriority = -10;
constexpr float kSlideSeconds = 0.3f;

/// At the content's right edge: in a wide window the side bar would hide it.
float closedX() {
    // With a right edge at 960 this gives 868, which leaves just the first button in view.
    return cSceneEx::contentArea().maxX() - kButtonSize.width;
}

}  // namespace

cPlatformNode::~cPlatformNode() {
    RequestAsync("JNI_GAME_UC_CLOSE_ICON");
}

bool cPlatformNode::Init() {
    if (!JniKxLayer::init()) return false;
    RequestAsync("JNI_GAME_UC_SHOW_ICON");
    // Children the base class made are counted first, so that GetEventCount and UpdateViewPos can
    // leave them out.
    m_baseChildCount = childCount();
    setAnchor({0, 0});
    setIgnoreAnchorForPosition(false);
    setPosition(closedX(), cSceneEx::contentArea().minY() + kStripY);
    return true;
}

bool cPlatformNode::AddEvent(const std::string& image, const std::string& pressedImage, int tag, void* userData) {
    removeChildByTag(tag);
    auto* button =
        nsGlobalGuiFunc::GGF_AddControlButtonEx(this, g_GetPlatformName(image), g_GetPlatformName(pressedImage),
                                                {{}, kButtonSize}, {}, engine::ControlEvent::TouchUpInside, tag);
    if (!button) return false;
    button->setUserData(userData);
    button->setTouchPriority(kButtonTouchPriority);
    UpdateViewPos();
    return true;
}

bool cPlatformNode::UpdateViewPos() {
    if (!HaveEvent()) return false;
    // Unscaled buttons 92 wide land at 0, 92 and 184.
    float x = 0;
    for (int i = m_baseChildCount; i < childCount(); ++i) {
        engine::Node& button = *children()[i];
        button.setPositionX(x);
        x += button.contentSize().width * button.scaleX();
    }
    return true;
}

void cPlatformNode::onSwitch() {
    if (!HaveEvent()) return;
    // Anything left of the closed place counts as open, so a tap during a slide shuts the strip.
    // With two events, opening moves it from 868 to 684.
    const bool isClosed = position().x >= closedX();
    const float x = closedX() - (isClosed ? GetEventCount() * kButtonSize.width : 0);
    runAction(engine::actions::moveTo(kSlideSeconds, {x, position().y}));
}
