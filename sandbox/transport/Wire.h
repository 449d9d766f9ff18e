#pragma once

#include "sandbox/core/Command.h"

namespace sandbox {

/// Inflates a request's body, checks its signature and splits it up. Refuses one that is damaged or wrongly signed.
Command decodeCommand(const std::string& body, const std::string& signingKey);

/// In zlib format, as replies are sent.
std::string deflateText(const std::string& text);

}  // namespace sandbox
