/*
 * Gathers the window's changed pixels as boxes and trades their number against the pixels drawn
 * needlessly. add joins boxes that overlap as they arrive, and simplify then joins separate ones
 * where a union is cheap or the list is too long. Both rest on PixelBox's arithmetic, in which the
 * right and top edges lie outside the box.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Past this many, boxes are first merged with their neighbours in reading order, which costs no search.
constexpr size_t kMostToSearch = 32;

long extraArea(const PixelBox& a, const PixelBox& b) {
    // Two 10 x 10 boxes with a gap of 2 between them have a 22 x 10 union, so 20 extra.
    // Overlapping boxes can give a negative result, which makes them the first to merge.
    return a.united(b).area() - a.area() - b.area();
}

}  // namespace

bool PixelBox::meets(const PixelBox& other) const {
    // Strict comparisons: boxes that only share an edge do not meet, so add keeps them apart.
    return !empty() && !other.empty() && x < other.x + other.width && other.x < x + width &&
           y < other.y + other.height && other.y < y + height;
}

bool PixelBox::contains(const PixelBox& other) const {
    return !empty() && other.x >= x && other.y >= y && other.x + other.width <= x + width &&
           other.y + other.height <= y + height;
}

PixelBox PixelBox::intersection(const PixelBox& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

PixelBox PixelBox::united(const PixelBox& other) const {
    // Without these two tests, a default box would stretch the union to the window's corner.
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

Damage Damage::whole(const PixelBox& window) {
    Damage damage;
    damage.add(window);
    return damage;
}

void Damage::add(const PixelBox& box) {
    if (box.empty()) return;
    PixelBox grown = box;
    for (size_t i = 0; i < m_boxes.size();) {
        if (m_boxes[i].contains(grown)) return;
        if (m_boxes[i].meets(grown)) {
            grown = grown.united(m_boxes[i]);
            // Order does not matter, so the last box fills the gap instead of the rest moving
            // down.
            m_boxes[i] = m_boxes.back();
            m_boxes.pop_back();
            i = 0;  // the larger box may now meet one already passed
        } else {
            ++i;
        }
    }
    m_boxes.push_back(grown);
}

Damage Damage::within(const PixelBox& surface) const {
    Damage clipped;
    // Going through add drops the boxes that the cut left empty.
    for (const PixelBox& box : m_boxes) clipped.add(box.intersection(surface));
    return clipped;
}

long Damage::area() const {
    long sum = 0;
    for (const PixelBox& box : m_boxes) sum += box.area();
    return sum;
}

void Damage::simplify(size_t most, long cheaper) {
    // The merging below can't go under one box, so a limit of 0 counts as 1.
    most = std::max<size_t>(most, 1);
    if (m_boxes.size() > kMostToSearch) {
        std::sort(m_boxes.begin(), m_boxes.end(),
                  [](const PixelBox& a, const PixelBox& b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
        // Each pass halves the list, and an odd last box is carried over: 70 boxes become 35, then
        // 18. The unions made here may overlap each other.
        while (m_boxes.size() > kMostToSearch) {
            std::vector<PixelBox> pairs;
            for (size_t i = 0; i < m_boxes.size(); i += 2) {
                pairs.push_back(i + 1 < m_boxes.size() ? m_boxes[i].united(m_boxes[i + 1]) : m_boxes[i]);
            }
            m_boxes = std::move(pairs);
        }
    }
    while (m_boxes.size() > 1) {
        size_t first = 0;
        size_t second = 1;
        long cheapest = std::numeric_limits<long>::max();
        for (size_t i = 0; i < m_boxes.size(); ++i) {
            for (size_t j = i + 1; j < m_boxes.size(); ++j) {
                // Among equal costs the first pair found is kept.
                if (const long extra = extraArea(m_boxes[i], m_boxes[j]); extra < cheapest) {
                    cheapest = extra;
                    first = i;
                    second = j;
                }
            }
        }
        // Both conditions must hold to stop: above the limit even a costly pair is merged, and
        // within it a cheap pair still is.
        if (m_boxes.size() <= most && cheapest >= cheaper) return;
        const PixelBox merged = m_boxes[first].united(m_boxes[second]);
        // second is the larger index, so erasing it first leaves first valid.
        m_boxes.erase(m_boxes.begin() + static_cast<std::ptrdiff_t>(second));
        m_boxes.erase(m_boxes.begin() + static_cast<std::ptrdiff_t>(first));
        // The union may meet further boxes, which add takes in as well, so each round leaves at
        // least one box fewer.
        add(merged);
    }
}

}  // namespace engine
