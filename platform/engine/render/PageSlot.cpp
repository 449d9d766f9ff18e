#include "engine/render/PageSlot.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/render/GlTexture.h"

namespace engine {
namespace {

/// Each picture's edge is repeated around it, so that smooth sampling never reaches a neighbour.
constexpr int kBorder = 1;
/// Shelves come in multiples of this height, so that pictures of nearly one height share them.
constexpr int kShelfStep = 8;
/// Lines and columns of text are long but thin, so the limit is mostly one of area.
constexpr int kLargestSide = 1024;
constexpr int kLargestArea = 512 * 512;

/// Hands out stretches of one side of a page, and joins them again as they come back.
class Stretches {
public:
    std::optional<int> take(int length) {
        const auto gap = std::find_if(m_gaps.begin(), m_gaps.end(), [&](const auto& g) { return g.second >= length; });
        if (gap == m_gaps.end()) return std::nullopt;
        const auto [start, room] = *gap;
        m_gaps.erase(gap);
        if (room > length) m_gaps[start + length] = room - length;
        return start;
    }

    void giveBack(int start, int length) {
        if (const auto after = m_gaps.extract(start + length)) length += after.mapped();
        const auto gap = m_gaps.emplace(start, length).first;
        if (gap == m_gaps.begin()) return;
        if (const auto before = std::prev(gap); before->first + before->second == start) {
            before->second += length;
            m_gaps.erase(gap);
        }
    }

    bool isUnused() const { return !m_gaps.empty() && m_gaps.begin()->second == PageSlot::kPageSide; }

private:
    std::map<int, int> m_gaps{{0, PageSlot::kPageSide}};  // length by start
};

Image withBorder(const Image& image) {
    Image bordered(image.width() + 2 * kBorder, image.height() + 2 * kBorder);
    for (int y = 0; y < bordered.height(); ++y) {
        const int row = std::clamp(y - kBorder, 0, image.height() - 1);
        std::memcpy(bordered.at(kBorder, y), image.at(0, row), image.width() * Image::kBytesPerPixel);
        bordered.setPixel(0, y, image.pixel(0, row));
        bordered.setPixel(bordered.width() - 1, y, image.pixel(image.width() - 1, row));
    }
    return bordered;
}

/// A page lives for as long as a picture is on it.
std::vector<std::weak_ptr<TexturePage>>& livePages() {
    auto& pages = immortal<std::vector<std::weak_ptr<TexturePage>>>();
    std::erase_if(pages, [](const auto& page) { return page.expired(); });
    return pages;
}

}  // namespace

/// A GL texture divided into shelves, on which pictures stand side by side.
class TexturePage {
public:
    TexturePage() { m_storage->store(PixelFormat::Rgba8888, PageSlot::kPageSide, PageSlot::kPageSide, nullptr); }

    const std::shared_ptr<GlTexture>& storage() const { return m_storage; }

    std::optional<std::pair<int, int>> take(int width, int height) {
        height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        for (auto& [y, shelf] : m_shelves) {
            if (shelf.height < height || shelf.height > height + height / 2) continue;
            if (const auto x = shelf.columns.take(width)) return std::pair(*x, y);
        }
        const auto y = m_rows.take(height);
        if (!y) return std::nullopt;
        Shelf& shelf = m_shelves[*y] = {height};
        return std::pair(*shelf.columns.take(width), *y);
    }

    void giveBack(int x, int y, int width) {
        Shelf& shelf = m_shelves.at(y);
        shelf.columns.giveBack(x, width);
        if (!shelf.columns.isUnused()) return;
        m_rows.giveBack(y, shelf.height);
        m_shelves.erase(y);
    }

private:
    struct Shelf {
        int height = 0;
        Stretches columns;
    };

    std::shared_ptr<GlTexture> m_storage = std::make_shared<GlTexture>(TextureParameters{});
    Stretches m_rows;
    std::map<int, Shelf> m_shelves;  // by y
};

bool PageSlot::fits(const Image& image) {
    return std::max(image.width(), image.height()) <= kLargestSide && image.width() * image.height() <= kLargestArea;
}

size_t PageSlot::pageCount() {
    return livePages().size();
}

PageSlot::PageSlot(const Image& image) : m_width(image.width() + 2 * kBorder), m_height(image.height() + 2 * kBorder) {
    auto& pages = livePages();
    if (std::none_of(pages.begin(), pages.end(), [this](const auto& page) { return takeRoomOn(page.lock()); })) {
        takeRoomOn(std::make_shared<TexturePage>());
        pages.push_back(m_page);
    }
    GlTexture::replaceBlock(m_page->storage()->name(), PixelFormat::Rgba8888, withBorder(image).data(), m_x, m_y,
                            m_width, m_height);
}

PageSlot::~PageSlot() {
    m_page->giveBack(m_x, m_y, m_width);
}

bool PageSlot::takeRoomOn(const std::shared_ptr<TexturePage>& page) {
    const auto corner = page->take(m_width, m_height);
    if (!corner) return false;
    m_page = page;
    std::tie(m_x, m_y) = *corner;
    return true;
}

Texture::Placement PageSlot::placement() const {
    const auto fraction = [](int pixels) { return static_cast<float>(pixels) / kPageSide; };
    return {m_page->storage(), fraction(m_x + kBorder), fraction(m_y + kBorder), fraction(m_width - 2 * kBorder),
            fraction(m_height - 2 * kBorder)};
}

void PageSlot::copyTo(GlTexture& texture) const {
    texture.storeCopy(*m_page->storage(), m_x + kBorder, m_y + kBorder, m_width - 2 * kBorder, m_height - 2 * kBorder);
}

}  // namespace engine
