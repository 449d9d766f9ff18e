#pragma once

#include <string>

/// The string table: every text that the player reads is fetched here by key.
class ResourceLoader {
public:
    static ResourceLoader* getInstance();
    /// Forgets all texts.
    static void cleanup();

    /// Adds the texts of an XML string file; true when it parsed.
    bool loadStringResource(const std::string& path);
    /// The key's text, or the key itself when it has none, so that a missing text shows on screen.
    std::string getStringByKey(const std::string& key) const;
    /// The same as rich text: string files write the markup's angle brackets as braces.
    std::string getFromatStringByKey(const std::string& key) const;
};
