/*
 * Splits atlas allocation into two layers. The base class owns the pages and searches them for
 * room, and the derived one overrides `Alloc` to adjust or refuse a request before passing it
 * down. Pages are handed out as plain pointers but stay owned by the list here.
 */
#pragma once

#include "common/atlas/cAtlasImageSet.h"

namespace nsCommon {

/// The allocator's pages and plain placement.
class cAtlasAlloc : public iAtlasAlloc {
public:
    cAtlasAlloc(unsigned maxWidth, unsigned maxHeight, unsigned upBlur, unsigned downBlur)
        : m_maxWidth(maxWidth), m_maxHeight(maxHeight), m_upBlur(upBlur), m_downBlur(downBlur) {}

    using iAtlasAlloc::Alloc;
    void GetMaxImage(unsigned& width, unsigned& height) const override;
    eAtlasResult Alloc(unsigned width, unsigned height, iAtlasImage*& image) override;
    eAtlasResult Free(iAtlasImage* image) override;
    bool DelSet(iAtlasImageSet* page) override;
    iAtlasImageSet* FindImageSet(unsigned id) const override;
    bool BeginImageSet() override;
    iAtlasImageSet* NextImageSet() override;
    unsigned GetImageSetCount() const override { return static_cast<unsigned>(m_imageSets.size()); }
    unsigned GetUpBlur() const override { return m_upBlur; }
    unsigned GetDownBlur() const override { return m_downBlur; }

private:
    unsigned m_nextImageId = 0;
    // The page size, which is also the limit for one image with its border.
    unsigned m_maxWidth;
    unsigned m_maxHeight;
    // How much lower than an existing line an image may be and still join it.
    unsigned m_upBlur;
    // Spare height asked for when a new line is opened.
    unsigned m_downBlur;
    std::vector<std::unique_ptr<cAtlasImageSet>> m_imageSets;
    // Index of the page that `NextImageSet` returns next.
    size_t m_cursor = 0;
};

/// Adds borders, batches and the one-page mode.
class cAtlasAllocEx : public cAtlasAlloc {
public:
    using cAtlasAlloc::cAtlasAlloc;

    eAtlasResult Alloc(unsigned width, unsigned height, iAtlasImage*& image) override;
    bool Alloc(const unsigned* widths, const unsigned* heights, unsigned count, iAtlasImage** images) override;
    bool IsAllocOnlyOneImage() const override { return m_allocOnlyOneImage; }
    bool SetAllocOnlyOneImage(bool onlyOne) override;
    unsigned GetBorder() const override { return m_border; }
    bool SetBorder(unsigned border) override;

private:
    bool m_allocOnlyOneImage = false;
    // Added on each side, so it counts twice in width and height. A change affects later
    // placements only.
    unsigned m_border = 1;
};

}  // namespace nsCommon
