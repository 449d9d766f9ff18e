#pragma once

#include <string>
#include <string_view>

/// Builds and reads the rich-text link markup `<coord parameters...>content</coord>`.
namespace nsCommon {

/// The parameters end at the first null one; without `content` or `a` the result is empty.
std::string StringFormatCoord(const char* content, const char* a, const char* b = nullptr, const char* c = nullptr);
std::string StringFormatCoord(const char* content, int x, int y, const char* a, const char* b = nullptr,
                              const char* c = nullptr);

/// A parameter of the first link, counting from 0; empty when there is none.
std::string GetParamCoord(std::string_view text, int index);
/// The text before the first link, the text after it, or (with neither flag) its content.
std::string GetContentCoord(std::string_view text, bool before = false, bool after = false);

}  // namespace nsCommon
