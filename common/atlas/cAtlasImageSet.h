#pragma once

#include <vector>

#include "common/atlas/iAtlasAlloc.h"

namespace nsCommon {

/// What a page and its lines need to know to place one image.
struct stAtlasRequest {
    unsigned width = 0;
    unsigned height = 0;
    unsigned upBlur = 0;
    unsigned downBlur = 0;
    unsigned imageId = 0;
};

/// One placed rectangle.
class cAtlasImage : public iAtlasImage {
public:
    cAtlasImage(const AtlasRect& slot, iAtlasImageSet& page, unsigned id)
        : m_slot(slot), m_rect(slot), m_page(page), m_id(id) {}

    unsigned GetX() const override { return static_cast<unsigned>(m_rect.left); }
    unsigned GetY() const override { return static_cast<unsigned>(m_rect.top); }
    unsigned GetWidth() const override;
    unsigned GetHeight() const override;
    AtlasRect GetRect() const override { return m_rect; }
    AtlasRect GetRectf() const override;
    unsigned GetId() const override { return m_id; }
    iAtlasImageSet* GetImageSet() const override { return &m_page; }
    bool NarrowByBorder(unsigned border) override { return NarrowByBorder(border, m_rect); }
    bool NarrowByBorder(unsigned border, AtlasRect& rect) const override;

    /// The room it was given, which narrowing does not hand back.
    const AtlasRect& slot() const { return m_slot; }

private:
    AtlasRect m_slot;
    AtlasRect m_rect;
    iAtlasImageSet& m_page;
    unsigned m_id;
};

/// One shelf of a page: images side by side, ordered by x.
struct cAtlasImageLine {
    cAtlasImage* Alloc(const stAtlasRequest& request, iAtlasImageSet& page);
    bool Free(const iAtlasImage* image);

    unsigned top = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned usedWidth = 0;
    std::vector<std::unique_ptr<cAtlasImage>> images;
};

/// One page: lines ordered by y.
class cAtlasImageSet : public iAtlasImageSet {
public:
    cAtlasImageSet(unsigned width, unsigned height);

    unsigned GetImageCount() const override;
    iAtlasImage* GetImage(unsigned index) const override;
    unsigned GetWidth() const override { return m_width; }
    unsigned GetHeight() const override { return m_height; }
    unsigned GetId() const override { return m_id; }
    unsigned GetUsedHeight() const override { return m_usedHeight; }
    unsigned GetUsedArea() const override;

    /// Null when the page has no room.
    cAtlasImage* Alloc(const stAtlasRequest& request);
    bool Free(const iAtlasImage* image);

private:
    cAtlasImageLine* openLine(const stAtlasRequest& request);

    unsigned m_width;
    unsigned m_height;
    unsigned m_usedHeight = 0;
    std::vector<cAtlasImageLine> m_lines;
    unsigned m_id;
};

}  // namespace nsCommon
