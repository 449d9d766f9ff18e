#include "tavixsupport/ui/builder/ControlBuilders.h"

#include "tavixsupport/ui/builder/Placement.h"

using namespace engine;

namespace nsGlobalGuiFunc {
namespace {

constexpr std::array kStates = {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled,
                                ControlState::Selected};

NineSlice* loadNineSlice(const std::string& file, const Rect& capInsets = {}) {
    return file.empty() ? nullptr : NineSlice::create(file, capInsets);
}

Sprite* loadSprite(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

Label* whiteTitle(const std::string& text, Size size, float fontSize, const std::string& font) {
    return GGF_AddLabel(nullptr, text, fontSize, colors::kWhite, {}, size, true, font);
}

template <class Button>
Button* placeButton(Node* parent, Button* button, Point point, Size size) {
    if (!button) return nullptr;
    button->setPreferredSize(size);
    button->setZoomsOnTouch(false);
    return placeIn(parent, button, point);
}

template <class Button>
Button* connect(Button* button, const std::string& highlightedFile, const ControlCallback& action, ControlEvent events,
                int tag) {
    if (!button) return nullptr;
    if (NineSlice* highlighted = loadNineSlice(highlightedFile)) {
        button->setBackground(ControlState::Highlighted, highlighted);
    }
    button->addListener(events, action);
    button->setTag(tag);
    return button;
}

KxControlButtonEx* buttonWithStates(Node* title, const std::vector<std::string>& files, bool swallow) {
    NineSlice* normal = files.empty() || files.size() > kStates.size() ? nullptr : loadNineSlice(files.front());
    if (!normal) return nullptr;
    KxControlButtonEx* button = KxControlButtonEx::create(title, normal, swallow);
    for (size_t i = 1; i < files.size(); ++i) {
        if (NineSlice* background = loadNineSlice(files[i])) button->setBackground(kStates[i], background);
    }
    return button;
}

template <class T>
T* addStepper(Node* parent, Point point, const std::string& minusFile, const std::string& plusFile,
              const ControlCallback& action, double maximum, double minimum, double value) {
    Sprite* minus = loadSprite(minusFile);
    Sprite* plus = loadSprite(plusFile);
    T* stepper = minus && plus ? T::create(minus, plus) : nullptr;
    if (!stepper) return nullptr;
    stepper->setMaximumValue(maximum);
    stepper->setMinimumValue(minimum);
    stepper->setValue(value);
    stepper->addListener(ControlEvent::ValueChanged, action);
    return placeIn(parent, stepper, point);
}

}  // namespace

ControlButton* GGF_AddControlButton(Node* parent, const std::string& file, Point point, Size size) {
    NineSlice* background = loadNineSlice(file);
    return background ? placeButton(parent, ControlButton::create(background), point, size) : nullptr;
}

ControlButton* GGF_AddControlButton(Node* parent, const std::string& normalFile, const std::string& highlightedFile,
                                    const Rect& rect, const ControlCallback& action, ControlEvent events, int tag) {
    ControlButton* button = GGF_AddControlButton(parent, normalFile, rect.origin, rect.size);
    return connect(button, highlightedFile, action, events, tag);
}

ControlButton* GGF_AddControlButton(Node* parent, const std::string& title, const std::string& file, Point point,
                                    Size size, float fontSize, const std::string& font) {
    NineSlice* background = loadNineSlice(file);
    if (!background) return nullptr;
    return placeButton(parent, ControlButton::create(whiteTitle(title, size, fontSize, font), background), point, size);
}

KxControlButtonEx* GGF_AddEmptyControlButtonEx(Node* parent, Point point, Size size, bool swallow) {
    return placeButton(parent, KxControlButtonEx::create(swallow), point, size);
}

KxControlButtonEx* GGF_AddControlButtonEx(Node* parent, NineSlice* background, Point point, Size size, bool swallow) {
    return background ? placeButton(parent, KxControlButtonEx::create(background, swallow), point, size) : nullptr;
}

KxControlButtonEx* GGF_AddControlButtonEx(Node* parent, const std::string& file, Point point, Size size, bool swallow,
                                          const Rect& capInsets) {
    return GGF_AddControlButtonEx(parent, loadNineSlice(file, capInsets), point, size, swallow);
}

KxControlButtonEx* GGF_AddControlButtonEx(Node* parent, const std::string& normalFile,
                                          const std::string& highlightedFile, const Rect& rect,
                                          const ControlCallback& action, ControlEvent events, int tag) {
    KxControlButtonEx* button = GGF_AddControlButtonEx(parent, normalFile, rect.origin, rect.size, true);
    return connect(button, highlightedFile, action, events, tag);
}

KxControlButtonEx* GGF_AddControlButtonEx(Node* parent, const std::string& title, const std::string& file, Point point,
                                          Size size, bool swallow, float fontSize, const std::string& font) {
    return placeButton(parent, buttonWithStates(whiteTitle(title, size, fontSize, font), {file}, swallow), point, size);
}

KxControlButtonEx* GGF_AddControlButtonByListEx(Node* parent, const std::vector<std::string>& files, Point point,
                                                Size size, bool swallow) {
    return placeButton(parent, buttonWithStates(nullptr, files, swallow), point, size);
}

KxControlButtonEx* GGF_AddControlButtonListEx(Node* parent, const std::string& title,
                                              const std::vector<std::string>& files, const std::vector<Color3>& colors,
                                              Point point, Size size, bool swallow, float fontSize,
                                              const std::string& font) {
    constexpr float kLargestScale = 10;
    if (colors.size() < files.size()) return nullptr;
    Node* label = isBitmapFont(font) ? static_cast<Node*>(BitmapLabel::create(title, font))
                                     : Label::create(title, font, fontSize);
    if (!label) return nullptr;
    if (fontSize - kEpsilon <= kLargestScale) label->setScale(fontSize);

    KxControlButtonEx* button = buttonWithStates(label, files, swallow);
    for (size_t i = 0; button && i < files.size(); ++i) button->setTitleColor(kStates[i], colors[i]);
    return placeButton(parent, button, point, size);
}

Stepper* GGF_AddKxControlStepper(Node* parent, Point point, const std::string& minusFile, const std::string& plusFile,
                                 const ControlCallback& action, double maximum, double minimum, double value) {
    return addStepper<Stepper>(parent, point, minusFile, plusFile, action, maximum, minimum, value);
}

KxControlStepperEx* GGF_AddKxControlStepperEx(Node* parent, Point point, const std::string& minusFile,
                                              const std::string& plusFile, const ControlCallback& action,
                                              double maximum, double minimum, double value) {
    return addStepper<KxControlStepperEx>(parent, point, minusFile, plusFile, action, maximum, minimum, value);
}

Switch* GGF_AddControlSwitch(Node* parent, Point point, const std::string& maskFile, const std::string& onFile,
                             const std::string& offFile, const std::string& thumbFile, const ControlCallback& action,
                             const std::string& onText, const std::string& offText, float fontSize, Color3 color,
                             const std::string& font) {
    Sprite* mask = loadSprite(maskFile);
    Sprite* on = loadSprite(onFile);
    Sprite* off = loadSprite(offFile);
    Sprite* thumb = loadSprite(thumbFile);
    if (!mask || !on || !off || !thumb) return nullptr;

    const auto caption = [&](const std::string& text) {
        return text.empty() ? nullptr : GGF_AddLabel(nullptr, text, fontSize, color, {}, {}, true, font);
    };
    Switch* control = Switch::create(mask, on, off, thumb, caption(onText), caption(offText));
    if (control) control->addListener(ControlEvent::ValueChanged, action);
    return placeIn(parent, control, point);
}

EditBox* GGF_AddEditBox(Node* parent, const std::string& placeholder, const Rect& rect,
                        const std::string& backgroundFile, int maxLength) {
    NineSlice* background = loadNineSlice(backgroundFile);
    EditBox* box = background ? EditBox::create(rect.size, background) : nullptr;
    if (!box) return nullptr;
    box->setReturnType(EditBox::ReturnType::Done);
    box->setPlaceholder(placeholder);
    box->setMaxLength(maxLength);
    return placeIn(parent, box, rect.center(), kCenter);
}

}  // namespace nsGlobalGuiFunc
