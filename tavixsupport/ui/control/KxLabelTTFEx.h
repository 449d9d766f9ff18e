#pragma once

#include "engine/text/Label.h"

/// A label that shares the picture of its text, through the texture cache, with all that show the same.
class KxLabelTTFEx : public engine::Label {
public:
    static KxLabelTTFEx* create(const std::string& text, const std::string& font, float fontSize,
                                engine::Size dimensions = {},
                                engine::HorizontalAlign horizontal = engine::HorizontalAlign::Center,
                                engine::VerticalAlign vertical = engine::VerticalAlign::Top);

    /// A text that cannot be rendered leaves the label as it was.
    void setText(const std::string& text) override;

private:
    engine::Texture* sharedTexture(const std::string& text) const;
};
