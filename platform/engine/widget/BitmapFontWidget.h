#pragma once

#include "engine/text/BitmapLabel.h"
#include "engine/widget/TextWidget.h"

namespace engine {

/// A widget that shows a text in a bitmap font.
class BitmapFontWidget : public TextWidget<BitmapLabel> {
public:
    BitmapFontWidget() : TextWidget(BitmapLabel::create()) {}
    const char* description() const override { return "BitmapFontLabel"; }

    void setFontFile(const std::string& file) { label().setFontFile(file); }
};

}  // namespace engine
