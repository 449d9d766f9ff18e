#include "engine/text/TextEffects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

namespace engine {
namespace {

constexpr float kLargestRadius = 16;
/// The most weights that one stamping lays. A label as large as text may be, stroked as widely as a stroke may be,
/// would take billions and hold the game for seconds, so a very large picture gets a narrower stamp.
constexpr double kMostWeightsLaid = 128.0 * 1024 * 1024;

/// The radius, at most `wanted`, of a disc whose stamping on these shapes stays within the bound.
float affordable(const Image& shapes, float wanted) {
    const double pixels = std::max(1.0, static_cast<double>(shapes.width()) * shapes.height());
    const double side = std::floor(std::sqrt(kMostWeightsLaid / pixels));
    return std::min(wanted, static_cast<float>(std::floor((side - 1) / 2)));
}

/// A round stamp with a soft edge.
struct Disc {
    explicit Disc(float radius) {
        radius = std::clamp(radius, 0.0f, kLargestRadius);
        reach = static_cast<int>(std::ceil(radius));
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                weights.push_back(
                    std::clamp(radius + 1 - std::hypot(static_cast<float>(x), static_cast<float>(y)), 0.0f, 1.0f));
            }
        }
    }

    int reach = 0;
    std::vector<float> weights;
};

/// Stamps the disc on every covered pixel; `combine` joins what a pixel has with what a stamp brings.
template <class Combine>
Image stamp(const Image& shapes, const Disc& disc, Combine combine) {
    const int side = 2 * disc.reach + 1;
    Image result(shapes.width() + side - 1, shapes.height() + side - 1);
    std::vector<float> levels(static_cast<size_t>(result.width()) * result.height());
    for (int y = 0; y < shapes.height(); ++y) {
        for (int x = 0; x < shapes.width(); ++x) {
            const float coverage = shapes.pixel(x, y).a;
            for (int i = 0; coverage > 0 && i < side * side; ++i) {
                float& level = levels[(y + i / side) * result.width() + x + i % side];
                level = combine(level, coverage * disc.weights[i]);
            }
        }
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        std::memset(result.data() + i * Image::kBytesPerPixel, std::min(static_cast<int>(levels[i]), 255),
                    Image::kBytesPerPixel);
    }
    return result;
}

}  // namespace

Image thickened(const Image& shapes, float width) {
    return stamp(shapes, Disc(affordable(shapes, width)),
                 [](float level, float added) { return std::max(level, added); });
}

Image blurred(const Image& shapes, float radius) {
    const Disc disc(affordable(shapes, radius));
    const float area = std::accumulate(disc.weights.begin(), disc.weights.end(), 0.0f);
    return stamp(shapes, disc, [area](float level, float added) { return level + added / area; });
}

}  // namespace engine
