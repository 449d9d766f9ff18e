#pragma once

#include <string>

namespace sandbox {

// Each gives upper-case hexadecimal digits.
std::string md5(const std::string& text);
std::string sha256(const std::string& text);
std::string hashPassword(const std::string& password, const std::string& salt, int rounds);
/// Unpredictable, whatever the game's seed.
std::string randomToken();

/// Takes the same time wherever the two differ.
bool secretsMatch(const std::string& a, const std::string& b);

}  // namespace sandbox
