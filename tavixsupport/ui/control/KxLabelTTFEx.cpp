/*
 * Renders a text once and lets labels of the same text and style use the one texture. `setText`
 * asks `sharedTexture` for the picture, which looks in the texture cache before it renders and
 * stores what it renders. The label itself is changed only once a picture is at hand.
 */
#include "tavixsupport/ui/control/KxLabelTTFEx.h"

#include "common/text/StringFormat.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

KxLabelTTFEx* KxLabelTTFEx::create(const std::string& text, const std::string& font, float fontSize,
                                   engine::Size dimensions, engine::HorizontalAlign horizontal,
                                   engine::VerticalAlign vertical) {
    const engine::TextStyle style{font, fontSize, dimensions, horizontal, vertical};
    // Starts out empty so that the text goes through `setText` below; given the text here, that
    // call would see no change and return.
    auto* label = engine::create<KxLabelTTFEx>(std::string(), style);
    if (label) label->setText(text);
    return label;
}

void KxLabelTTFEx::setText(const std::string& newText) {
    if (newText == text()) return;
    if (newText.empty()) return Label::setText(newText);

    // Fetched before anything is altered, which is what leaves the old text and picture in place
    // on failure.
    engine::Texture* picture = sharedTexture(newText);
    if (!picture) return;
    Label::setText(newText);
    setTexture(picture);
    setTextureRect({{}, picture->size()});
}

engine::Texture* KxLabelTTFEx::sharedTexture(const std::string& text) const {
    // Style is part of the key along with the text, so labels that differ only in alignment get
    // separate pictures.
    const std::string key = nsCommon::StringFormat(
        "%s_%s_%d_%d_%d_%d_%d", text, fontName(), static_cast<int>(fontSize()), static_cast<int>(dimensions().width),
        static_cast<int>(dimensions().height), static_cast<int>(horizontalAlign()), static_cast<int>(verticalAlign()));
    auto& cache = engine::TextureCache::instance();
    if (engine::Texture* cached = cache.find(key)) return cached;

    const int alignment = engine::textAlignmentCode(horizontalAlign(), verticalAlign());
    // Zero stands for a pair of alignments that cannot be rendered.
    if (alignment == 0) return nullptr;
    const auto pixels = [](float points) {
        // Sizes are given in points, so a font size of 18 at a scale factor of 2 is rendered at 36
        // pixels.
        return static_cast<int>(points * engine::Director::instance().contentScaleFactor());
    };
    auto image = engine::renderText(text, pixels(dimensions().width), pixels(dimensions().height), alignment,
                                    fontName(), pixels(fontSize()));
    return image ? cache.add(key, std::move(*image)) : nullptr;
}
