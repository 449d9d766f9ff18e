/*
 * Builds a toast as a plain node with an optional picture under a label and hangs it on the
 * running scene, where one action sequence moves it, reports its end and removes it. The look
 * comes from static state that is read when a toast is shown, so a later change leaves the toasts
 * already on screen as they are.
 */
#include "tavixsupport/ui/control/KxTweenText.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

namespace {

constexpr float kFontSize = 37;
constexpr float kWaitSeconds = 0.5f;
constexpr float kRiseSeconds = 1;
constexpr float kStaySeconds = 1;
constexpr engine::Point kRise{0, 100};

}  // namespace

bool KxTweenText::IniTextFormat(const char* backgroundImage, engine::Color3 color) {
    if (!backgroundImage) return false;
    m_strBGImage = backgroundImage;
    m_colText = color;
    return true;
}

void KxTweenText::show(const char* text, const engine::Callback<>& onGone) {
    const engine::Director& director = engine::Director::instance();
    if (!text || !director.runningScene()) return;

    engine::Node* toast = engine::Node::create();
    if (!m_strBGImage.empty()) {
        if (engine::Sprite* background = engine::Sprite::create(m_strBGImage)) toast->addChild(background);
    }
    engine::Label* label = engine::Label::create(text, "Arial", kFontSize);
    if (!label) return;
    label->setColor(m_colText);
    toast->addChild(label);
    toast->setPosition(director.visibleOrigin() + cSceneEx::kContentSize.center());
    // A fade ends sooner than a toast, and would take the callback with it.
    const auto* fade = dynamic_cast<const engine::FadeTransition*>(director.runningScene());
    (fade ? fade->arriving() : director.runningScene())->addChild(toast, kZOrder);

    using namespace engine::actions;
    // The wait of 0.5, the rise of 1 and the stay of 1 add up to 2.5 seconds. The callback comes
    // before the removal in the sequence, so the toast is still in the scene while it runs.
    toast->runAction(
        sequence({delay(kWaitSeconds), moveBy(kRiseSeconds, kRise), delay(kStaySeconds), call(onGone), removeSelf()}));
}

void KxTweenText::destroy(engine::Node* node) {
    if (node) node->removeAllChildren();
}
