#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace nsCommon {

/// A growable array of untyped pointers that always has room for one more. An index out of range is ignored.
struct cArray {
    size_t count() const { return items.size(); }
    size_t capacity() const { return items.capacity(); }

    std::vector<void*> items;
};

std::unique_ptr<cArray> cArrayNew(size_t capacity);
inline void cArrayFree(std::unique_ptr<cArray>) {}

void cArrayDoubleCapacity(cArray& array);
void cArrayEnsureExtraCapacity(cArray& array, size_t extra);

void cArrayInsertValueAtIndex(cArray& array, void* value, size_t index);
void cArrayAppendValue(cArray& array, void* value);
void cArrayAppendArray(cArray& array, const cArray& other);
inline void cArrayAppendValueWithResize(cArray& array, void* value) {
    cArrayAppendValue(array, value);
}
inline void cArrayAppendArrayWithResize(cArray& array, const cArray& other) {
    cArrayAppendArray(array, other);
}

/// The first index of the value, or -1.
int cArrayGetIndexOfValue(const cArray& array, const void* value);
bool cArrayContainsValue(const cArray& array, const void* value);

void cArrayRemoveValueAtIndex(cArray& array, size_t index);
/// Moves the last value into the hole.
void cArrayFastRemoveValueAtIndex(cArray& array, size_t index);
/// These remove the first occurrence of each value.
void cArrayRemoveValue(cArray& array, const void* value);
void cArrayRemoveArray(cArray& array, const cArray& other);
/// Removes every occurrence of each value.
void cArrayFullRemoveArray(cArray& array, const cArray& other);
void cArrayRemoveAllValues(cArray& array);

}  // namespace nsCommon
