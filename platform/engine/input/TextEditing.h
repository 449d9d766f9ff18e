#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the text entries do to UTF-8 text, a whole character at a time.

/// Appends as much of `typed` as a limit in characters allows; 0 or less is no limit. True when anything was added.
bool appendCharacters(std::string& text, std::string typed, int maxLength);
void dropLastCharacter(std::string& text);
/// One `mask` for each character.
std::string masked(std::string_view text, std::string_view mask);

}  // namespace engine
