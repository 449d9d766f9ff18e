/*
 * Adds a Cancel answer to the message box; the two static helpers differ in whether the box joins
 * the running scene or a given page.
 */
#include "Classes/view/common/cMessageBoxSelect.h"

#include "Classes/util/Nodes.h"

cMessageBoxSelect* cMessageBoxSelect::show(const std::string& text, const Answer& onOk, const Answer& onCancel) {
    cMessageBoxSelect* box = create();
    if (!box) return nullptr;
    box->SetInfo(text, onOk);
    box->addCancelEvent(onCancel);
    g_AddToRunningScene(box);
    return box;
}

void cMessageBoxSelect::showOn(engine::Node& page, const std::string& text, const Answer& onOk) {
    cMessageBoxSelect* box = create();
    if (!box) return;
    box->SetInfo(text, onOk);
    page.addChild(box);
}

bool cMessageBoxSelect::init() {
    if (!cMessageBoxTip::init()) return false;
    // The answer is read at the tap, so addCancelEvent works after init.
    m_layout.onTap("tbCancel", this, [this] { answer(m_onCancel); });
    return true;
}
