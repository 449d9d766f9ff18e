/*
 * Packs images onto a page in horizontal lines. The page offers a request to its lines from the
 * top down and, if none takes it, opens a new line in the first gap that is high enough; a line in
 * turn uses its first gap that is wide enough. Both searches rely on lines being sorted by top and
 * images by left edge. A line goes with its last image, so its place can be filled again.
 */
#include "common/atlas/cAtlasImageSet.h"

#include <algorithm>

namespace nsCommon {
namespace {

unsigned s_nextPageId = 0;

// Clamped at 0, since converting a negative float to unsigned is undefined.
unsigned extent(float from, float to) {
    return static_cast<unsigned>(std::max(to - from, 0.0f));
}

}  // namespace

unsigned cAtlasImage::GetWidth() const {
    return extent(m_rect.left, m_rect.right);
}

unsigned cAtlasImage::GetHeight() const {
    return extent(m_rect.top, m_rect.bottom);
}

// As fractions of the page: 32 to 64 on a page 256 wide becomes 0.125 to 0.25.
AtlasRect cAtlasImage::GetRectf() const {
    const auto width = static_cast<float>(m_page.GetWidth());
    const auto height = static_cast<float>(m_page.GetHeight());
    return {m_rect.left / width, m_rect.top / height, m_rect.right / width, m_rect.bottom / height};
}

bool cAtlasImage::NarrowByBorder(unsigned border, AtlasRect& rect) const {
    const auto inset = static_cast<float>(border);
    rect = {m_rect.left + inset, m_rect.top + inset, m_rect.right - inset, m_rect.bottom - inset};
    return true;
}

cAtlasImage* cAtlasImageLine::Alloc(const stAtlasRequest& request, iAtlasImageSet& page) {
    if (request.height > height || height - request.height > request.upBlur) return nullptr;

    const auto wanted = static_cast<float>(request.width);
    float x = 0;
    auto next = images.begin();
    // With images at 0 to 30 and 50 to 80, a width of 20 does not fit before the first, so x moves
    // to 30, and 30 + 20 just fits before 50. Inserting at `next` keeps the order.
    for (; next != images.end() && x + wanted > (*next)->slot().left; ++next) x = (*next)->slot().right;
    if (x + wanted > static_cast<float>(width)) return nullptr;

    usedWidth += request.width;
    const AtlasRect slot{x, static_cast<float>(top), x + wanted, static_cast<float>(top + request.height)};
    return images.insert(next, std::make_unique<cAtlasImage>(slot, page, request.imageId))->get();
}

bool cAtlasImageLine::Free(const iAtlasImage* image) {
    const auto found = std::find_if(images.begin(), images.end(), [=](const auto& own) { return own.get() == image; });
    if (found == images.end()) return false;
    usedWidth -= extent((*found)->slot().left, (*found)->slot().right);
    images.erase(found);
    return true;
}

cAtlasImageSet::cAtlasImageSet(unsigned width, unsigned height)
    : m_width(width), m_height(height), m_id(s_nextPageId++) {}

unsigned cAtlasImageSet::GetImageCount() const {
    size_t count = 0;
    for (const cAtlasImageLine& line : m_lines) count += line.images.size();
    return static_cast<unsigned>(count);
}

// Counts through the lines from the top, so an index can mean another image after `Alloc` or
// `Free`.
iAtlasImage* cAtlasImageSet::GetImage(unsigned index) const {
    for (const cAtlasImageLine& line : m_lines) {
        if (index < line.images.size()) return line.images[index].get();
        index -= static_cast<unsigned>(line.images.size());
    }
    return nullptr;
}

// Counts the full line height under each image, even a lower one.
unsigned cAtlasImageSet::GetUsedArea() const {
    unsigned area = 0;
    for (const cAtlasImageLine& line : m_lines) area += line.usedWidth * line.height;
    return area;
}

cAtlasImage* cAtlasImageSet::Alloc(const stAtlasRequest& request) {
    for (cAtlasImageLine& line : m_lines)
        if (cAtlasImage* image = line.Alloc(request, *this)) return image;
    cAtlasImageLine* line = openLine(request);
    return line ? line->Alloc(request, *this) : nullptr;
}

cAtlasImageLine* cAtlasImageSet::openLine(const stAtlasRequest& request) {
    const unsigned reserved = std::min(request.height + request.downBlur, m_height - m_usedHeight);
    if (reserved < request.height) return nullptr;

    unsigned y = 0;
    auto next = m_lines.begin();
    for (; next != m_lines.end() && y + reserved > next->top; ++next) y = next->top + next->height;
    if (y + reserved > m_height) return nullptr;

    m_usedHeight += reserved;
    // A line that fills the gap left by a freed one is only as wide as its first image.
    const unsigned width = next == m_lines.end() ? m_width : request.width;
    return &*m_lines.insert(next, cAtlasImageLine{y, width, request.height});
}

bool cAtlasImageSet::Free(const iAtlasImage* image) {
    for (auto line = m_lines.begin(); line != m_lines.end(); ++line) {
        if (!line->Free(image)) continue;
        if (line->images.empty()) {
            m_usedHeight -= line->height;
            // The iterator is invalid after this, so the loop must not go on.
            m_lines.erase(line);
        }
        return true;
    }
    return false;
}

}  // namespace nsCommon
