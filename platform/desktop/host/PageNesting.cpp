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
/// Their text is not markup, up to their own end tag. The page library parses without scripts, so a "noscript"
/// holds markup.
constexpr std::string_view kTextOnly[] = {"script", "style",   "textarea", "title",    "xmp",
                                          "iframe", "noembed", "noframes", "plaintext"};
/// Elements whose end tag may be left out, because what follows implies it.
constexpr std::string_view kEndImplied[] = {"p",  "li",    "dt",    "dd",    "td",     "th",
                                            "tr", "tbody", "thead", "tfoot", "option", "optgroup"};
/// Block elements, which end an open paragraph, and whose end tags also end the implied ones inside them.
constexpr std::string_view kBlocks[] = {
    "address",    "article", "aside",  "blockquote", "center", "details", "dialog", "dir",  "div", "dl",  "fieldset",
    "figcaption", "figure",  "footer", "header",     "hgroup", "listing", "main",   "menu", "nav", "ol",  "pre",
    "section",    "summary", "ul",     "h1",         "h2",     "h3",      "h4",     "h5",   "h6",  "form"};
constexpr std::string_view kSections[] = {"tbody", "thead", "tfoot"};
/// End tags that end the implied ones inside them as well.
constexpr std::string_view kEndsImpliedToo[] = {"li",    "dd",    "dt",    "td",     "th",     "tr",     "tbody",
                                                "thead", "tfoot", "table", "select", "button", "option", "optgroup"};

/// What a start tag ends: the nearest open element among `ended`, when only elements among `over` lie above it.
struct ImpliedEnd {
    Names ended;
    Names over;
};

ImpliedEnd impliedEndOf(std::string_view name) {
    static constexpr std::string_view kItem[] = {"li"}, kTerm[] = {"dt", "dd"}, kCell[] = {"td", "th"}, kRow[] = {"tr"},
                                      kSection[] = {"tbody", "thead", "tfoot"}, kOption[] = {"option"},
                                      kParagraph[] = {"p"};
    // A browser ends an item or a term past a paragraph, but nests it in an item or a term of another kind.
    if (name == "li") return {kItem, kParagraph};
    if (name == "dt" || name == "dd") return {kTerm, kParagraph};
    if (name == "td" || name == "th") return {kCell, kEndImplied};
    if (name == "tr") return {kRow, kEndImplied};
    if (name == "tbody" || name == "thead" || name == "tfoot") return {kSection, kEndImplied};
    // Outside a list of options, an option ends only the option just before it.
    if (name == "option" || name == "optgroup") return {kOption, {}};
    if (name == "p") return {kParagraph, kEndImplied};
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
    size_t depth() const { return m_givenUp ? SIZE_MAX : m_names.size(); }
    /// For a text whose nesting cannot be told.
    void giveUp() { m_givenUp = true; }

    void start(std::string_view name) {
        const bool foreign = m_foreign > 0;
        if (isOneOf(name, kEmptyEverywhere)) return;
        // Inside SVG and MathML the rules for implied ends differ; keeping everything open errs on the deep side.
        if (foreign) return push(name);
        if (isOneOf(name, kMerged)) return;
        endImpliedBy(name);
        // A browser adds the groups and the row that a table's cell, row or column goes without.
        const bool isCell = name == "td" || name == "th";
        if ((isCell || name == "tr") && top() == "table") push("tbody");
        if (isCell && isOneOf(top(), kSections)) push("tr");
        if (name == "col" && top() == "table") push("colgroup");
        if (!isOneOf(name, kEmpty)) push(name);
    }

    void end(std::string_view name) {
        if (top() == name) return pop();
        if (m_foreign == 0 && (isOneOf(name, kBlocks) || isOneOf(name, kEndsImpliedToo)))
            endImplied({Names(&name, 1), kEndImplied});
    }

    /// An element that opens inside a stretch of text, and ends nothing.
    void push(std::string_view name) {
        m_names.emplace_back(name);
        std::transform(m_names.back().begin(), m_names.back().end(), m_names.back().begin(), lower);
        m_foreign += isOneOf(m_names.back(), kForeignRoots);
    }

    std::string_view top() const { return m_names.empty() ? std::string_view() : m_names.back(); }

private:
    void endImpliedBy(std::string_view name) {
        if (!endImplied(impliedEndOf(name)) && isOneOf(name, kBlocks) && top() == "p") pop();
    }

    /// Closes the nearest open element among `end.ended` when only elements among `end.over` lie above it.
    bool endImplied(const ImpliedEnd& end) {
        for (size_t i = m_names.size(); i-- > 0;) {
            if (isOneOf(m_names[i], end.ended)) {
                while (m_names.size() > i) pop();
                return true;
            }
            if (!isOneOf(m_names[i], end.over)) return false;
        }
        return false;
    }

    void pop() {
        m_foreign -= isOneOf(m_names.back(), kForeignRoots);
        m_names.pop_back();
    }

    std::vector<std::string> m_names;
    int m_foreign = 0;
    bool m_givenUp = false;
};

