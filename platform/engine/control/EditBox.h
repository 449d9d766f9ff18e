#pragma once

#include <string>

#include "engine/control/ControlButton.h"
#include "engine/input/TextInput.h"

namespace engine {

class ColorLayer;
class Label;

/// A one-line text entry on a stretched background. A tap gives it the keyboard.
class EditBox : public ControlButton, public TextInputDelegate {
public:
    enum class InputMode { Any = 0, Numeric = 2 };
    enum class InputFlag { Password, Sensitive };
    enum class ReturnType { Default = 0, Done = 1 };

    /// What has happened since the owner last cleared each flag.
    struct KeyboardEvents {
        bool attached = false;
        bool detached = false;
        bool inserted = false;
        bool deleted = false;
    };

    static EditBox* create(Size size, NineSlice* background) { return engine::create<EditBox>(size, background); }
    bool init(Size size, NineSlice* background);

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(const std::string& placeholder);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    Color3 fontColor() const { return m_fontColor; }
    void setFontColor(Color3 color);

    /// In characters, for what is typed; 0 or less is no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    InputMode inputMode() const { return m_inputMode; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    InputFlag inputFlag() const { return m_inputFlag; }
    void setInputFlag(InputFlag flag);
    ReturnType returnType() const { return m_returnType; }
    void setReturnType(ReturnType type) { m_returnType = type; }

    void attachKeyboard();
    void detachKeyboard();
    KeyboardEvents& keyboardEvents() { return m_keyboardEvents; }

    void setContentSize(const Size& size) override;
    void setOpacity(std::uint8_t opacity) override;
    void needsLayout() override;
    bool onTouchBegan(Touch* touch) override;
    void onExit() override;

private:
    void onInsertText(std::string_view text) override;
    void onDeleteBackward() override;
    void onComposition(std::string_view text) override;
    void onKeyboardAttached() override;
    void onKeyboardDetached() override;
    Rect textInputArea() const override;

    void showText();

    Ref<Node> m_clip;
    Ref<Label> m_label;
    Ref<ColorLayer> m_caret;
    std::string m_text;
    std::string m_composition;
    std::string m_placeholder;
    Color3 m_fontColor = colors::kWhite;
    int m_maxLength = 0;
    InputMode m_inputMode = InputMode::Any;
    InputFlag m_inputFlag = InputFlag::Sensitive;
    ReturnType m_returnType = ReturnType::Default;
    KeyboardEvents m_keyboardEvents;
};

}  // namespace engine
