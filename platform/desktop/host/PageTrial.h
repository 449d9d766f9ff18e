#pragma once

#include <sys/types.h>
#include <time.h>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace desktop {

/// What came of work done apart.
struct Trial {
    std::optional<size_t> result;  ///< what the work gave, when it came back whole
    bool tooLong = false;          ///< it was still at work past its bound, and was ended there
    bool stalled = false;          ///< of those, it was ended on the clock having hardly worked
    /// It could not be tried apart here: no pipe, no process or no look at its answer, which says nothing of the work.
    bool untried = false;
};

/// How long work apart may take: `cpu` of the processor's time, and `wall` on the clock however busy the machine is.
/// What a page costs is the first; the second ends work that waits for nothing. `memory`, when set, is what its
/// process may take beyond what it was forked with, past which its allocations fail.
struct TrialBound {
    std::chrono::milliseconds cpu;
    std::chrono::milliseconds wall;
    size_t memory = 0;
};

/// A bound for work apart in this build. Unoptimized and sanitized, the game's own part of the work, such as decoding a
/// page's pictures, takes several times the processor's time, and so the bound is eight times as long; sanitized, its
/// memory is twice as large.
TrialBound scaledForThisBuild(TrialBound bound);

/// Work done in a process of its own, forked from this one, so that it sees all that this process held at the start
/// and changes none of it. The process ends with this one, and is ended past its bound or with this object; a crash
/// there is a result like any other. However it answered, it is killed and reaped once its answer is read, and waited
/// for no longer than a bound. Without a result the work did not come back whole. A process that was ended on
/// the clock having hardly worked is tried once more, with `work` forked afresh.
class TrialApart {
public:
    using Clock = std::chrono::steady_clock;

    TrialApart(std::function<std::optional<size_t>()> work, TrialBound bound);
    TrialApart(const TrialApart&) = delete;
    TrialApart& operator=(const TrialApart&) = delete;
    ~TrialApart();

    /// What came of the work, without waiting: nothing while it is still at work.
    std::optional<Trial> poll() { return look(std::chrono::milliseconds(0)); }
    /// What came of the work, waiting for it until `until` at the latest: nothing while it is still at work.
    std::optional<Trial> await(Clock::time_point until);
    /// Waits for what came of the work, but not past `deadline`, where work still going is ended as too long.
    Trial wait(Clock::time_point deadline = Clock::time_point::max());

private:
    void start();
    /// Looks at the work once, waiting up to `patience` for its answer.
    std::optional<Trial> look(std::chrono::milliseconds patience);
    /// Ends the process, and gives what came of it.
    Trial end(Trial trial);

    std::function<std::optional<size_t>()> m_work;
    TrialBound m_bound;
    int m_tries = 0;
    pid_t m_child = -1;
    int m_report = -1;
    std::optional<clockid_t> m_clock;
    Clock::time_point m_deadline;
    std::optional<Trial> m_trial;
};

/// For tests: hears of each process apart as it is forked, in this process, before its answer is looked for and before
/// the process begins its work.
void setTrialListener(std::function<void(pid_t child)> listener);
/// For tests: lets work apart begun from now on take `times` as long as its bound, on the processor and on the clock,
/// so that a test of its memory sees that bound end it however dear the machine's processor or page faults are. One
/// gives the bound as it stands.
void setTrialTimeScale(int times);

/// Does `work` apart and waits for it within `bound`, and in all no later than `deadline`, second try included.
Trial runApart(const std::function<std::optional<size_t>()>& work, TrialBound bound,
               TrialApart::Clock::time_point deadline = TrialApart::Clock::time_point::max());

/// Parses an HTML text as the page library does, in a process of its own, and gives how deeply its elements nest
/// there, counting the page's own root as one; nothing when that process did not come back whole.
///
/// The page library's parser ends the whole process on some mis-nested pages, in more shapes than a scan of tags
/// could ever know. Its result depends on the text alone, so a text that came back whole here is parsed whole again
/// by the page library, and one that did not is never given to it.
std::optional<size_t> trialParseDepth(const std::string& html,
                                      TrialApart::Clock::time_point deadline = TrialApart::Clock::time_point::max());
/// The same parse, looked at without waiting. It takes its own copy of the text.
std::unique_ptr<TrialApart> startParseDepth(const std::string& html);

}  // namespace desktop
