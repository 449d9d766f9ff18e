#pragma once

#include <optional>

#include "tavixsupport/ui/text/cLineInfo.h"

/// The characters of laid-out lines between where a finger landed and where it is now.
class TextSelection {
public:
    explicit TextSelection(const std::vector<cLineInfo>& lines) : m_lines(lines) {}

    void clear() { m_anchor = m_end = std::nullopt; }
    /// False when no line lies at that height.
    bool begin(engine::Point point);
    void extend(engine::Point point);

    std::string text() const;
    /// One rectangle for each line that has something selected.
    std::vector<engine::Rect> highlights() const;

private:
    /// A character boundary.
    struct Spot {
        size_t line = 0;
        float x = 0;
        auto operator<=>(const Spot&) const = default;  // NOLINT(modernize-use-nullptr): the 0 of a comparison
    };
    /// What is selected of one line.
    struct Span {
        const cLineInfo* line;
        float from;
        float to;
    };

    std::optional<Spot> spotAt(engine::Point point) const;
    std::vector<Span> spans() const;

    const std::vector<cLineInfo>& m_lines;
    std::optional<Spot> m_anchor;
    std::optional<Spot> m_end;
};
