#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/io/XmlReader.h"

/// Reads string files and keeps their texts by key. Game code goes through ResourceLoader.
class StringLoader : private engine::XmlHandler {
public:
    static StringLoader* getInstance();
    static void cleanup();

    /// Adds a file's texts; a key that is defined again takes the later text.
    bool initParser(const std::string& path);
    /// The key's text, or the key itself when it has none.
    std::string getStringByKey(const std::string& key) const;

private:
    void startElement(const std::string& name, const engine::XmlAttributes& attributes) override;
    void textHandler(const std::string& text) override;
    void endElement(const std::string& name) override;

    std::unordered_map<std::string, std::string> m_strings;
    std::optional<std::string> m_currentKey;  // set inside a "string" element
    std::string m_currentText;
};
