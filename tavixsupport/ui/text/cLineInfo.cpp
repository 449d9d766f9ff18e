/*
 * Converts between positions on a line and characters of a piece.
 */
#include "tavixsupport/ui/text/cLineInfo.h"

int cSegmentPropertyInfo::GetTextIndex(float x) const {
    if (!run || isImage() || x <= rect.minX()) return 0;
    // The run counts from its own start, the piece from first: with first 5 and an end at 8, the
    // index is 3.
    return std::max(0, run->GetClosestWidthTextEndPos(first, last, x - rect.minX()) - first);
}

float cSegmentPropertyInfo::GetTextPos(float x) const {
    if (!run || isImage()) return rect.minX();
    // The run's positions go on across lines, so the piece's own start is subtracted.
    return rect.minX() + run->positions[first + GetTextIndex(x)] - run->positions[first];
}

std::wstring cSegmentPropertyInfo::GetRangeString(float from, float to) const {
    const size_t start = GetTextIndex(from);
    const size_t end = to == 0 ? text.size() : GetTextIndex(to);
    return start < end ? text.substr(start, end - start) : L"";
}
