/*
 * Loads a question's layout, ties its two buttons to answering and closing, and answers true to
 * every touch that begins.
 */
#include "Classes/view/common/ConfirmDialog.h"

#include "Classes/util/Paths.h"

bool ConfirmDialog::load(const char* file, const char* sureButton, const char* cancelButton, const OnSure& onSure,
                         std::optional<int> tag) {
    m_onSure = onSure;
    m_layout = LayoutBinder(*this, g_GetUIName(file), {.tag = tag});
    m_layout.onTap(sureButton, this, &ConfirmDialog::Sure);
    m_layout.onTap(cancelButton, this, &ConfirmDialog::Close);
    return m_layout.complete();
}

bool ConfirmDialog::onTouchBegan(engine::Touch* touch) {
    WidgetLayer::onTouchBegan(touch);
    return true;
}

void ConfirmDialog::Sure() {
    // Runs before Close, as the removal may free the dialog and this callback with it.
    m_onSure();
    Close();
}
