#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace desktop {

/// Parses an HTML text as the page library does, in a process of its own, and gives how deeply its elements nest
/// there, counting the page's own root as one; nothing when that process did not come back whole.
///
/// The page library's parser ends the whole process on some mis-nested pages, in more shapes than a scan of tags
/// could ever know. Its result depends on the text alone, so a text that came back whole here is parsed whole again
/// by the page library, and one that did not is never given to it.
std::optional<size_t> trialParseDepth(const std::string& html);

}  // namespace desktop
