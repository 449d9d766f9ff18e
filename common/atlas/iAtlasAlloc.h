#pragma once

#include <memory>

#include "common/geometry/Shapes.h"

namespace nsCommon {

class iAtlasImageSet;

using AtlasRect = cRectTemplate<float>;

/// A rectangle on a page, in pixels from the top left, border included.
class iAtlasImage {
public:
    virtual ~iAtlasImage() = default;

    virtual unsigned GetX() const = 0;
    virtual unsigned GetY() const = 0;
    virtual unsigned GetWidth() const = 0;
    virtual unsigned GetHeight() const = 0;
    virtual AtlasRect GetRect() const = 0;
    /// As texture coordinates.
    virtual AtlasRect GetRectf() const = 0;
    virtual unsigned GetId() const = 0;
    virtual iAtlasImageSet* GetImageSet() const = 0;
    /// Moves every edge inwards.
    virtual bool NarrowByBorder(unsigned border) = 0;
    /// The same into `rect`, leaving the image as it is.
    virtual bool NarrowByBorder(unsigned border, AtlasRect& rect) const = 0;
};

/// A page of images.
class iAtlasImageSet {
public:
    virtual ~iAtlasImageSet() = default;

    virtual unsigned GetImageCount() const = 0;
    /// Images are counted line by line.
    virtual iAtlasImage* GetImage(unsigned index) const = 0;
    virtual unsigned GetWidth() const = 0;
    virtual unsigned GetHeight() const = 0;
    virtual unsigned GetId() const = 0;
    virtual unsigned GetUsedHeight() const = 0;
    virtual unsigned GetUsedArea() const = 0;
};

/// Orders pages by the area they use.
inline bool SortSet(const iAtlasImageSet* a, const iAtlasImageSet* b) {
    return a->GetUsedArea() < b->GetUsedArea();
}

enum class eAtlasResult {
    Placed,
    PlacedOnNewPage,
    TooLarge,
    NoPlace,
    NotFreed,
    Freed,
    FreedWithPage,
};

inline bool IsPlaced(eAtlasResult result) {
    return result == eAtlasResult::Placed || result == eAtlasResult::PlacedOnNewPage;
}

/// Packs many small rectangles onto few pages: side by side on lines, and lines from the top, first fit.
class iAtlasAlloc {
public:
    virtual ~iAtlasAlloc() = default;

    /// The page size.
    virtual void GetMaxImage(unsigned& width, unsigned& height) const = 0;
    virtual eAtlasResult Alloc(unsigned width, unsigned height, iAtlasImage*& image) = 0;
    /// Stops with false at the first that finds no place; those before it stay placed.
    virtual bool Alloc(const unsigned* /*widths*/, const unsigned* /*heights*/, unsigned /*count*/, iAtlasImage**) {
        return false;
    }
    /// Whether everything must fit on one page.
    virtual bool IsAllocOnlyOneImage() const { return false; }
    virtual bool SetAllocOnlyOneImage(bool) { return false; }
    /// The margin added on every side of an image.
    virtual unsigned GetBorder() const { return 0; }
    virtual bool SetBorder(unsigned) { return false; }
    /// A line or a page goes with its last image.
    virtual eAtlasResult Free(iAtlasImage* image) = 0;

    virtual bool DelSet(iAtlasImageSet* page) = 0;
    virtual iAtlasImageSet* FindImageSet(unsigned id) const = 0;
    virtual iAtlasImageSet* RandomImageSet() const { return nullptr; }
    /// Rewinds the page cursor; true when there is a page.
    virtual bool BeginImageSet() = 0;
    virtual iAtlasImageSet* NextImageSet() = 0;
    virtual unsigned GetImageSetCount() const = 0;

    /// How much lower than a line an image may be and still join it.
    virtual unsigned GetUpBlur() const = 0;
    /// The extra height reserved for each new line.
    virtual unsigned GetDownBlur() const = 0;
};

enum class AlgType { Lines };

/// Null for an unknown algorithm.
std::unique_ptr<iAtlasAlloc> CreateAtlasAlloc(unsigned pageWidth, unsigned pageHeight, unsigned upBlur,
                                              unsigned downBlur, AlgType type = AlgType::Lines);
inline void DestroyAtlasAlloc(std::unique_ptr<iAtlasAlloc>) {}

}  // namespace nsCommon
