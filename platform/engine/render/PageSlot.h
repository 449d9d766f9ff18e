#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class TexturePage;

/// One picture's room on a shared texture page, given back on destruction.
///
/// Changing texture is the dearest thing a frame does, so small pictures and text share a few large pages.
class PageSlot {
public:
    static constexpr int kPageSide = 2048;

    /// Whether a picture is small enough to share a page.
    static bool fits(const Image& image);
    /// How many pages are in use.
    static size_t pageCount();

    /// Uploads the picture to the first page with room, or to a new one.
    explicit PageSlot(const Image& image);
    ~PageSlot();
    PageSlot(const PageSlot&) = delete;
    PageSlot& operator=(const PageSlot&) = delete;

    Texture::Placement placement() const;
    void copyTo(GlTexture& texture) const;

private:
    bool takeRoomOn(const std::shared_ptr<TexturePage>& page);

    std::shared_ptr<TexturePage> m_page;
    // The room, border included.
    int m_x = 0;
    int m_y = 0;
    int m_width;
    int m_height;
};

}  // namespace engine
