/*
 * Measures the text of a run and finds how much of it fits a given width. Measuring must come
 * first: it settles the font, expands the tabs and leaves the running widths that the fitting
 * search reads. An image run skips both.
 */
#include "tavixsupport/ui/text/cSegmentProperty.h"

#include <algorithm>
#include <cmath>

#include "common/text/Utf8.h"
#include "engine/render/TextureCache.h"
#include "tavixsupport/ui/text/cTextFormatManager.h"

std::string cSegmentProperty::GetContent() const {
    return nsCommon::g_GetUTF8FromUnicode(content);
}

bool cSegmentProperty::RemoveChild(size_t index) {
    if (index >= children.size()) return false;
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool cSegmentProperty::SetImageName(const std::string& file) {
    if (file == m_imageName) return true;
    const engine::Texture* texture = engine::TextureCache::instance().load(file);
    // A failed load returns before either member changes, so the run keeps the image it had.
    if (!texture) return false;
    m_imageName = file;
    m_imageSize = texture->size();
    return true;
}

void cSegmentProperty::CountContentWidth(const std::string& defaultFont, float defaultSize) {
    if (HaveImage()) return;
    if (fontName.empty()) {
        fontName = defaultFont;
        fontSize = defaultSize;
    }
    const strFontInfo font{fontName, fontSize};
    std::vector<float> widths{0};
    for (const wchar_t character : content) {
        // Both count as zero here: a tab gets its width from DealTabs, and a line break takes
        // none.
        const bool hasWidth = character != L'\n' && character != L'\t';
        widths.push_back(widths.back() +
                         (hasWidth ? cTextFormatManager::GetInstance()->glyphWidth(font, character) : 0));
    }
    const float spaceWidth = cFontSupport::GetInstance()->GetFontBlankSpaceWidth(fontName, fontSize);
    if (!DealTabs(positions, widths, content, spaceWidth)) positions = widths;
}

bool cSegmentProperty::DealTabs(std::vector<float>& positions, const std::vector<float>& widths, std::wstring& text,
                                float spaceWidth) {
    constexpr float kSpacesPerStop = 8;
    if (spaceWidth <= kTextEpsilon || text.empty()) return false;
    std::wstring expanded;
    positions = {0};
    const auto append = [&](wchar_t character, float width) {
        expanded += character;
        positions.push_back(positions.back() + width);
    };

    float lineStart = 0;
    for (size_t index = 0; index < text.size();) {
        const size_t tabs = std::min(text.find_first_not_of(L'\t', index), text.size()) - index;
        if (tabs == 0) {
            append(text[index], widths[index + 1] - widths[index]);
            if (text[index++] == L'\n') lineStart = positions.back();
            continue;
        }
        const float stop = kSpacesPerStop * static_cast<float>(tabs) * spaceWidth;
        // With spaces 5 wide, a single tab has stops 40 apart; after text 20 wide the gap is 20,
        // which makes 4 spaces. Text that ends right on a stop gets the full 40.
        const float gap = stop - std::fmod(positions.back() - lineStart, stop);
        for (auto spaces = std::lround(std::ceil(gap / spaceWidth - kTextEpsilon)); spaces > 0; --spaces) {
            append(L' ', spaceWidth);
        }
        index += tabs;
    }
    text = std::move(expanded);
    return true;
}

int cSegmentProperty::GetClosestWidthTextEndPos(int start, int end, float width) const {
    if (HaveImage() || start < 0 || start >= end || end >= std::ssize(positions)) return 0;
    const auto first = positions.begin();
    // With positions 0, 10, 20, 30, start 1, end 3 and width 15, the limit is 25; the first larger
    // entry is at 3, so the result is 2. When not even one character fits, the result is `start`.
    const auto tooFar = std::upper_bound(first + start + 1, first + end + 1, positions[start] + width);
    return static_cast<int>(tooFar - first) - 1;
}
