#pragma once

#include <memory>
#include <string>

#include "engine/text/GlyphLabel.h"

namespace engine {

struct BitmapFont;

/// Text in a ".fnt" bitmap font, anchored at its centre. A character that the font lacks is left out.
class BitmapLabel : public GlyphLabel {
public:
    /// Without a font yet.
    static BitmapLabel* create();
    /// Null when the font does not load.
    static BitmapLabel* create(const std::string& text, const std::string& fontFile);

    BitmapLabel();
    /// May be called again; a failure changes nothing.
    bool initWithFont(const std::string& text, const std::string& fontFile);
    bool setFontFile(const std::string& fontFile) { return initWithFont(text(), fontFile); }

private:
    Size layOut(const std::u32string& text) override;

    std::shared_ptr<const BitmapFont> m_font;
};

}  // namespace engine
