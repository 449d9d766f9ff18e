#pragma once

#include <string>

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

    bool init();
    void SetInfo(const std::string& text, const Answer& onOk = {});

    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

protected:
    virtual const char* getJosnName() const { return "messagebox.json"; }
    void answer(const Answer& callback);

    LayoutBinder m_layout;

private:
    Answer m_onOk;
    bool m_answered = false;
};
