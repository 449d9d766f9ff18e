#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// A box of whole pixels of the window, counted from its bottom left as GL counts them.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelBox&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    long area() const { return empty() ? 0 : static_cast<long>(width) * height; }
    bool meets(const PixelBox& other) const;
    bool contains(const PixelBox& other) const;
    PixelBox intersection(const PixelBox& other) const;
    /// The smallest box around both; an empty one counts as nothing.
    PixelBox united(const PixelBox& other) const;
};

/// The part of the window that a frame must draw again: a few boxes that may overlap.
class Damage {
public:
    static Damage whole(const PixelBox& window);

    /// Boxes that overlap are merged as they come, and a box within another adds nothing.
    void add(const PixelBox& box);
    bool empty() const { return m_boxes.empty(); }
    const std::vector<PixelBox>& boxes() const { return m_boxes; }
    /// Each box cut to what lies on `surface`, and those with nothing there left out: a box shown past the edge of
    /// the surface it is shown on is refused, or reads what lies beyond it.
    Damage within(const PixelBox& surface) const;
    /// The pixels covered, those where boxes overlap counted once for each.
    long area() const;
    /// Merges boxes, each time the two whose union costs the fewest pixels more, until `most` are left and no
    /// union would cost fewer than `cheaper` pixels more.
    void simplify(size_t most, long cheaper = 0);

private:
    std::vector<PixelBox> m_boxes;
};

}  // namespace engine