/// A stretch of text that holds no markup: a comment, or the content of a script or the like, up to its end. A "<"
/// and a letter in it still count as an element that opens, but nothing in it closes one, so that a mistake about
/// where it ends makes the page seem deeper, never shallower.
struct Stretch {
    enum class Kind { None, Comment, Element };
    Kind kind = Kind::None;
    size_t end = 0;       ///< of a comment
    std::string element;  ///< whose end tag ends it
    /// After "<!--" in a script, a "<script" hides the next end tag, up to "-->".
    bool escaped = false;
    bool doublyEscaped = false;
};

bool startsWithTag(std::string_view text, std::string_view opening, std::string_view name) {
    if (text.size() < opening.size() + name.size() || !text.starts_with(opening)) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (lower(text[i + opening.size()]) != name[i]) return false;
    }
    const size_t after = opening.size() + name.size();
    return after == text.size() || isSpace(text[after]) || text[after] == '/' || text[after] == '>';
}

/// Where a comment ends that opens just before `at`. As in HTML, "<!-->" and "<!--->" are whole, and "--!>" ends one.
size_t commentEnd(std::string_view html, size_t at) {
    if (html.substr(at).starts_with(">")) return at + 1;
    if (html.substr(at).starts_with("->")) return at + 2;
    const size_t dashes = html.find("-->", at);
    const size_t bang = html.find("--!>", at);
    if (dashes == std::string_view::npos && bang == std::string_view::npos) return html.size();
    return dashes < bang ? dashes + 3 : bang + 4;
}

/// Reads from `at` to the end of the next tag, comment or declaration, and returns where it stopped.
size_t readMarkup(std::string_view html, size_t at, OpenElements& open, Stretch& stretch) {
    const size_t next = html.find('<', at);
    if (next == std::string_view::npos) return html.size();
    const std::string_view rest = html.substr(next);
    if (rest.starts_with("<!--")) {
        stretch = {.kind = Stretch::Kind::Comment, .end = commentEnd(html, next + 4)};
        return next + 4;
    }
    // Character data belongs to SVG and MathML, which the page library does not draw, and where it ends depends
    // on rules for them that this does not follow.
    if (rest.starts_with("<![CDATA[")) return open.giveUp(), html.size();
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
        if (isOneOf(tag.name, kTextOnly)) stretch = {.kind = Stretch::Kind::Element, .element = tag.name};
    }
    return std::min(tag.end, html.size());
}

/// Counts the element that a "<" and a letter at `at` would open, and returns where its name ends.
size_t countOpening(std::string_view html, size_t at, OpenElements& open) {
    size_t end = at + 1;
    while (end < html.size() && isLetter(html[end])) ++end;
    if (end > at + 1) open.push(html.substr(at + 1, end - at - 1));
    return end;
}

/// Reads from `at` inside a comment, up to its next "<" or its end, and returns where it stopped.
size_t readComment(std::string_view html, size_t at, OpenElements& open, Stretch& stretch) {
    const size_t next = html.find('<', at);
    if (next >= stretch.end) {
        at = stretch.end;
        stretch = {};
        return at;
    }
    return countOpening(html, next, open);
}

/// Reads from `at` inside a script or the like, up to its next "<", its end or a change of its escaping, and
/// returns where it stopped.
size_t readElementText(std::string_view html, size_t at, OpenElements& open, Stretch& stretch) {
    const size_t next = html.find('<', at);
    if (stretch.escaped) {
        if (const size_t dashes = html.find("-->", at); dashes < next) {
            stretch.escaped = stretch.doublyEscaped = false;
            return dashes + 3;
        }
    }
    if (next == std::string_view::npos) return html.size();
    const std::string_view rest = html.substr(next);
    const bool isScript = stretch.element == "script";
    if (isScript && !stretch.escaped && rest.starts_with("<!--")) {
        stretch.escaped = true;
        return next + 2;  // "<!-->" escapes nothing
    }
    if (startsWithTag(rest, "</", stretch.element)) {
        if (stretch.doublyEscaped) {
            stretch.doublyEscaped = false;
            return next + 2 + stretch.element.size();
        }
        // Whatever opened inside was text after all, unless it was not: then it all stays open.
        if (open.top() == stretch.element) open.end(stretch.element);
        stretch = {};
        return std::min(readTag(html, next + 2).end, html.size());
    }
    if (isScript && stretch.escaped && startsWithTag(rest, "<", "script")) stretch.doublyEscaped = true;
    return countOpening(html, next, open);
}

}  // namespace

bool nestsDeeperThan(std::string_view html, size_t limit) {
    OpenElements open;
    Stretch stretch;
    for (size_t at = 0; at < html.size() && open.depth() <= limit;) {
        switch (stretch.kind) {
            case Stretch::Kind::None: at = readMarkup(html, at, open, stretch); break;
            case Stretch::Kind::Comment: at = readComment(html, at, open, stretch); break;
            case Stretch::Kind::Element: at = readElementText(html, at, open, stretch); break;
        }
    }
    return open.depth() > limit;
}

}  // namespace desktop
