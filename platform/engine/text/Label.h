#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/TextImage.h"

namespace engine {

/// Text in a TrueType font, tinted by the label's colour. Its size is known at once; its picture is made when drawn.
class Label : public Sprite, public TextHolder {
public:
    static Label* create();
    static Label* create(const std::string& text, const std::string& font, float fontSize, const Size& dimensions = {},
                         HorizontalAlign horizontal = HorizontalAlign::Center,
                         VerticalAlign vertical = VerticalAlign::Top);
    bool init(const std::string& text = {}, const TextStyle& style = {});

    const std::string& text() const override { return m_text; }
    void setText(const std::string& text) override;

    const TextStyle& style() const { return m_style; }
    const std::string& fontName() const { return m_style.font; }
    void setFontName(const std::string& font);
    float fontSize() const { return m_style.fontSize; }
    void setFontSize(float size);
    const Size& dimensions() const { return m_style.dimensions; }
    void setDimensions(const Size& dimensions);
    HorizontalAlign horizontalAlign() const { return m_style.horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign align);
    VerticalAlign verticalAlign() const { return m_style.verticalAlign; }
    void setVerticalAlign(VerticalAlign align);

    /// A black shadow, with an opacity from 0 to 1. Neither shadow nor stroke changes the label's size.
    void enableShadow(const Size& offset, float opacity, float blur);
    void disableShadow();
    bool hasShadow() const { return m_shadowOpacity > 0; }
    void enableStroke(const Color3& color, float width);
    void disableStroke() { enableStroke({}, 0); }
    bool hasStroke() const { return m_strokeWidth > 0; }

    /// Shows this texture in place of the label's own picture, until the text or the style changes.
    void setTexture(Texture* texture) override;
    void draw() override;

private:
    template <class Value>
    void change(Value& field, const Value& value);
    void measure();
    void rasterise();
    void drawBehind(Texture* texture, const Point& offset, const Color4& color);

    std::string m_text;
    TextStyle m_style;
    bool m_pictureStale = false;

    Ref<Texture> m_stroke;
    Color3 m_strokeColor;
    float m_strokeWidth = 0;
    Ref<Texture> m_shadow;
    Point m_shadowOffset;
    float m_shadowOpacity = 0;
    float m_shadowBlur = 0;
};

}  // namespace engine
