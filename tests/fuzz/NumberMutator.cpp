// Most of the formats are text, and their faults hide behind numbers that changing single bytes seldom spells.

#ifdef VELMORA_FUZZ

#include <algorithm>
#include <random>
#include <string>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// Every other time, puts an extreme value in the place of one of the input's numbers.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    constexpr const char* kExtremes[] = {"0",          "-1",          "1e-30",      "255",  "4000",  "65536", "1e6",
                                         "2147483647", "-2147483648", "4294967295", "3e38", "-3e38", "1e999"};
    constexpr char kDigits[] = "0123456789";
    std::mt19937 random(seed);
    std::string text(data, data + size);
    const size_t digit = text.find_first_of(kDigits, random() % (size + 1));
    if (digit == std::string::npos || random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    const size_t start = text.find_last_not_of("-.0123456789", digit) + 1;
    const size_t end = text.find_first_not_of(".0123456789", digit);
    text.replace(start, end - start, kExtremes[random() % std::size(kExtremes)]);
    text.resize(std::min(text.size(), maxSize));
    std::copy(text.begin(), text.end(), data);
    return text.size();
}

#endif
