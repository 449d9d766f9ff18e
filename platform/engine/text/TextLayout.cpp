#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/View.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Longer text is cut off, so that its picture fits a texture.
constexpr float kLargestSide = 8192;
/// Likewise for both sides together: a few bytes of layout could otherwise ask for a quarter of a gigabyte.
constexpr float kLargestArea = kLargestSide * 1024;

/// Whether a line may end between two characters: after a space, or beside an ideograph.
bool mayBreak(char32_t before, char32_t after) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。！？：；、）》」”…";
    if (before == U' ') return after != U' ';
    return std::max(before, after) >= kFirstIdeographic && kNeverFirst.find(after) == std::u32string_view::npos;
}

int widthOf(std::u32string_view text, Font& font) {
    int width = 0;
    for (const char32_t character : text) width += font.advance(character);
    return width;
}

/// Where something starts that has `spare` room: alignments count halves of it.
template <class Align>
int startOf(int spare, Align align) {
    return spare * std::clamp(static_cast<int>(align), 0, 2) / 2;
}

/// A font's advances do not grow exactly with its size, so the difference from `width` is spread over the line.
void drawLine(std::u32string_view text, Font& font, Image& image, Point pen, float width) {
    const float stretch = width / static_cast<float>(std::max(widthOf(text, font), 1));
    for (const char32_t character : text) {
        font.draw(character, image, static_cast<int>(std::lround(pen.x)), static_cast<int>(std::lround(pen.y)));
        pen.x += static_cast<float>(font.advance(character)) * stretch;
    }
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : m_style(style), m_font(Font::get(style.font, style.fontSize)), m_characters(decodeUtf8(text)) {
    for (std::u32string_view rest = m_characters; !rest.empty();) {
        const size_t end = std::min(rest.find(U'\n'), rest.size());
        addParagraph(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

Size TextLayout::size() const {
    int widest = 0;
    for (const Line& line : m_lines) widest = std::max(widest, line.width);
    const auto side = [](float given, int needed) {
        return std::min(given > 0 ? std::ceil(given) : static_cast<float>(needed), kLargestSide);
    };
    const float width = side(m_style.dimensions.width, widest);
    const float tallest = std::floor(kLargestArea / std::max(width, 1.0f));
    return {width, std::min(side(m_style.dimensions.height, textHeight()), tallest)};
}

Image TextLayout::render(float pixelScale) const {
    const Size box = size();
    const Size pixels = box * pixelScale;
    Image image(static_cast<int>(std::ceil(pixels.width)), static_cast<int>(std::ceil(pixels.height)));
    Font& font = Font::get(m_style.font, static_cast<float>(m_font.size()) * pixelScale);

    int top = startOf(static_cast<int>(box.height) - textHeight(), m_style.verticalAlign);
    // Lines that overflow their box show their beginning.
    if (m_lines.size() > 1) top = std::max(top, 0);
    for (const Line& line : m_lines) {
        const Point pen{startOf(static_cast<int>(box.width) - line.width, m_style.horizontalAlign),
                        top + m_font.ascent()};
        drawLine(line.text, font, image, pen * pixelScale, static_cast<float>(line.width) * pixelScale);
        top += m_font.lineHeight();
    }
    return image;
}

int TextLayout::textHeight() const {
    return static_cast<int>(m_lines.size()) * m_font.lineHeight();
}

void TextLayout::addParagraph(std::u32string_view rest) {
    do {
        std::u32string_view text = rest.substr(0, fittingLength(rest));
        rest.remove_prefix(text.size());
        while (!rest.empty() && text.ends_with(U' ')) text.remove_suffix(1);
        m_lines.push_back({text, widthOf(text, m_font)});
    } while (!rest.empty());
}

/// How much of `text` goes on one line: whole words if possible, and at least one character.
size_t TextLayout::fittingLength(std::u32string_view text) const {
    const float limit = std::ceil(m_style.dimensions.width);
    if (limit <= 0) return text.size();
    size_t lastBreak = 0;
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreak(text[i - 1], text[i])) lastBreak = i;
        width += m_font.advance(text[i]);
        if (i > 0 && static_cast<float>(width) > limit && text[i] != U' ') return lastBreak ? lastBreak : i;
    }
    return text.size();
}

float textPixelScale(const Size& size) {
    const View& view = View::instance();
    const float ofView = view.viewport().size.width / view.designSize().width;
    const float mostThatFits = std::floor(kLargestSide / std::max({size.width, size.height, 1.0f}));
    return std::max(1.0f, std::min(ofView, mostThatFits));
}

}  // namespace engine
