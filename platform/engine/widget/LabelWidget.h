#pragma once

#include "engine/text/Label.h"
#include "engine/widget/TextWidget.h"

namespace engine {

/// A widget that shows a text in an outline font, on one line or wrapped into an area.
/// Alignment, stroke and shadow are set on its `label()`.
class LabelWidget : public TextWidget<Label> {
public:
    LabelWidget();
    const char* description() const override { return "Label"; }

    void setFontName(const std::string& name) { label().setFontName(name); }
    void setFontSize(float size) { label().setFontSize(size); }
    /// The text wraps at this width. Zero on an axis means as much as the text needs.
    void setAreaSize(Size size) { label().setDimensions(size); }
    /// Makes the text swell while it is pressed.
    void setTouchScaleEnabled(bool enabled) { m_touchScale = enabled; }

protected:
    void refreshState() override;

private:
    bool m_touchScale = false;
};

}  // namespace engine
