#pragma once

#include "engine/text/CharMapLabel.h"
#include "engine/widget/TextWidget.h"

namespace engine {

/// A widget that spells its text, usually a number, from a strip of equally sized glyphs.
class CharMapWidget : public TextWidget<CharMapLabel> {
public:
    CharMapWidget() : TextWidget(CharMapLabel::create()) {}
    const char* description() const override { return "CharMapLabel"; }

    void setCharMap(const std::string& file, int glyphWidth, int glyphHeight, char firstCharacter) {
        label().initWithMap(std::string(text()), file, glyphWidth, glyphHeight, firstCharacter);
    }
};

}  // namespace engine
