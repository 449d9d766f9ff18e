#pragma once

#include <string>
#include <string_view>

#include "tavixsupport/ui/layout/LayoutBinder.h"

/// A modal message with an OK button. When its scene is left by a fade, it moves on to the next.
class cMessageBoxTip : public engine::WidgetLayer {
public:
    /// Called with the box, which then closes. One whose target has gone is skipped.
    using Answer = engine::Callback<engine::Node*>;

    static constexpr int kZOrder = 128;
    static constexpr int kTouchPriority = -128;

    static cMessageBoxTip* create() { return engine::create<cMessageBoxTip>(); }
    /// Creates a box and adds it to the running scene.
    static cMessageBoxTip* show(const std::string& text, const Answer& onOk = {});
    /// The same on a page, with which the box then goes.
    static void showOn(engine::Node& page, const std::string& text, const Answer& onOk = {});
    /// Like `show`, but a box of this kind that still stands on the running scene takes the text instead of a new
    /// box, so that a flood of the same news leaves one box and one tap.
    static cMessageBoxTip* showAs(std::string_view kind, const std::string& text, const Answer& onOk = {});
    /// The box of this kind that stands on `parent`, the running scene when null, and is not yet answered.
    static cMessageBoxTip* standing(std::string_view kind, const engine::Node* parent = nullptr);

    bool init();
    void SetInfo(const std::string& text, const Answer& onOk = {});
    /// Names what the box tells, for `standing`.
    void setKind(std::string_view kind) { m_kind = kind; }

    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

protected:
    virtual const char* getJosnName() const { return "messagebox.json"; }
    void answer(const Answer& callback);

    LayoutBinder m_layout;

private:
    Answer m_onOk;
    std::string m_kind;
    bool m_answered = false;
};
