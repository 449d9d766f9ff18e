#include "engine/text/TextImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Longer text is cut off, so that its picture fits a texture.
constexpr float kLargestSide = 8192;
constexpr int kAlignmentBits = 4;

struct Line {
    std::u32string_view text;
    int width = 0;
};

/// Whether a line may end between two characters: after a space, or beside an ideograph.
bool mayBreak(char32_t before, char32_t after) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。！？：；、）》」”…";
    if (before == U' ') return after != U' ';
    return std::max(before, after) >= kFirstIdeographic && kNeverFirst.find(after) == std::u32string_view::npos;
}

/// A text broken into lines.
class Layout {
public:
    Layout(std::string_view text, const TextStyle& style)
        : m_style(style), m_font(Font::get(style.font, style.fontSize)), m_characters(decodeUtf8(text)) {
        for (std::u32string_view rest = m_characters; !rest.empty();) {
            const size_t end = std::min(rest.find(U'\n'), rest.size());
            addParagraph(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }

    Size size() const {
        int widest = 0;
        for (const Line& line : m_lines) widest = std::max(widest, line.width);
        const auto side = [](float given, int needed) {
            return std::min(given > 0 ? std::ceil(given) : static_cast<float>(needed), kLargestSide);
        };
        return {side(m_style.dimensions.width, widest), side(m_style.dimensions.height, textHeight())};
    }

    Image render() const {
        const Size box = size();
        Image image(static_cast<int>(box.width), static_cast<int>(box.height));
        // Alignments count halves of the spare room. Lines that overflow their box show their beginning.
        int top = (image.height() - textHeight()) * static_cast<int>(m_style.verticalAlign) / 2;
        if (m_lines.size() > 1) top = std::max(top, 0);
        for (const Line& line : m_lines) {
            int x = (image.width() - line.width) * static_cast<int>(m_style.horizontalAlign) / 2;
            for (const char32_t character : line.text) {
                m_font.draw(character, image, x, top);
                x += m_font.advance(character);
            }
            top += m_font.lineHeight();
        }
        return image;
    }

private:
    int textHeight() const { return static_cast<int>(m_lines.size()) * m_font.lineHeight(); }

    void addParagraph(std::u32string_view rest) {
        do {
            std::u32string_view text = rest.substr(0, fittingLength(rest));
            rest.remove_prefix(text.size());
            while (!rest.empty() && text.ends_with(U' ')) text.remove_suffix(1);
            Line& line = m_lines.emplace_back(Line{text});
            for (const char32_t character : text) line.width += m_font.advance(character);
        } while (!rest.empty());
    }

    /// How much of `text` goes on one line: whole words if possible, and at least one character.
    size_t fittingLength(std::u32string_view text) const {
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

    const TextStyle& m_style;
    Font& m_font;
    std::u32string m_characters;
    std::vector<Line> m_lines;
};

/// Each half of an alignment code is 1 for the start, 2 for the end and 3 for the centre.
constexpr int kCodeOfAlignment[] = {1, 3, 2};

template <class Align>
Align alignmentOf(int code) {
    const auto found = std::find(std::begin(kCodeOfAlignment), std::end(kCodeOfAlignment), code);
    return static_cast<Align>(found == std::end(kCodeOfAlignment) ? 0 : found - std::begin(kCodeOfAlignment));
}

}  // namespace

Size measureText(std::string_view text, const TextStyle& style) {
    return Layout(text, style).size();
}

Image renderText(std::string_view text, const TextStyle& style) {
    return Layout(text, style).render();
}

std::optional<Image> renderText(std::string_view text, int width, int height, int alignmentCode,
                                const std::string& font, int fontSize) {
    const TextStyle style{font,
                          static_cast<float>(fontSize),
                          {width, height},
                          alignmentOf<HorizontalAlign>(alignmentCode & ((1 << kAlignmentBits) - 1)),
                          alignmentOf<VerticalAlign>(alignmentCode >> kAlignmentBits)};
    Image image = renderText(text, style);
    if (image.empty()) return std::nullopt;
    return image;
}

int textAlignmentCode(HorizontalAlign horizontal, VerticalAlign vertical) {
    const auto across = static_cast<size_t>(horizontal);
    const auto down = static_cast<size_t>(vertical);
    if (std::max(across, down) >= std::size(kCodeOfAlignment)) return 0;
    return kCodeOfAlignment[down] << kAlignmentBits | kCodeOfAlignment[across];
}

}  // namespace engine
