#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/atlas/iAtlasAlloc.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/text/TextHolder.h"

/// One piece of text for an atlas.
struct strAtalsInfo {
    std::string text;
    /// Where the piece is shown, and the size of its picture.
    engine::Rect rect;
    std::string fontName;
    int fontSize = 0;
    engine::HorizontalAlign horizontalAlign = engine::HorizontalAlign::Center;
    engine::VerticalAlign verticalAlign = engine::VerticalAlign::Center;
    engine::Color3 color = engine::colors::kWhite;
};

/// Renders many short texts into a few textures, and shows them as one sprite batch for each.
class cAtlasTexture2D {
public:
    /// A page height of 0 means 1024.
    cAtlasTexture2D(unsigned pageWidth, unsigned pageHeight, unsigned lineTolerance, bool onePage);

    /// False for an empty text or font name, and for a font size below 1.
    bool AddImageInfo(const std::string& text, const engine::Rect& rect, const std::string& fontName, float fontSize,
                      engine::HorizontalAlign horizontal, engine::VerticalAlign vertical, engine::Color3 color);
    /// Builds the pages and adds their batches to `parent`. False, with nothing added, when any piece finds no room.
    bool StartAtals(engine::Node* parent);

    /// The batches of the last build, one for each page; null for a page that could not be made.
    size_t GetAddNodeCount() const { return m_nodes.size(); }
    engine::SpriteBatch* GetAddNodeByIndex(size_t index) const;
    bool ClearAddNode();

    /// The size and the font size are in points.
    static bool FillImage(engine::Image& image, const std::string& text, int width, int height,
                          engine::HorizontalAlign horizontal, engine::VerticalAlign vertical,
                          const std::string& fontName, int fontSize, float pixelScale = 1);
    /// Uploads an image into an RGBA texture, at a pixel counted from its top left.
    static bool FillTexture2D(engine::Texture* texture, const engine::Image& image, engine::Point point);
    static bool IniTexture2D(engine::Texture* texture, engine::Size size);
    static bool addDataToTexture2D(unsigned textureName, engine::PixelFormat textureFormat,
                                   engine::PixelFormat dataFormat, const void* data, int x, int y, int width,
                                   int height);
    /// The page width that holds the widest of these with its border.
    static unsigned GetAtalsMaxWidth(std::initializer_list<unsigned> widths);

private:
    engine::SpriteBatch* buildPage(const nsCommon::iAtlasImageSet& page,
                                   const std::vector<nsCommon::iAtlasImage*>& places) const;
    void addPiece(engine::SpriteBatch& batch, const strAtalsInfo& piece, const nsCommon::iAtlasImage& place,
                  float pixelScale) const;

    std::vector<strAtalsInfo> m_pieces;
    std::unique_ptr<nsCommon::iAtlasAlloc> m_allocator;
    std::vector<engine::Ref<engine::SpriteBatch>> m_nodes;
};
