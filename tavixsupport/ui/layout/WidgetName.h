#pragma once

#include <string>
#include <type_traits>

/// The name of a widget in a layout: a text, or a pattern with its numbers, as in `{"cell_%d_%d", row, column}`.
class WidgetName {
public:
    WidgetName(const char* name) : m_text(name) {}
    WidgetName(std::string name) : m_text(std::move(name)) {}
    /// Each number, of whatever integer or enum type, fills the next "%d".
    template <class First, class... Rest>
    WidgetName(std::string pattern, First first, Rest... rest) : m_text(std::move(pattern)) {
        fill(first);
        (fill(rest), ...);
    }

    const std::string& text() const { return m_text; }

private:
    template <class Number>
    void fill(Number number) {
        static_assert(std::is_integral_v<Number> || std::is_enum_v<Number>);
        const size_t mark = m_text.find("%d");
        if (mark != std::string::npos) m_text.replace(mark, 2, std::to_string(static_cast<long long>(number)));
    }

    std::string m_text;
};
