/*
 * Passes every call on to the current StringLoader and keeps no texts itself, so its pointer stays
 * valid across `cleanup`.
 */
#include "common/text/ResourceLoader.h"

#include <algorithm>

#include "common/text/StringLoader.h"

ResourceLoader* ResourceLoader::getInstance() {
    static ResourceLoader front;
    return &front;
}

void ResourceLoader::cleanup() {
    StringLoader::cleanup();
}

bool ResourceLoader::loadStringResource(const std::string& path) {
    return StringLoader::getInstance()->initParser(path);
}

std::string ResourceLoader::getStringByKey(const std::string& key) const {
    return StringLoader::getInstance()->getStringByKey(key);
}

std::string ResourceLoader::getFromatStringByKey(const std::string& key) const {
    std::string text = getStringByKey(key);
    // Every brace is replaced, also in a key returned for want of a text: "{b}" becomes "<b>".
    std::replace(text.begin(), text.end(), '{', '<');
    std::replace(text.begin(), text.end(), '}', '>');
    return text;
}
