#include "common/codec/Random.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace nsCommon {
namespace {

uint32_t s_state = 0;
std::optional<double> s_spareGauss;

uint32_t advance() {
    return s_state = s_state * 214013u + 2531011u;
}

/// Marsaglia's polar method, which gives two values at a time.
double standardGauss() {
    if (s_spareGauss) return *std::exchange(s_spareGauss, std::nullopt);
    for (;;) {
        const double u = 2 * RandomDouble(0, 1) - 1;
        const double v = 2 * RandomDouble(0, 1) - 1;
        const double s = u * u + v * v;
        if (s <= 0 || s >= 1) continue;
        const double factor = std::sqrt(-2 * std::log(s) / s);
        s_spareGauss = v * factor;
        return u * factor;
    }
}

}  // namespace

void RandomSeed() {
    using namespace std::chrono;
    s_state = static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint32_t RandomAUnsignedInt() {
    const uint32_t state = advance();
    return state ^ (state >> 15);
}

uint32_t RandomUnsignedInt(uint32_t min, uint32_t max) {
    const uint32_t span = max - min + 1;  // 0 for the full range
    const uint32_t value = RandomAUnsignedInt();
    return min + (span == 0 ? value : value % span);
}

int RandomAInt() {
    return RandomInt(0, std::numeric_limits<int>::max());
}

int RandomInt(int min, int max) {
    return static_cast<int>(RandomUnsignedInt(static_cast<uint32_t>(min), static_cast<uint32_t>(max)));
}

float RandomFloat(float min, float max) {
    constexpr float kStep = 1.0f / 65535;
    return min + static_cast<float>(advance() >> 16) * kStep * (max - min);
}

double RandomDouble(double min, double max) {
    constexpr double kStep = (0x1p32 + 1) / 0x1p64;
    return min + advance() * kStep * (max - min);
}

double RandomGaussDouble(double mean, double deviation) {
    return mean + standardGauss() * deviation;
}

int RandomGaussInt(int mean, int deviation) {
    const double value = RandomGaussDouble(mean, deviation);
    const double rounding = std::abs(value - mean) <= deviation ? 0.5 : 0.99999;
    return static_cast<int>(value + std::copysign(rounding, value));
}

std::string RandomEnglish(unsigned count) {
    std::string text(count, '\0');
    for (char& c : text) c = static_cast<char>(RandomAInt() & 1 ? RandomInt('a', 'z') : RandomInt('A', 'Z'));
    return text;
}

std::string RandomChar(unsigned count) {
    std::string text(count, '\0');
    for (char& c : text) c = static_cast<char>(RandomUnsignedInt(1, 255));
    return text;
}

}  // namespace nsCommon
