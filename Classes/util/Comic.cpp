/*
 * Reads a comic's name and page count from a short text and lists the paths of its pages.
 */
#include "Classes/util/Comic.h"

#include <algorithm>
#include <charconv>

#include "Classes/util/Paths.h"

namespace {

/// The text can come from a downloaded table row.
constexpr unsigned kMostPages = 100;

}  // namespace

std::optional<Comic> Comic::parse(std::string_view text) {
    const size_t open = text.find('(');
    const size_t close = text.find(')');
    // A missing "(" gives `npos`, which is greater than any found position, so this covers it too.
    if (close == std::string_view::npos || open > close) return std::nullopt;
    unsigned pages = 0;
    // Without a readable number the count stays 0, as for "2()"; "2(500)" is cut to 100 below.
    std::from_chars(text.data() + open + 1, text.data() + close, pages);
    return Comic{std::string(text.substr(0, open)), std::min(pages, kMostPages)};
}

std::vector<std::string> Comic::pagePaths() const {
    std::vector<std::string> paths;
    for (unsigned page = 0; page < pageCount; ++page) paths.push_back(g_GetCartoonName(name, static_cast<int>(page)));
    return paths;
}
