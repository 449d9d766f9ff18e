/*
 * Holds a reference to each texture under its file name or key, so the plain pointers it returns
 * stay valid at least until the entry is removed. load() looks in the map first, then decodes
 * ".pkm" files itself and leaves other pictures to Image. Failures are not remembered, so the next
 * load() tries the file again.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/OpeningNote.h"

namespace engine {
namespace {

Texture* loadCompressed(const std::string& file) {
    Texture* texture = nullptr;
    if (const auto bytes = FileSystem::instance().read(file)) {
        const OpeningNote opening(FileSystem::instance().fullPath(file));
        texture = Texture::createFromPkm({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
    }
    // One report serves both an unreadable file and bytes that were rejected.
    if (!texture) reportMissing("file", file);
    return texture;
}

}  // namespace

TextureCache& TextureCache::instance() {
    return immortal<TextureCache>();
}

Texture* TextureCache::load(const std::string& file) {
    if (file.empty()) return nullptr;
    if (Texture* known = find(file)) return known;
    if (file.ends_with(".pkm")) {
        Texture* texture = loadCompressed(file);
        if (texture) m_textures[file] = texture;
        return texture;
    }
    auto image = Image::load(file);
    return image ? add(file, std::move(*image)) : nullptr;
}

Texture* TextureCache::add(const std::string& key, Image image) {
    // When the key is taken, the image passed in is discarded.
    if (Texture* known = find(key)) return known;
    if (image.empty()) return nullptr;
    return m_textures[key] = make<Texture>(std::move(image));
}

Texture* TextureCache::find(const std::string& key) const {
    const auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& key) {
    m_textures.erase(key);
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(m_textures, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::clear() {
    m_textures.clear();
}

void TextureCache::logContents() const {
    size_t pixels = 0;
    for (const auto& [key, texture] : m_textures) {
        log("texture \"%s\": %d x %d, %d holders", key.c_str(), texture->width(), texture->height(),
            texture->referenceCount() - 1);
        // Widening before the multiplication avoids int overflow. Each texture counts at Image's
        // bytes per pixel, whatever its format, so ETC1 ones take less than the total suggests.
        pixels += static_cast<size_t>(texture->width()) * texture->height();
    }
    log("%zu textures, %zu KiB", m_textures.size(), pixels * Image::kBytesPerPixel / 1024);
}

}  // namespace engine
