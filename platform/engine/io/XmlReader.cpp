/*
 * Wraps Expat's C callbacks as calls on an XmlHandler. readXml passes a Reading as the user data;
 * onText gathers into it, and onStart and onEnd flush it before they report their tag, so the
 * handler hears text and tags in document order.
 */
#include "engine/io/XmlReader.h"

#include <expat.h>

#include <memory>
#include <utility>

#include "engine/io/FileSystem.h"

namespace engine {
namespace {

/// Expat hands text over in pieces, cut at lines and entities; this joins them.
struct Reading {
    XmlHandler& handler;
    std::string text;

    void flushText() {
        // The text is emptied before the handler runs, and empty text is not reported.
        if (!text.empty()) handler.textHandler(std::exchange(text, {}));
    }
};

void onStart(void* context, const char* name, const char** pairs) {
    auto& reading = *static_cast<Reading*>(context);
    reading.flushText();
    XmlAttributes attributes;
    // Expat passes names and values alternately, ended by a null pointer.
    for (; *pairs; pairs += 2) attributes.push_back({pairs[0], pairs[1]});
    reading.handler.startElement(name, attributes);
}

void onEnd(void* context, const char* name) {
    auto& reading = *static_cast<Reading*>(context);
    reading.flushText();
    reading.handler.endElement(name);
}

void onText(void* context, const char* text, int length) {
    // The piece is not null-terminated, so its length must be used. "a&amp;b" comes in several
    // pieces and ends up as "a&b".
    static_cast<Reading*>(context)->text.append(text, static_cast<size_t>(length));
}

}  // namespace

const std::string* XmlAttributes::find(std::string_view name) const {
    for (const XmlAttribute& attribute : *this)
        if (attribute.name == name) return &attribute.value;
    return nullptr;
}

std::string XmlAttributes::text(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    // An attribute that is present but empty yields empty text, not the fallback.
    return value ? *value : std::string(fallback);
}

bool readXml(std::string_view document, XmlHandler& handler) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              &XML_ParserFree);
    // Expat takes the length as an int, so a larger document is refused before the handler hears
    // anything.
    if (!parser || !std::in_range<int>(document.size())) return false;
    Reading reading{handler, {}};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    // XML_TRUE marks this as the last piece, so a document that breaks off early fails.
    return XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
}

bool readXmlFile(const std::string& name, XmlHandler& handler) {
    const auto document = FileSystem::instance().read(name);
    return document && readXml(*document, handler);
}

}  // namespace engine
