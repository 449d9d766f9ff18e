#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// An element's attributes in file order.
struct XmlAttributes : std::vector<XmlAttribute> {
    /// The value of the named attribute, or null.
    const std::string* find(std::string_view name) const;
    std::string text(std::string_view name, std::string_view fallback = {}) const;
};

/// Hears a document's elements as they are read.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;

    virtual void startElement(const std::string& name, const XmlAttributes& attributes) = 0;
    virtual void endElement(const std::string& /*name*/) {}
    /// All the text between two tags, in one piece, white space included.
    virtual void textHandler(const std::string& /*text*/) {}
};

/// Reads a document. When it is malformed the result is false, and the handler has heard the part before the fault.
bool readXml(std::string_view document, XmlHandler& handler);
/// The same for a file found through the search paths.
bool readXmlFile(const std::string& name, XmlHandler& handler);

}  // namespace engine
