#pragma once

#include <string>

/// The path of one of the battlefield's pictures.
inline std::string battleArt(const std::string& name) {
    return "content/ui/battle/" + name + ".png";
}
