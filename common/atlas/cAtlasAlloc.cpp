/*
 * Places images on a list of pages that grows on demand. A request is offered to the pages in the
 * order they were opened, and a new page is added only when none has room; freeing a page's last
 * image removes the page. The derived allocator enlarges each request by its border and can refuse
 * a second page. Images belong to their pages, so a pointer handed out dies with `Free` or
 * `DelSet`.
 */
#include "common/atlas/cAtlasAlloc.h"

#include <algorithm>

namespace nsCommon {

std::unique_ptr<iAtlasAlloc> CreateAtlasAlloc(unsigned pageWidth, unsigned pageHeight, unsigned upBlur,
                                              unsigned downBlur, AlgType type) {
    return type == AlgType::Lines ? std::make_unique<cAtlasAllocEx>(pageWidth, pageHeight, upBlur, downBlur) : nullptr;
}

void cAtlasAlloc::GetMaxImage(unsigned& width, unsigned& height) const {
    width = m_maxWidth;
    height = m_maxHeight;
}

eAtlasResult cAtlasAlloc::Alloc(unsigned width, unsigned height, iAtlasImage*& image) {
    image = nullptr;
    if (width == 0 || height == 0) return eAtlasResult::NoPlace;
    if (width > m_maxWidth || height > m_maxHeight) return eAtlasResult::TooLarge;

    // From here on it cannot fail: the image fits on an empty page.
    const stAtlasRequest request{width, height, m_upBlur, m_downBlur, m_nextImageId++};
    for (const auto& page : m_imageSets)
        if ((image = page->Alloc(request))) return eAtlasResult::Placed;
    image = m_imageSets.emplace_back(std::make_unique<cAtlasImageSet>(m_maxWidth, m_maxHeight))->Alloc(request);
    return eAtlasResult::PlacedOnNewPage;
}

eAtlasResult cAtlasAlloc::Free(iAtlasImage* image) {
    // The pages only compare addresses, so a pointer that none of them holds ends in `NotFreed`.
    for (const auto& page : m_imageSets) {
        if (!page->Free(image)) continue;
        if (page->GetImageCount() > 0) return eAtlasResult::Freed;
        DelSet(page.get());
        return eAtlasResult::FreedWithPage;
    }
    return eAtlasResult::NotFreed;
}

bool cAtlasAlloc::DelSet(iAtlasImageSet* page) {
    return std::erase_if(m_imageSets, [page](const auto& own) { return own.get() == page; }) > 0;
}

iAtlasImageSet* cAtlasAlloc::FindImageSet(unsigned id) const {
    for (const auto& page : m_imageSets)
        if (page->GetId() == id) return page.get();
    return nullptr;
}

// The cursor is a member, so only one walk over the pages can be under way at a time.
bool cAtlasAlloc::BeginImageSet() {
    m_cursor = 0;
    return !m_imageSets.empty();
}

iAtlasImageSet* cAtlasAlloc::NextImageSet() {
    return m_cursor < m_imageSets.size() ? m_imageSets[m_cursor++].get() : nullptr;
}

// With a border of 1, a 30 × 20 image asks for 32 × 22. In one-page mode the image is placed first
// and taken back if that opened a second page, which `Free` then removes as well.
eAtlasResult cAtlasAllocEx::Alloc(unsigned width, unsigned height, iAtlasImage*& image) {
    const auto hasTooManyPages = [this] { return m_allocOnlyOneImage && GetImageSetCount() > 1; };
    image = nullptr;
    if (hasTooManyPages()) return eAtlasResult::NoPlace;

    const eAtlasResult result = cAtlasAlloc::Alloc(width + 2 * m_border, height + 2 * m_border, image);
    if (!hasTooManyPages()) return result;
    Free(image);
    image = nullptr;
    return eAtlasResult::NoPlace;
}

// Stops at the first image that cannot be placed. Those before it stay placed and remain in
// `images`, and the rest are null.
bool cAtlasAllocEx::Alloc(const unsigned* widths, const unsigned* heights, unsigned count, iAtlasImage** images) {
    if (count == 0 || !widths || !heights || !images) return false;
    std::fill_n(images, count, nullptr);
    for (unsigned i = 0; i < count; ++i)
        if (!IsPlaced(Alloc(widths[i], heights[i], images[i]))) return false;
    return true;
}

bool cAtlasAllocEx::SetAllocOnlyOneImage(bool onlyOne) {
    m_allocOnlyOneImage = onlyOne;
    return true;
}

bool cAtlasAllocEx::SetBorder(unsigned border) {
    m_border = border;
    return true;
}

}  // namespace nsCommon
