/*
 * Edits UTF-8 text by whole characters, which it finds by counting the bytes that are not
 * continuation bytes (10xxxxxx).
 */
#include "engine/input/TextEditing.h"

#include <algorithm>

namespace engine {
namespace {

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

int characterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), startsCharacter));
}

}  // namespace

bool appendCharacters(std::string& text, std::string typed, int maxLength) {
    // With a limit of 5, a text of 4 characters and 3 typed ones, the excess is 2, so only the
    // first typed character is added.
    const int excess = maxLength > 0 ? characterCount(text) + characterCount(typed) - maxLength : 0;
    for (int i = 0; i < excess; ++i) dropLastCharacter(typed);
    text += typed;
    return !typed.empty();
}

void dropLastCharacter(std::string& text) {
    while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

std::string masked(std::string_view text, std::string_view mask) {
    std::string result;
    for (int i = characterCount(text); i > 0; --i) result += mask;
    return result;
}

}  // namespace engine
