#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// Keeps one texture per image file, or per key of the caller's choosing.
class TextureCache {
public:
    static TextureCache& instance();

    /// The texture of a PNG, JPEG or ".pkm" file. Null, and reported, when it is missing or damaged.
    Texture* load(const std::string& file);
    /// Keeps the image under `key`; a texture already there stays, and is returned.
    Texture* add(const std::string& key, Image image);
    Texture* find(const std::string& key) const;

    void remove(const std::string& key);
    void remove(const Texture* texture);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    void clear();
    size_t count() const { return m_textures.size(); }
    void logContents() const;

private:
    std::unordered_map<std::string, Ref<Texture>> m_textures;
};

}  // namespace engine
