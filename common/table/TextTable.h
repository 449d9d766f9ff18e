#pragma once

#include <string>
#include <vector>

namespace nsCommon {

/// A table as it is stored: rows of UTF-8 cell texts. Row 0 of a property table declares the columns; a row of an
/// enum file is the enum's name followed by its values.
using TextRow = std::vector<std::string>;
using TextTable = std::vector<TextRow>;

}  // namespace nsCommon
