/*
 * Fills lines greedily: a run goes onto the last line as far as there is room, and the rest opens
 * new lines. add() picks the image or the text path, and both end in append(), where the width and
 * height of the line grow. The first line must exist before either path starts, because room() and
 * append() read m_lines.back().
 */
#include "tavixsupport/ui/text/LineBreaker.h"

#include "tavixsupport/ui/text/cFontSupport.h"

void LineBreaker::add(cSegmentProperty& run) {
    if (m_width <= kTextEpsilon) return;
    if (m_lines.empty()) m_lines.emplace_back();
    if (run.HaveImage()) {
        addImage(run);
    } else {
        addText(run);
    }
}

void LineBreaker::addImage(cSegmentProperty& run) {
    engine::Size size{run.GetImgWidth(), run.GetImgHeight()};
    if (size.isEmpty() || size.width > m_width) return;
    if (m_imageHeight > kTextEpsilon) size = size * (m_imageHeight / size.height);
    const bool fits = size.width <= room();
    if (!fits) m_lines.emplace_back();
    append({&run, {}, {{}, size}}, fits ? m_lineInterval : 0);
}

void LineBreaker::addText(cSegmentProperty& run) {
    const int length = static_cast<int>(run.content.size());
    const float height = cFontSupport::GetInstance()->GetFontHeight(run.fontName, run.fontSize);
    for (int first = 0; first < length;) {
        const float firstWidth = run.positions[first + 1] - run.positions[first];
        // A character wider than a whole line would fit nowhere and the loop would not end, so the
        // rest of the run is dropped.
        if (firstWidth > m_width) return;
        const size_t newline = run.content.find(L'\n', first);
        const bool hasNewline = newline != std::wstring::npos;
        if (firstWidth <= room()) {
            const int limit = hasNewline ? static_cast<int>(newline) + 1 : length;
            // At least one character is taken, so that the loop moves on.
            const int last = std::max(first + 1, run.GetClosestWidthTextEndPos(first, limit, room()));
            const engine::Size size{run.positions[last] - run.positions[first], height};
            append({&run, run.content.substr(first, last - first), {{}, size}, first, last}, m_lineInterval);
            first = last;
        }
        // In a run of "a" and a newline, first reaches the length 2, yet a line is still opened,
        // so that the next run starts below.
        if (hasNewline || first < length) m_lines.emplace_back();
    }
}

void LineBreaker::append(cSegmentPropertyInfo piece, float interval) {
    cLineInfo& line = m_lines.back();
    line.width += piece.rect.size.width;
    line.height = std::max(line.height, piece.rect.size.height + interval);
    line.pieces.push_back(std::move(piece));
}
