/*
 * Measures text through the engine and remembers the size of a space for each font and size, from
 * which line heights and blank widths are taken.
 */
#include "tavixsupport/ui/text/cFontSupport.h"

#include "engine/core/Immortal.h"
#include "engine/text/TextImage.h"

cFontSupport* cFontSupport::GetInstance() {
    return &engine::immortal<cFontSupport>();
}

engine::Size cFontSupport::GetFontSize(const std::string& text, const std::string& fontName, float size) const {
    if (text.empty() || fontName.empty() || size <= kTextEpsilon) return {};
    engine::TextStyle style;
    style.font = fontName;
    style.fontSize = size;
    return engine::measureText(text, style);
}

engine::Size cFontSupport::GetFontSize(const std::string& fontName, float size) {
    const auto [entry, isNew] = m_spaceSizes.try_emplace({fontName, size});
    // Measured just once per font and size; a zero size for an empty font name is remembered as
    // well.
    if (isNew) entry->second = GetFontSize(" ", fontName, size);
    return entry->second;
}
