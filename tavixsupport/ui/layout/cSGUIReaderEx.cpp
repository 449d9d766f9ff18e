/*
 * Turns a layout file into a new widget tree through one shared reader. A parsed document comes
 * from the cache or from the file, and both ways lead to widgetFromAllJsonDictionary. That method
 * sets the directory and the format flag before any node is built, because the property readers
 * depend on both. They describe the current load, so each load overwrites them.
 */
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widget/Panel.h"
#include "tavixsupport/ui/layout/cAnalyseObject.h"

namespace {

constexpr int kLastOldVersion = 249;
// Four parts at this limit sum to 9999 * 1111 = 11108889, which fits an int.
constexpr long kLargestVersionPart = 9999;

engine::Ref<cSGUIReaderEx>& sharedReader() {
    return engine::immortal<engine::Ref<cSGUIReaderEx>>();
}

}  // namespace

cSGUIReaderEx* cSGUIReaderEx::shareReader() {
    // Also makes a fresh reader after a purge; pointers handed out before the purge must not be
    // used any more.
    if (!sharedReader()) sharedReader() = engine::make<cSGUIReaderEx>();
    return sharedReader();
}

void cSGUIReaderEx::purgeKxSGUIReader() {
    sharedReader().reset();
}

engine::Widget* cSGUIReaderEx::widgetFromJsonFile(const char* path, bool keepParsed) {
    if (!path) return nullptr;
    // The key is the path as spelled, and a cached entry is used even when keepParsed is false.
    if (const auto cached = m_parsedFiles.find(path); cached != m_parsedFiles.end()) {
        return widgetFromAllJsonDictionary(path, cached->second->directory.c_str(), cached->second->dictionary.root());
    }

    // An unreadable file is parsed as empty text, so it ends in the same error branch as broken
    // JSON.
    JsonDocument dictionary = JsonDocument::parse(engine::FileSystem::instance().read(path).value_or(""));
    if (!dictionary) {
        engine::log("read json file[%s] error!", path);
        engine::reportMissing("layout", path);
        return nullptr;
    }
    // The folder stays relative to the search paths, so that a picture has one name, and one texture, in layouts and
    // in code.
    const std::string_view name = path;
    // "ui/main/a.json" gives "ui/main/". Without a slash, npos + 1 wraps to 0 and the folder is
    // empty.
    const std::string directory(name.substr(0, name.rfind('/') + 1));
    engine::Widget* root = widgetFromAllJsonDictionary(path, directory.c_str(), dictionary.root());
    // The move must follow the build, which reads from this document. The document is kept even
    // when the build gave no root.
    if (keepParsed) m_parsedFiles[path] = cAnalyseObject::Create(m_oldFormat, directory.c_str(), std::move(dictionary));
    return root;
}

engine::Widget* cSGUIReaderEx::widgetFromAllJsonDictionary(const char* fileName, const char* directory,
                                                           Json dictionary) {
    m_oldFormat = false;
    if (!fileName || !directory || !dictionary.exists()) return nullptr;
    m_directory = directory;
    m_oldFormat = getVersionInteger(dictionary["version"].text().c_str()) <= kLastOldVersion;
    // Sheets are registered before the nodes are built, whose pictures may be named frames.
    for (const Json sheet : dictionary["textures"]) {
        engine::SpriteFrameCache::instance().addSheet(fileInDirectory(sheet.text()).name);
    }
    const engine::Size designSize{dictionary["designWidth"].real(), dictionary["designHeight"].real()};
    if (designSize.isEmpty()) engine::log("Read design size error!");

    engine::Widget* root = widgetFromJsonDictionary(dictionary["widgetTree"]);
    // The design size is a fallback for a Panel root of zero size; other roots keep their own.
    if (dynamic_cast<engine::Panel*>(root) && root->size() == engine::Size{}) root->setSize(designSize);
    return root;
}

bool cSGUIReaderEx::purgeAnalyseFromFile(const char* path) {
    if (!path) return false;
    m_parsedFiles.erase(path);
    return true;
}

void cSGUIReaderEx::SetFontMap(const char* name, const char* file) {
    if (name && file) m_fontMap[name] = file;
}

const char* cSGUIReaderEx::GetMapFont(const char* name) const {
    // A null name finds nothing and comes back as null. A mapped result points into the map, so it
    // lasts until that entry changes or the reader is purged.
    const auto mapped = name ? m_fontMap.find(name) : m_fontMap.end();
    return mapped == m_fontMap.end() ? name : mapped->second.c_str();
}

int cSGUIReaderEx::getVersionInteger(const char* text) {
    if (!text || std::strlen(text) < std::strlen("0.0.0.0")) return 0;
    int version = 0;
    for (const int weight : {1000, 100, 10, 1}) {
        // Each field is held to 0-9999: a huge one would overflow the sum, a negative one make a new layout read as
        // old.
        version += static_cast<int>(std::clamp(std::strtol(text, nullptr, 10), 0L, kLargestVersionPart)) * weight;
        // With fewer than three dots the sum ends early, and the remaining parts count as 0.
        text = std::strchr(text, '.');
        if (!text) break;
        ++text;
    }
    return version;
}
