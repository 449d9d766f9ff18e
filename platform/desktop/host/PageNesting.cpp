#include "desktop/host/PageNesting.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace desktop {
namespace {

using Names = std::span<const std::string_view>;

bool isOneOf(std::string_view name, Names names) {
    return std::ranges::find(names, name) != names.end();
}

/// Elements without content in HTML. Inside SVG and MathML most of them are ordinary elements.
constexpr std::string_view kEmpty[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                       "input", "link", "meta", "param", "source", "track", "wbr"};
/// The ones among them that end SVG and MathML, and so stay empty even there.
constexpr std::string_view kEmptyEverywhere[] = {"br", "embed", "hr", "img", "meta"};
constexpr std::string_view kForeignRoots[] = {"svg", "math"};
/// The parser merges these into the one of each that it has, so they never nest.
constexpr std::string_view kMerged[] = {"html", "head", "body"};
/// Their text is not markup, up to their own end tag.
constexpr std::string_view kTextOnly[] = {"script", "style",   "textarea", "title",    "xmp",
                                          "iframe", "noembed", "noframes", "noscript", "plaintext"};
/// Elements whose end tag may be left out, because what follows implies it.
constexpr std::string_view kEndImplied[] = {"p",  "li",    "dt",    "dd",    "td",     "th",
                                            "tr", "tbody", "thead", "tfoot", "option", "optgroup"};
/// Block elements, which end an open paragraph, and whose end tags also end the implied ones inside them.
constexpr std::string_view kBlocks[] = {
    "address",    "article", "aside",  "blockquote", "center", "details", "dialog", "dir",  "div", "dl",  "fieldset",
    "figcaption", "figure",  "footer", "header",     "hgroup", "listing", "main",   "menu", "nav", "ol",  "pre",
    "section",    "summary", "ul",     "h1",         "h2",     "h3",      "h4",     "h5",   "h6",  "form"};
/// End tags that end the implied ones inside them as well.
constexpr std::string_view kEndsImpliedToo[] = {"li",    "dd",    "dt",    "td",    "th",     "tr",
                                                "tbody", "thead", "tfoot", "table", "select", "button"};

/// Which open elements a start tag ends, when only elements with implied ends lie above them.
Names endedBy(std::string_view name) {
    static constexpr std::string_view kItem[] = {"li"}, kTerm[] = {"dt", "dd"}, kCell[] = {"td", "th"}, kRow[] = {"tr"},
                                      kSection[] = {"tbody", "thead", "tfoot"}, kOption[] = {"option"},
                                      kGroup[] = {"optgroup", "option"}, kParagraph[] = {"p"};
    if (name == "li") return kItem;
    if (name == "dt" || name == "dd") return kTerm;
    if (name == "td" || name == "th") return kCell;
    if (name == "tr") return kRow;
    if (name == "tbody" || name == "thead" || name == "tfoot") return kSection;
    if (name == "option") return kOption;
    if (name == "optgroup") return kGroup;
    if (name == "p") return kParagraph;
    return {};
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// One tag: its name in lower case, and where the text after it begins.
struct Tag {
    std::string name;
    size_t end = std::string_view::npos;
};

/// Reads a tag from just after its "<" or "</" as HTML's tokenizer does, so that a ">" in a quoted value does not end
/// it and a quote in the wrong place does not hide what follows.
Tag readTag(std::string_view html, size_t at) {
    Tag tag;
    while (at < html.size() && !isSpace(html[at]) && html[at] != '/' && html[at] != '>') tag.name += lower(html[at++]);
    enum class State { BeforeName, Name, AfterName, BeforeValue, Quoted, Unquoted, AfterQuoted };
    State state = State::BeforeName;
    char quote = 0;
    for (; at < html.size(); ++at) {
        const char c = html[at];
        switch (state) {
            case State::BeforeName:
                if (c == '>') return {tag.name, at + 1};
                if (!isSpace(c) && c != '/') state = State::Name;
                break;
            case State::Name:
                if (c == '>') return {tag.name, at + 1};
                if (c == '=') state = State::BeforeValue;
                if (isSpace(c) || c == '/') state = State::AfterName;
                break;
            case State::AfterName:
                if (c == '>') return {tag.name, at + 1};
                if (c == '=') state = State::BeforeValue;
                if (!isSpace(c) && c != '/' && c != '=') state = State::Name;
                break;
            case State::BeforeValue:
                if (c == '>') return {tag.name, at + 1};
                if (c == '"' || c == '\'') {
                    quote = c;
                    state = State::Quoted;
                } else if (!isSpace(c)) {
                    state = State::Unquoted;
                }
                break;
            case State::Quoted:
                if (c == quote) state = State::AfterQuoted;
                break;
            case State::Unquoted:
                if (c == '>') return {tag.name, at + 1};
                if (isSpace(c)) state = State::BeforeName;
                break;
            case State::AfterQuoted:
                if (c == '>') return {tag.name, at + 1};
                state = State::BeforeName;
                break;
        }
    }
    return tag;
}

/// The open elements, as far as they can be told from the tags.
class OpenElements {
public:
    size_t depth() const { return m_names.size(); }

    void start(std::string_view name) {
        const bool foreign = m_foreign > 0;
        if (isOneOf(name, kMerged)) return;
        if (isOneOf(name, kEmptyEverywhere) || (!foreign && isOneOf(name, kEmpty))) return;
        // Inside SVG and MathML the rules for implied ends differ; keeping everything open errs on the deep side.
        if (!foreign) {
            if (!endImplied(endedBy(name)) && isOneOf(name, kBlocks) && top() == "p") pop();
        }
        push(name);
    }

    void end(std::string_view name) {
        if (top() == name) return pop();
        if (m_foreign == 0 && (isOneOf(name, kBlocks) || isOneOf(name, kEndsImpliedToo))) endImplied(Names(&name, 1));
    }

    /// An element that opens inside a stretch of text, and ends nothing.
    void push(std::string_view name) {
        m_names.emplace_back(name);
        std::transform(m_names.back().begin(), m_names.back().end(), m_names.back().begin(), lower);
        m_foreign += isOneOf(m_names.back(), kForeignRoots);
    }

    std::string_view top() const { return m_names.empty() ? std::string_view() : m_names.back(); }

private:
    /// Closes the nearest of `names` when nothing but elements with implied ends lies above it.
    bool endImplied(Names names) {
        for (size_t i = m_names.size(); i-- > 0;) {
            if (isOneOf(m_names[i], names)) {
                while (m_names.size() > i) pop();
                return true;
            }
            if (!isOneOf(m_names[i], kEndImplied)) return false;
        }
        return false;
    }

    void pop() {
        m_foreign -= isOneOf(m_names.back(), kForeignRoots);
        m_names.pop_back();
    }

    std::vector<std::string> m_names;
    int m_foreign = 0;
};

/// A stretch of text that holds no markup: a comment, character data, or the content of a script or the like, up to
/// `closing`. A "<" and a letter in it still count as an element that opens, but nothing in it closes one, so that a
/// mistake about where it ends makes the page seem deeper, never shallower.
struct Stretch {
    std::string closing;  ///< empty outside a stretch
    bool isElement = false;
};

bool startsWithEndTag(std::string_view text, std::string_view name) {
    if (text.size() < name.size() + 2 || !text.starts_with("</")) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (lower(text[i + 2]) != name[i]) return false;
    }
    const size_t after = name.size() + 2;
    return after == text.size() || isSpace(text[after]) || text[after] == '/' || text[after] == '>';
}

/// Reads from `at` to the end of the next tag, comment or declaration, and returns where it stopped.
size_t readMarkup(std::string_view html, size_t at, OpenElements& open, Stretch& stretch) {
    const size_t next = html.find('<', at);
    if (next == std::string_view::npos) return html.size();
    const std::string_view rest = html.substr(next);
    if (rest.starts_with("<!--")) {
        stretch = {"-->", false};
        return next + 4;
    }
    if (rest.starts_with("<![CDATA[")) {
        stretch = {"]]>", false};
        return next + 9;
    }
    const bool isEnd = rest.starts_with("</");
    const size_t nameAt = next + (isEnd ? 2 : 1);
    if (nameAt >= html.size() || !isLetter(html[nameAt])) {
        // A declaration or a processing instruction ends at the first ">"; a lone "<" is text.
        if (!isEnd && !rest.starts_with("<!") && !rest.starts_with("<?")) return next + 1;
        return std::min(html.find('>', nameAt), html.size() - 1) + 1;
    }
    const Tag tag = readTag(html, nameAt);
    if (isEnd) {
        open.end(tag.name);
    } else {
        open.start(tag.name);
        if (isOneOf(tag.name, kTextOnly)) stretch = {tag.name, true};
    }
    return std::min(tag.end, html.size());
}

/// Reads from `at` inside a stretch, up to its next "<" or its end, and returns where it stopped.
size_t readStretch(std::string_view html, size_t at, OpenElements& open, Stretch& stretch) {
    const size_t next = html.find('<', at);
    if (!stretch.isElement) {
        if (const size_t close = html.find(stretch.closing, at); close < next) {
            stretch = {};
            return close + 3;
        }
    }
    if (next == std::string_view::npos) return html.size();
    if (stretch.isElement && startsWithEndTag(html.substr(next), stretch.closing)) {
        // Whatever opened inside was text after all, unless it was not: then it all stays open.
        if (open.top() == stretch.closing) open.end(stretch.closing);
        stretch = {};
        return std::min(readTag(html, next + 2).end, html.size());
    }
    size_t end = next + 1;
    while (end < html.size() && isLetter(html[end])) ++end;
    if (end > next + 1) open.push(html.substr(next + 1, end - next - 1));
    return end;
}

}  // namespace

bool nestsDeeperThan(std::string_view html, size_t limit) {
    OpenElements open;
    Stretch stretch;
    for (size_t at = 0; at < html.size() && open.depth() <= limit;) {
        at = stretch.closing.empty() ? readMarkup(html, at, open, stretch) : readStretch(html, at, open, stretch);
    }
    return open.depth() > limit;
}

}  // namespace desktop
