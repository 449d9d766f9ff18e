#pragma once

#include <string>
#include <vector>

#include "tavixsupport/ui/text/cSegmentProperty.h"

/// The part of a run that lies on one line. Positions are in the space of the box that shows it.
struct cSegmentPropertyInfo {
    cSegmentProperty* run = nullptr;
    std::wstring text;
    engine::Rect rect;
    /// The run's characters from `first` to `last` - 1.
    int first = 0;
    int last = 0;

    bool isImage() const { return run && run->HaveImage(); }
    /// How many of the piece's characters lie wholly left of x.
    int GetTextIndex(float x) const;
    /// The character boundary at or left of x.
    float GetTextPos(float x) const;
    /// The text between the boundaries at two positions; a `to` of 0 means the end.
    std::wstring GetRangeString(float from, float to) const;
};

/// One line of a rich text.
struct cLineInfo {
    float height = 0;
    float width = 0;
    std::vector<cSegmentPropertyInfo> pieces;

    engine::Rect GetLineInfoRect() const {
        return {pieces.empty() ? engine::Point{} : pieces.front().rect.origin, {width, height}};
    }
};
