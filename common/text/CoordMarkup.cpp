/*
 * Writes coord links with StringFormat and reads the first link of a text by plain searching.
 * `firstLink` cuts the link into views of the caller's text, and the getters copy what they
 * return, so no result depends on that text afterwards.
 */
#include "common/text/CoordMarkup.h"

#include "common/text/StringUtils.h"

namespace nsCommon {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kOpen = "<coord";
constexpr std::string_view kClose = "</coord>";

struct Link {
    std::string_view tag;  // from "<coord" up to its ">"
    std::string_view content;
};

Link firstLink(std::string_view text) {
    const size_t open = text.find(kOpen);
    // A failed search yields npos, and searching from npos fails too, so testing `close` alone
    // covers all three searches.
    const size_t tagEnd = text.find('>', open);
    const size_t close = text.find(kClose, tagEnd);
    if (close == kNone) return {};
    return {text.substr(open, tagEnd - open), text.substr(tagEnd + 1, close - tagEnd - 1)};
}

}  // namespace

std::string StringFormatCoord(const char* content, const char* a, const char* b, const char* c) {
    if (!content || !a) return {};
    if (!b) return StringFormat("<coord %s>%s</coord>", a, content);
    if (!c) return StringFormat("<coord %s %s>%s</coord>", a, b, content);
    return StringFormat("<coord %s %s %s>%s</coord>", a, b, c, content);
}

std::string StringFormatCoord(const char* content, int x, int y, const char* a, const char* b, const char* c) {
    // The numbers join `a` in one argument, yet read back as separate parameters: "3 5 map" gives
    // 0, 1 and 2.
    return a ? StringFormatCoord(content, StringFormat("%d %d %s", x, y, a).c_str(), b, c) : "";
}

std::string GetParamCoord(std::string_view text, int index) {
    const auto words = StringSplit(firstLink(text).tag, " ");
    // Word 0 is the "<coord" itself, hence the shift by one.
    return index >= 0 && index < std::ssize(words) - 1 ? words[static_cast<size_t>(index) + 1] : "";
}

std::string GetContentCoord(std::string_view text, bool before, bool after) {
    if (!before && !after) return std::string(firstLink(text).content);
    const size_t at = text.find(before ? kOpen : kClose);
    if (at == kNone || at == 0) return {};
    return std::string(before ? text.substr(0, at) : text.substr(at + kClose.size()));
}

}  // namespace nsCommon
