/*
 * Builds a message box in code and puts it over a layer, under a cover that fades in. The short
 * forms fill in default pictures or leave out the cancel button, and all end in the longest
 * `PopupOnLayer`. That one creates the cover first, because the buttons need it for their closing
 * action, then has `fillBox` size the box from its finished parts. The box is added to the cover
 * and grows into view.
 */
#include "tavixsupport/ui/control/KxModalAlert.h"

#include <climits>

#include "engine/action/Actions.h"
#include "engine/control/ControlButton.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/control/cAlertCoverLayer.h"

using namespace engine;

namespace {

constexpr const char* kBackgroundFile = "extensions/background.png";
constexpr const char* kFrameFile = "extensions/ribbon.png";
constexpr const char* kButtonFile = "extensions/button.png";

constexpr float kAppearSeconds = 0.4f;
constexpr uint8_t kCoverOpacity = 80;
// Keeps the box of a short message from becoming too narrow.
constexpr float kLeastMessageWidth = 460;
constexpr float kMargin = 40;
constexpr float kGap = 20;

Label* makeLabel(const std::string& text) {
    constexpr float kLargeWindow = 1024;
    const Size window = Director::instance().windowSize();
    // The longer side decides, so turning the device does not change the font: a window of 960 by
    // 640 gets 18 either way round.
    return Label::create(text, "Arial", std::max(window.width, window.height) >= kLargeWindow ? 28 : 18);
}

Size withMargins(Size size) {
    return {size.width + 2 * kMargin, size.height + 2 * kMargin};
}

ControlButton* makeButton(cAlertCoverLayer* cover, const std::string& text, NineSlice* image, NineSlice* pressedImage,
                          const KxModalAlert::Action& action) {
    // Read before the button takes the image over, so that a button without text can be given the
    // picture's own size.
    const Size imageSize = image->contentSize();
    ControlButton* button = ControlButton::create(text.empty() ? nullptr : makeLabel(text), image);
    if (text.empty()) {
        button->setAdjustsBackground(false);
        button->setPreferredSize(imageSize);
    }
    if (pressedImage) button->setBackground(ControlState::Highlighted, pressedImage);
    // The cover hands on only the beginning of a touch.
    auto* close = cAlertCloseAndCall::closeAndCallBlockWithOptions(cover, action);
    button->addListener(ControlEvent::TouchDown, {close, &cAlertCloseAndCall::Execute});
    return button;
}

/// Sizes the box around a message of `messageSize` and the buttons, and puts them in.
void fillBox(NineSlice& box, Node& message, Size messageSize, Node& ok, Node* cancel) {
    // Take a message of 540 by 110 and two buttons of 120 by 50. The buttons need 260, so the
    // message sets the width, and the box becomes 620 by 260 with its margins.
    const Size okSize = ok.contentSize();
    const Size cancelSize = cancel ? cancel->contentSize() : Size{};
    const float buttonsWidth = okSize.width + (cancel ? cancelSize.width + kGap : 0);
    const Size size = withMargins({std::max(messageSize.width, buttonsWidth),
                                   messageSize.height + std::max(okSize.height, cancelSize.height) + kGap});
    box.setContentSize(size);

    const auto put = [&](Node& node, float fromCenter, float y) {
        anchorAt(node, kCenter);
        node.setPosition(size.width / 2 + fromCenter, y);
        box.addChild(&node);
    };
    // The buttons move apart by equal distances from the centre, and a lone one stays in the
    // middle. Buttons 120 wide in a box of 620 are centred at 210 and 410.
    const float spread = cancel ? okSize.width / 2 + kMargin : 0;
    // Uses the node's own height, and its width plays no part: an unframed label may be narrower
    // than `messageSize` and is simply centred.
    put(message, 0, size.height - kMargin - message.contentSize().height / 2);
    put(ok, -spread, okSize.height / 2 + kMargin);
    if (cancel) put(*cancel, spread, cancelSize.height / 2 + kMargin);
}

}  // namespace

void KxModalAlert::PopupOnLayer(Node* layer, const std::string& message, const std::string& okText,
                                const std::string& cancelText, Picture* background, Picture* frame, Picture* okImage,
                                Picture* okPressedImage, Picture* cancelImage, Picture* cancelPressedImage,
                                const Action& onOk, const Action& onCancel) {
    // Only these three are required. The frame, the pressed images and the cancel image may each
    // be null.
    if (!verify(layer && background && okImage)) return;
    cAlertCoverLayer* cover = cAlertCoverLayer::create();
    // The highest z order puts the cover above the layer's other children.
    layer->addChild(cover, INT_MAX, cAlertCoverLayer::kTag);
    cover->runAction(actions::fadeTo(kAppearSeconds, kCoverOpacity));

    Node* content = makeLabel(message);
    Size contentSize{std::max(content->contentSize().width, kLeastMessageWidth), content->contentSize().height};
    if (frame) {
        // A text of 300 by 30 counts as 460 by 30, which makes the frame 540 by 110. From here on
        // the frame stands in for the label as the box's content.
        contentSize = withMargins(contentSize);
        frame->setContentSize(contentSize);
        centerIn(*content, {{}, contentSize});
        frame->addChild(content);
        content = frame;
    }
    Node* ok = makeButton(cover, okText, okImage, okPressedImage, onOk);
    // The image decides whether there is a cancel button; without it, `cancelText` and `onCancel`
    // go unused.
    Node* cancel = cancelImage ? makeButton(cover, cancelText, cancelImage, cancelPressedImage, onCancel) : nullptr;
    fillBox(*background, *content, contentSize, *ok, cancel);

    centerIn(*background, {{}, cover->contentSize()});
    cover->addChild(background, 0, cAlertCoverLayer::kBoxTag);
    // Starts from nothing, so the box grows over the same time as the cover's fade, going slightly
    // past full size before it settles.
    background->setScale(0);
    background->runAction(actions::easeBackOut(actions::scaleTo(kAppearSeconds, 1)));
}

void KxModalAlert::PopupOnLayer(Node* layer, const std::string& message, const std::string& okText, Picture* background,
                                Picture* frame, Picture* okImage, const Action& onOk) {
    // The null cancel image is what makes this the form with one button.
    PopupOnLayer(layer, message, okText, {}, background, frame, okImage, nullptr, nullptr, nullptr, onOk, {});
}

void KxModalAlert::PopupOnLayer(Node* layer, const std::string& message, const std::string& okText,
                                const std::string& cancelText, const Action& onOk, const Action& onCancel) {
    // The button picture is created twice because a node can have only one parent.
    PopupOnLayer(layer, message, okText, cancelText, Picture::create(kBackgroundFile), Picture::create(kFrameFile),
                 Picture::create(kButtonFile), nullptr, Picture::create(kButtonFile), nullptr, onOk, onCancel);
}

void KxModalAlert::PopupOnLayer(Node* layer, const std::string& message, const std::string& okText,
                                const Action& onOk) {
    PopupOnLayer(layer, message, okText, Picture::create(kBackgroundFile), Picture::create(kFrameFile),
                 Picture::create(kButtonFile), onOk);
}
