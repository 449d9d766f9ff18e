/*
 * Gathers texts while the XML reader calls back: `startElement` sets the key, `textHandler`
 * collects, and `endElement` stores the result and resets both. The single instance is made on
 * first use; `cleanup` destroys it, so pointers from `getInstance` must not be kept across it.
 */
#include "common/text/StringLoader.h"

#include <memory>

#include "common/text/StringUtils.h"
#include "engine/core/Log.h"

namespace {

std::unique_ptr<StringLoader> s_instance;

}  // namespace

StringLoader* StringLoader::getInstance() {
    if (!s_instance) s_instance = std::make_unique<StringLoader>();
    return s_instance.get();
}

void StringLoader::cleanup() {
    s_instance.reset();
}

bool StringLoader::initParser(const std::string& path) {
    // A malformed file may have ended inside an element.
    m_currentKey.reset();
    m_currentText.clear();
    return engine::readXmlFile(path, *this);
}

std::string StringLoader::getStringByKey(const std::string& key) const {
    if (const auto found = m_strings.find(key); found != m_strings.end()) return found->second;
    engine::reportMissing("string", key);
    return key;
}

void StringLoader::startElement(const std::string& name, const engine::XmlAttributes& attributes) {
    // The first attribute's value is the key, whatever the attribute is called.
    if (name == "string" && !attributes.empty()) m_currentKey = attributes.front().value;
}

void StringLoader::textHandler(const std::string& text) {
    if (m_currentKey) m_currentText += text;
}

void StringLoader::endElement(const std::string&) {
    // An empty text is not stored, so looking it up yields the key, or an earlier text.
    if (m_currentKey && !m_currentText.empty()) {
        // Turns a written backslash and "n" into a real line break.
        nsCommon::StringUtils::stringReplace(m_currentText, "\\n", "\n");
        m_strings[*m_currentKey] = m_currentText;
    }
    m_currentKey.reset();
    m_currentText.clear();
}
