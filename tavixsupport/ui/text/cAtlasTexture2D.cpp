/*
 * Collects texts, finds each a place on a page, and draws every page as one texture with a sprite
 * per text. AddImageInfo() queues the pieces; StartAtals() places them all, then has buildPage()
 * make a texture and a batch for each page and addPiece() render, upload and show one text. Places
 * and pieces are matched by index, so the two lists must keep the same order. Room is counted in
 * points and textures in pixels, and pixelScale converts between them.
 */
#include "tavixsupport/ui/text/cAtlasTexture2D.h"

#include <cmath>

#include "engine/scene/Sprite.h"
#include "engine/text/TextLayout.h"
#include "tavixsupport/ui/text/TextureUpload.h"

using namespace engine;
using nsCommon::iAtlasImage;
using nsCommon::iAtlasImageSet;

cAtlasTexture2D::cAtlasTexture2D(unsigned pageWidth, unsigned pageHeight, unsigned lineTolerance, bool onePage) {
    constexpr unsigned kDefaultPageHeight = 1024;
    m_allocator = nsCommon::CreateAtlasAlloc(pageWidth, pageHeight ? pageHeight : kDefaultPageHeight, lineTolerance, 0);
    m_allocator->SetAllocOnlyOneImage(onePage);
}

bool cAtlasTexture2D::AddImageInfo(const std::string& text, const Rect& rect, const std::string& fontName,
                                   float fontSize, HorizontalAlign horizontal, VerticalAlign vertical, Color3 color) {
    if (text.empty() || fontName.empty() || fontSize < 1) return false;
    // The fraction of the font size is dropped, so 18.7 becomes 18; the check above keeps the
    // result at 1 or more.
    m_pieces.push_back({text, rect, fontName, static_cast<int>(fontSize), horizontal, vertical, color});
    return true;
}

bool cAtlasTexture2D::StartAtals(Node* parent) {
    // With nothing queued the call succeeds even without a parent, and the batches of the last
    // build stay listed.
    if (m_pieces.empty()) return true;
    if (!parent) return false;
    std::vector<iAtlasImage*> places;
    for (const strAtalsInfo& piece : m_pieces) {
        const auto width = static_cast<unsigned>(piece.rect.size.width);
        const auto height = static_cast<unsigned>(piece.rect.size.height);
        // Alloc() fills in the pointer just added to places. No batch is built until all pieces
        // have a place, so a failure here leaves the parent and m_nodes as they were.
        if (!IsPlaced(m_allocator->Alloc(width, height, places.emplace_back()))) return false;
    }

    ClearAddNode();
    m_allocator->BeginImageSet();
    while (const iAtlasImageSet* page = m_allocator->NextImageSet()) {
        // A null batch is listed too, so that an index in m_nodes remains the number of the page.
        SpriteBatch* batch = m_nodes.emplace_back(buildPage(*page, places));
        if (batch) parent->addChild(batch);
    }
    return true;
}

SpriteBatch* cAtlasTexture2D::buildPage(const iAtlasImageSet& page, const std::vector<iAtlasImage*>& places) const {
    // Room is given out in points, so that what fits a page does not depend on the window.
    const Size points{page.GetWidth(), page.GetUsedHeight()};
    const float pixelScale = textPixelScale(points);
    // Rounding up keeps the last partial pixel inside the texture: 101 points at a scale of 1.5
    // are 151.5 pixels and become 152.
    const auto pixels = [=](float length) { return static_cast<int>(std::ceil(length * pixelScale)); };
    Texture* texture = nsTavixsuport::g_GenTexture(PixelFormat::Rgba8888, pixels(points.width), pixels(points.height));
    SpriteBatch* batch = texture ? SpriteBatch::createWithTexture(texture, page.GetImageCount()) : nullptr;
    if (!batch) return nullptr;
    for (size_t index = 0; index < places.size(); ++index) {
        if (places[index]->GetImageSet() == &page) addPiece(*batch, m_pieces[index], *places[index], pixelScale);
    }
    return batch;
}

