/*
 * Builds a tree of values from plist XML and reads text, numbers and flags out of it. The builder
 * keeps a stack of open containers: a start tag pushes one, and its end tag moves it into the
 * container below. Scalars are kept as text and converted at each call, so malformed content shows
 * up as zeros rather than as an error.
 */
#include "engine/io/Plist.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/io/FileSystem.h"
#include "engine/io/XmlReader.h"

namespace engine {
namespace {

/// Values are destroyed recursively, so a hostile file must not nest them without end.
constexpr size_t kMaxDepth = 64;

/// Takes the next number off the front of `text`; 0 when there is none or it does not fit.
template <typename Number>
Number takeNumber(std::string_view& text) {
    // Skips braces, commas and other separators; with no number left this empties the view, and
    // the result is 0.
    text.remove_prefix(std::min(text.find_first_of("-.0123456789"), text.size()));
    Number value = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), value).ptr;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return std::isfinite(value) ? value : 0;
}

}  // namespace

class Plist::Builder : public XmlHandler {
public:
    Plist takeRoot() {
        auto& values = m_open.front().m_children;
        return m_tooDeep || values.empty() ? Plist() : std::move(values.front());
    }

    void startElement(const std::string& name, const XmlAttributes&) override {
        // An empty element may bring no text, and must not inherit that of the element before it.
        m_text.clear();
        // The collector takes one place on the stack, so any element inside 64 nested containers
        // trips this. The flag stays set, and takeRoot() then gives up the whole document.
        m_tooDeep |= m_open.size() > kMaxDepth;
        if (m_tooDeep) return;
        if (name == "dict") m_open.push_back(keyedValue(Kind::Dictionary));
        if (name == "array") m_open.push_back(keyedValue(Kind::Array));
    }

    void textHandler(const std::string& text) override { m_text = text; }

    void endElement(const std::string& name) override {
        if (m_tooDeep || name == "plist") return;
        if (name == "key") {
            m_key = m_text;
        } else if (name == "dict" || name == "array") {
            Plist finished = std::move(m_open.back());
            m_open.pop_back();
            m_open.back().m_children.push_back(std::move(finished));
        } else {
            Plist scalar = keyedValue(Kind::Scalar);
            scalar.m_text = name == "true" ? "1" : name == "false" ? "0" : m_text;
            m_open.back().m_children.push_back(std::move(scalar));
        }
    }

private:
    // Taking the key empties it, so array items get none. Containers take theirs at the start tag,
    // before the keys inside them overwrite it.
    Plist keyedValue(Kind kind) {
        Plist value;
        value.m_kind = kind;
        value.m_key = std::exchange(m_key, {});
        return value;
    }

    std::vector<Plist> m_open{Plist()};  // the first one only collects the root
    std::string m_key;
    std::string m_text;
    bool m_tooDeep = false;
};

Plist Plist::parse(std::string_view document) {
    Builder builder;
    return readXml(document, builder) ? builder.takeRoot() : Plist();
}

Plist Plist::load(const std::string& name) {
    return parse(FileSystem::instance().read(name).value_or(""));
}

const Plist& Plist::operator[](std::string_view key) const {
    static const Plist missing;
    if (!isDictionary()) return missing;
    // With duplicate keys the first one wins.
    for (const Plist& child : m_children)
        if (child.m_key == key) return child;
    return missing;
}

std::string Plist::text(std::string_view fallback) const {
    return m_kind == Kind::Scalar ? m_text : std::string(fallback);
}

int Plist::integer(int fallback) const {
    std::string_view text = m_text;
    // The fallback serves only values that are not scalars: "3.7" gives 3, and text without digits
    // gives 0.
    return m_kind == Kind::Scalar ? takeNumber<int>(text) : fallback;
}

float Plist::number(float fallback) const {
    return m_kind == Kind::Scalar ? numbers(1).front() : fallback;
}

bool Plist::boolean(bool fallback) const {
    // A true element was stored as "1" and passes as a number; the comparison catches the word
    // written as text.
    return m_text == "true" || integer(fallback) != 0;
}

std::vector<float> Plist::numbers(size_t count) const {
    std::string_view text = m_text;
    std::vector<float> values(count);
    for (float& value : values) value = takeNumber<float>(text);
    return values;
}

}  // namespace engine
