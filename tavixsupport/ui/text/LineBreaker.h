#pragma once

#include "tavixsupport/ui/text/cLineInfo.h"

/// Fills lines of a given width with runs. A line ends after the last character that fits, or at a newline.
class LineBreaker {
public:
    /// With an image height above 0, every image is scaled to it.
    LineBreaker(float width, float lineInterval, float imageHeight)
        : m_width(width), m_lineInterval(lineInterval), m_imageHeight(imageHeight) {}

    /// Places a run without children. The pieces get their sizes, and no origin yet.
    void add(cSegmentProperty& run);
    std::vector<cLineInfo> takeLines() { return std::move(m_lines); }

private:
    void addImage(cSegmentProperty& run);
    void addText(cSegmentProperty& run);
    void append(cSegmentPropertyInfo piece, float interval);
    float room() const { return m_width - m_lines.back().width; }

    float m_width;
    float m_lineInterval;
    float m_imageHeight;
    std::vector<cLineInfo> m_lines;
};
