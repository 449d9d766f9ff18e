#include "common/cArray.h"

#include <algorithm>

// Functions of two arrays walk a copy of the second, which may be the first.
namespace nsCommon {

std::unique_ptr<cArray> cArrayNew(size_t capacity) {
    auto array = std::make_unique<cArray>();
    array->items.reserve(std::max<size_t>(capacity, 1));
    return array;
}

void cArrayDoubleCapacity(cArray& array) {
    array.items.reserve(std::max<size_t>(array.capacity() * 2, 1));
}

void cArrayEnsureExtraCapacity(cArray& array, size_t extra) {
    while (array.capacity() < array.count() + extra) cArrayDoubleCapacity(array);
}

void cArrayInsertValueAtIndex(cArray& array, void* value, size_t index) {
    if (index > array.count()) return;
    array.items.insert(array.items.begin() + static_cast<std::ptrdiff_t>(index), value);
    cArrayEnsureExtraCapacity(array, 1);
}

void cArrayAppendValue(cArray& array, void* value) {
    cArrayInsertValueAtIndex(array, value, array.count());
}

void cArrayAppendArray(cArray& array, const cArray& other) {
    for (void* value : std::vector(other.items)) cArrayAppendValue(array, value);
}

int cArrayGetIndexOfValue(const cArray& array, const void* value) {
    const auto found = std::find(array.items.begin(), array.items.end(), value);
    return found == array.items.end() ? -1 : static_cast<int>(found - array.items.begin());
}

bool cArrayContainsValue(const cArray& array, const void* value) {
    return cArrayGetIndexOfValue(array, value) >= 0;
}

void cArrayRemoveValueAtIndex(cArray& array, size_t index) {
    if (index < array.count()) array.items.erase(array.items.begin() + static_cast<std::ptrdiff_t>(index));
}

void cArrayFastRemoveValueAtIndex(cArray& array, size_t index) {
    if (index >= array.count()) return;
    array.items[index] = array.items.back();
    array.items.pop_back();
}

void cArrayRemoveValue(cArray& array, const void* value) {
    const auto found = std::find(array.items.begin(), array.items.end(), value);
    if (found != array.items.end()) array.items.erase(found);
}

void cArrayRemoveArray(cArray& array, const cArray& other) {
    for (const void* value : std::vector(other.items)) cArrayRemoveValue(array, value);
}

void cArrayFullRemoveArray(cArray& array, const cArray& other) {
    for (void* value : std::vector(other.items)) std::erase(array.items, value);
}

void cArrayRemoveAllValues(cArray& array) {
    array.items.clear();
}

}  // namespace nsCommon
