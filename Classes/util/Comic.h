#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A comic as tables and code refer to it: "2(6)" is the comic named 2, of six pages.
struct Comic {
    std::string name;
    unsigned pageCount = 0;

    /// Nothing for a text without both parentheses, in their order.
    static std::optional<Comic> parse(std::string_view text);

    std::vector<std::string> pagePaths() const;
};
