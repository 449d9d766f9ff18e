#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// Asks for one line of text: a signature, or a message for a board. Hidden until it is opened.
class TextEntryDialog : public engine::Node {
public:
    using Confirmed = engine::Callback<const std::string&>;

    /// Adds a dialog to a page, above its other children.
    static TextEntryDialog* addTo(engine::Node& page, const Confirmed& onConfirmed);
    bool init(const Confirmed& onConfirmed);

    /// An empty title leaves the one that the dialog has.
    void open(const std::string& title, const std::string& text = {});
    /// Hides the dialog, and forgets what was typed.
    void close();

private:
    void confirm();

    LayoutBinder m_layout;
    UITextFieldEx* m_field = nullptr;
    Confirmed m_onConfirmed;
};