void cAtlasTexture2D::addPiece(SpriteBatch& batch, const strAtalsInfo& piece, const iAtlasImage& place,
                               float pixelScale) const {
    // The text starts inside the border of its place, which keeps it apart from its neighbours.
    const Point corner{place.GetX() + m_allocator->GetBorder(), place.GetY() + m_allocator->GetBorder()};
    // The upload and the sprite's rectangle both use this whole pixel, so they cannot drift apart:
    // a corner at 5 points and a scale of 1.5 gives 7, not 7.5.
    const Point pixel{std::floor(corner.x * pixelScale), std::floor(corner.y * pixelScale)};
    // Cut to whole points just as in StartAtals(), so that the picture matches the room it was
    // given.
    const auto width = static_cast<int>(piece.rect.size.width);
    const auto height = static_cast<int>(piece.rect.size.height);
    Image image;
    // A text that cannot be rendered or uploaded gets no sprite; the rest of the page is still
    // built.
    if (!FillImage(image, piece.text, width, height, piece.horizontalAlign, piece.verticalAlign, piece.fontName,
                   piece.fontSize, pixelScale) ||
        !FillTexture2D(batch.texture(), image, pixel)) {
        return;
    }
    Sprite* sprite = Sprite::createWithTexture(batch.texture(), {pixel, Size{image.width(), image.height()}});
    sprite->setAnchor({0, 0});
    // The sprite's rectangle is in pixels, so it is scaled back to points: 80 pixels at a scale of
    // 2 show as 40 points.
    sprite->setScale(1 / pixelScale);
    sprite->setPosition(piece.rect.origin);
    // FillImage() takes no color, so the sprite supplies it.
    sprite->setColor(piece.color);
    batch.addChild(sprite);
}

SpriteBatch* cAtlasTexture2D::GetAddNodeByIndex(size_t index) const {
    // Null stands both for an index past the end and for a page that could not be made.
    return index < m_nodes.size() ? m_nodes[index].get() : nullptr;
}

bool cAtlasTexture2D::ClearAddNode() {
    // Drops just the references held here; the batches are not taken out of their parent by this.
    m_nodes.clear();
    return true;
}

bool cAtlasTexture2D::FillImage(Image& image, const std::string& text, int width, int height,
                                HorizontalAlign horizontal, VerticalAlign vertical, const std::string& fontName,
                                int fontSize, float pixelScale) {
    const TextStyle style{fontName, static_cast<float>(fontSize), {width, height}, horizontal, vertical};
    image = TextLayout(text, style).render(pixelScale);
    return !image.empty();
}

bool cAtlasTexture2D::FillTexture2D(Texture* texture, const Image& image, Point point) {
    if (!texture || image.empty() || std::max(image.width(), image.height()) > Renderer::maxTextureSize()) return false;
    // The image is handed over as RGBA8888, so a texture of another format is refused further
    // down.
    return addDataToTexture2D(texture->glName(), texture->format(), PixelFormat::Rgba8888, image.data(),
                              static_cast<int>(point.x), static_cast<int>(point.y), image.width(), image.height());
}

bool cAtlasTexture2D::IniTexture2D(Texture* texture, Size size) {
    return texture &&
           texture->init(nullptr, PixelFormat::Rgba8888, static_cast<int>(size.width), static_cast<int>(size.height));
}

bool cAtlasTexture2D::addDataToTexture2D(unsigned textureName, PixelFormat textureFormat, PixelFormat dataFormat,
                                         const void* data, int x, int y, int width, int height) {
    return nsTavixsuport::g_AddSubTexture(textureName, textureFormat, dataFormat, data, x, y, width, height);
}

unsigned cAtlasTexture2D::GetAtalsMaxWidth(std::initializer_list<unsigned> widths) {
    constexpr unsigned kBorders = 2;
    // Taking the maximum of an empty list is undefined, hence the check. Widths of 30 and 50 give
    // 52, and no widths give 2.
    return (widths.size() > 0 ? std::max(widths) : 0) + kBorders;
}
