/*
 * Turns two touches into text and highlight areas. spotAt() snaps a point to a line and a
 * character boundary, spans() cuts what lies between the two spots into a range of x per line, and
 * text() and highlights() both work from those spans. Spots store indexes into a vector that is
 * only referenced, so clear() is due before that vector shrinks.
 */
#include "tavixsupport/ui/text/TextSelection.h"

#include "common/text/Utf8.h"
#include "tavixsupport/ui/text/cFontSupport.h"

bool TextSelection::begin(engine::Point point) {
    m_anchor = m_end = spotAt(point);
    return m_anchor.has_value();
}

void TextSelection::extend(engine::Point point) {
    // A point above or below the lines leaves the end where it was.
    if (const auto spot = spotAt(point)) m_end = spot;
}

std::optional<TextSelection::Spot> TextSelection::spotAt(engine::Point point) const {
    for (size_t index = 0; index < m_lines.size(); ++index) {
        const engine::Rect area = m_lines[index].GetLineInfoRect();
        if (m_lines[index].pieces.empty() || point.y < area.minY() || point.y > area.maxY()) continue;
        Spot spot{index, area.minX()};
        for (const cSegmentPropertyInfo& piece : m_lines[index].pieces) {
            // With pieces in order from left to right, the last one that starts at or before the
            // point decides; left of them all, the line's edge stays.
            if (point.x >= piece.rect.minX()) spot.x = piece.GetTextPos(point.x);
        }
        return spot;
    }
    return std::nullopt;
}

std::vector<TextSelection::Span> TextSelection::spans() const {
    std::vector<Span> spans;
    if (!m_anchor) return spans;
    const auto [first, last] = std::minmax(*m_anchor, *m_end);
    for (size_t index = first.line; index <= last.line; ++index) {
        const engine::Rect area = m_lines[index].GetLineInfoRect();
        const Span span{&m_lines[index], index == first.line ? first.x : area.minX(),
                        index == last.line ? last.x : area.maxX()};
        if (span.to - span.from >= kTextEpsilon) spans.push_back(span);
    }
    return spans;
}

std::string TextSelection::text() const {
    std::wstring text;
    for (const Span& span : spans()) {
        for (const cSegmentPropertyInfo& piece : span.line->pieces) text += piece.GetRangeString(span.from, span.to);
    }
    return nsCommon::g_GetUTF8FromUnicode(text);
}

std::vector<engine::Rect> TextSelection::highlights() const {
    std::vector<engine::Rect> areas;
    for (const Span& span : spans()) {
        areas.emplace_back(span.from, span.line->GetLineInfoRect().minY(), span.to - span.from, span.line->height);
    }
    return areas;
}
