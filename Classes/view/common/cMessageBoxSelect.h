#pragma once

#include "Classes/view/common/cMessageBoxTip.h"

/// A modal question with OK and Cancel.
class cMessageBoxSelect : public cMessageBoxTip {
public:
    static cMessageBoxSelect* create() { return engine::create<cMessageBoxSelect>(); }
    /// Creates a box and adds it to the running scene.
    static cMessageBoxSelect* show(const std::string& text, const Answer& onOk, const Answer& onCancel = {});
    /// The same on a page, with which the box then goes.
    static void showOn(engine::Node& page, const std::string& text, const Answer& onOk);

    bool init();
    void addCancelEvent(const Answer& onCancel) { m_onCancel = onCancel; }

private:
    const char* getJosnName() const override { return "messagebox2.json"; }

    Answer m_onCancel;
};
