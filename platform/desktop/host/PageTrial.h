#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace desktop {

/// What came of work done apart.
struct Trial {
    std::optional<size_t> result;  ///< what the work gave, when it came back whole
    bool tooLong = false;          ///< it was still at work past its bound, and was ended there
    bool stalled = false;          ///< of those, it was ended on the clock having hardly worked
};

/// How long work apart may take: `cpu` of the processor's time, and `wall` on the clock however busy the machine is.
/// What a page costs is the first; the second ends work that waits for nothing.
struct TrialBound {
    std::chrono::milliseconds cpu;
    std::chrono::milliseconds wall;
};

/// A bound for work apart in this build. Unoptimized and sanitized, the game's own part of the work, such as decoding a
/// page's pictures, takes several times the processor's time, and so the bound is eight times as long.
TrialBound scaledForThisBuild(TrialBound bound);

/// Does `work` in a process of its own, forked from this one, so that it sees all that this process holds and
/// changes none of it, and waits for it within `bound`. The process ends with this one, and is ended past the bound;
/// a crash there is a result like any other. Without a result the work did not come back whole. A process that was
/// ended on the clock having hardly worked is tried once more.
Trial runApart(const std::function<std::optional<size_t>()>& work, TrialBound bound);

/// Parses an HTML text as the page library does, in a process of its own, and gives how deeply its elements nest
/// there, counting the page's own root as one; nothing when that process did not come back whole.
///
/// The page library's parser ends the whole process on some mis-nested pages, in more shapes than a scan of tags
/// could ever know. Its result depends on the text alone, so a text that came back whole here is parsed whole again
/// by the page library, and one that did not is never given to it.
std::optional<size_t> trialParseDepth(const std::string& html);

}  // namespace desktop
