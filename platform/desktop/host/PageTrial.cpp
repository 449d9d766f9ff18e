#include "desktop/host/PageTrial.h"

#include <fcntl.h>
#include <gumbo.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

/// The longest page that may be shown parses in some 10 ms of the processor's time; one that takes ten times that is
/// made to take it. On the clock, a loaded machine may take far longer over an honest one.
const TrialBound kParseBound =
    scaledForThisBuild({.cpu = std::chrono::milliseconds(100), .wall = std::chrono::milliseconds(10'000)});

/// How often the child's processor time is read while it works.
constexpr std::chrono::milliseconds kCpuReading{10};

/// What the parse in the child may take in all: far more than the longest page that may be shown needs.
constexpr size_t kTrialMemory = size_t(1) << 30;

/// Memory for the child, handed out in order and never given back. The child owns no lock of the parent's
/// allocator: a thread of the parent may have held one at the fork, and the child would wait on it for ever.
struct Arena {
    char* next = nullptr;
    char* end = nullptr;
};

void* take(void* arena, size_t size) {
    auto& free = *static_cast<Arena*>(arena);
    const size_t rounded = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    if (rounded < size || rounded > size_t(free.end - free.next)) return nullptr;
    return std::exchange(free.next, free.next + rounded);
}

void leave(void*, void*) {}

const GumboVector* childrenOf(const GumboNode& node) {
    if (node.type == GUMBO_NODE_DOCUMENT) return &node.v.document.children;
    if (node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE) return &node.v.element.children;
    return nullptr;
}

/// Walked without recursion, since finding a tree too deep to recurse through is the point. Its list of nodes to
/// visit is taken from the arena too; none is larger than the number of nodes.
std::optional<size_t> depthOf(const GumboNode& document, Arena& arena) {
    struct Visit {
        const GumboNode* node;
        size_t depth;
    };
    size_t capacity = 1024;
    auto* waiting = static_cast<Visit*>(take(&arena, capacity * sizeof(Visit)));
    if (!waiting) return std::nullopt;
    size_t count = 0;
    waiting[count++] = {&document, 0};
    size_t deepest = 0;
    while (count > 0) {
        const Visit visit = waiting[--count];
        const GumboVector* children = childrenOf(*visit.node);
        if (!children) continue;
        deepest = std::max(deepest, visit.depth);
        if (count + children->length > capacity) {
            const size_t grown = std::max(capacity * 2, count + children->length);
            auto* larger = static_cast<Visit*>(take(&arena, grown * sizeof(Visit)));
            if (!larger) return std::nullopt;
            std::memcpy(larger, waiting, count * sizeof(Visit));
            waiting = larger;
            capacity = grown;
        }
        for (unsigned i = 0; i < children->length; ++i) {
            waiting[count++] = {static_cast<const GumboNode*>(children->data[i]), visit.depth + 1};
        }
    }
    return deepest;
}

/// In the child: only the parse and the count, so that nothing of the parent's state is touched.
std::optional<size_t> parseDepth(const std::string& html) {
    void* memory =
        mmap(nullptr, kTrialMemory, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory == MAP_FAILED) return std::nullopt;
    Arena arena{static_cast<char*>(memory), static_cast<char*>(memory) + kTrialMemory};
    // The page library's own options, but for where the memory comes from. Out of memory, the parse fails and so does
    // the trial. As the page library calls it, the text ends at its first zero byte.
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = take;
    options.deallocator = leave;
    options.userdata = &arena;
    const GumboOutput* output = gumbo_parse_with_options(&options, html.c_str(), std::strlen(html.c_str()));
    return output ? depthOf(*output->document, arena) : std::nullopt;
}

/// In the child: the work and one write. It ends with the parent, which may be killed while it waits.
[[noreturn]] void workAndReport(const std::function<std::optional<size_t>()>& work, int report, pid_t parent) {
    // The parent may have ended before the signal was asked for, and then it never comes.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(1);
    // A crash is this process's answer, not one for the parent's own handlers to report.
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE}) std::signal(signal, SIG_DFL);
    const std::optional<size_t> result = work();
    const bool written = result && write(report, &*result, sizeof *result) == sizeof *result;
    _exit(written ? 0 : 1);
}

/// The processor's time that a process has taken so far, or nothing when it cannot be read.
std::optional<std::chrono::nanoseconds> cpuTimeOf(std::optional<clockid_t> clock) {
    timespec taken{};
    if (!clock || clock_gettime(*clock, &taken) != 0) return std::nullopt;
    return std::chrono::seconds(taken.tv_sec) + std::chrono::nanoseconds(taken.tv_nsec);
}

/// The child's answer, or nothing when it ended, crashed or ran past its bound without giving one.
Trial awaitReport(int report, pid_t child, TrialBound bound) {
    const Clock::time_point deadline = Clock::now() + bound.wall;
    clockid_t clock{};
    const std::optional<clockid_t> childClock =
        clock_getcpuclockid(child, &clock) == 0 ? std::optional(clock) : std::nullopt;
    pollfd ready{report, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const std::optional<std::chrono::nanoseconds> taken = cpuTimeOf(childClock);
        if (taken && *taken >= bound.cpu) return {.tooLong = true};
        // Ended on the clock having hardly worked, it waited on something that would never come.
        if (left.count() <= 0) return {.tooLong = true, .stalled = taken && *taken < bound.cpu / 2};
        const auto wait = childClock ? std::min(left, kCpuReading) : left;
        const int polled = poll(&ready, 1, static_cast<int>(wait.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled == 0) continue;
        if (polled < 0) return {};
        size_t result = 0;
        ssize_t got = 0;
        do got = read(report, &result, sizeof result);
        while (got < 0 && errno == EINTR);
        return {got == sizeof result ? std::optional(result) : std::nullopt};
    }
}

Trial runOnce(const std::function<std::optional<size_t>()>& work, TrialBound bound) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        engine::log("No pipe for work on a page apart: %s", std::strerror(errno));
        return {};
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) workAndReport(work, ends[1], parent);
    close(ends[1]);
    if (child < 0) {
        engine::log("No process for work on a page apart: %s", std::strerror(errno));
        close(ends[0]);
        return {};
    }
    const Trial trial = awaitReport(ends[0], child, bound);
    close(ends[0]);
    if (!trial.result) kill(child, SIGKILL);
    // Ends only with the child, which has written its last, ended or is killed.
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!trial.tooLong && WIFSIGNALED(status))
        engine::log("Work on a page apart crashed: %s", strsignal(WTERMSIG(status)));
    return trial;
}

}  // namespace

TrialBound scaledForThisBuild(TrialBound bound) {
#if defined(VELMORA_SANITIZED) || !defined(__OPTIMIZE__)
    constexpr int kSlower = 8;
#else
    constexpr int kSlower = 1;
#endif
    return {.cpu = bound.cpu * kSlower, .wall = bound.wall * kSlower};
}

Trial runApart(const std::function<std::optional<size_t>()>& work, TrialBound bound) {
    const Trial trial = runOnce(work, bound);
    if (!trial.stalled) return trial;
    // A process forked while another thread of this one held a lock waits on it for ever: a second one will not.
    engine::log("Work on a page apart waited on nothing for %lld ms, and is tried once more",
                static_cast<long long>(bound.wall.count()));
    return runOnce(work, bound);
}

std::optional<size_t> trialParseDepth(const std::string& html) {
    const Trial trial = runApart([&] { return parseDepth(html); }, kParseBound);
    if (!trial.result) engine::log("A page's parse did not come back whole");
    return trial.result;
}

}  // namespace desktop
