/*
 * Wraps one layout with a text field that is built once and then shown and hidden. `open()` fills
 * it, and both ways out end in `close()`, with `confirm()` passing the text on first.
 */
#include "Classes/view/social/TextEntryDialog.h"

#include "Classes/util/Paths.h"
#include "Classes/view/social/SocialViews.h"
#include "tavixsupport/ui/layout/UITextFieldEx.h"

TextEntryDialog* TextEntryDialog::addTo(engine::Node& page, const Confirmed& onConfirmed) {
    auto* dialog = engine::create<TextEntryDialog>(onConfirmed);
    // The order of 1 puts it over page children that were added with 0.
    if (dialog) page.addChild(dialog, 1);
    return dialog;
}

bool TextEntryDialog::init(const Confirmed& onConfirmed) {
    m_onConfirmed = onConfirmed;
    m_layout = LayoutBinder(*this, g_GetUIName("thirdBg.json"), {.touchPriority = social::kDialogTouchPriority})
                   .in("ThirdBg_Panel");
    m_layout.onTap("ThirdBg_Top_Button", this, &TextEntryDialog::close);
    m_layout.onTap("ThirdBg_BG_Cancel_TextButton", this, &TextEntryDialog::close);
    m_layout.onTap("ThirdBg_BG_Sure_TextButton", this, &TextEntryDialog::confirm);
    m_field = m_layout.editField("ThirdBg_Intermediate_TextField");
    setVisible(false);
    return m_layout.complete();
}

void TextEntryDialog::open(const std::string& title, const std::string& text) {
    if (!title.empty()) m_layout.setText("ThirdBg_Top_Label", title);
    // Sets the field even when `text` is empty, so nothing from an earlier use is left.
    m_field->setText(text);
    setVisible(true);
}

void TextEntryDialog::confirm() {
    // The callback must run before `close()`, which empties the field.
    m_onConfirmed(m_field->text());
    close();
}

void TextEntryDialog::close() {
    m_field->didNotSelectSelf();
    m_field->setText({});
    setVisible(false);
}
