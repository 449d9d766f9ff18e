#include "desktop/host/PageTrial.h"

#include <fcntl.h>
#include <gumbo.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace desktop {
namespace {

using Clock = TrialApart::Clock;

/// The longest page that may be shown parses in some 10 ms of the processor's time; one that takes ten times that is
/// made to take it. On the clock, a loaded machine may take far longer over an honest one.
const TrialBound kParseBound =
    scaledForThisBuild({.cpu = std::chrono::milliseconds(100), .wall = std::chrono::milliseconds(10'000)});

/// How often the child's processor time is read while it works.
constexpr std::chrono::milliseconds kCpuReading{10};

/// How long a process apart is waited for once it is killed: a few milliseconds on any machine fit to play. One that
/// takes longer, held in the kernel, is left to be reaped later, so that the game never stands still for it.
const std::chrono::milliseconds kEnding = scaledForThisBuild({.cpu = {}, .wall = std::chrono::milliseconds(500)}).wall;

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

std::function<void(pid_t)>& trialListener() {
    static std::function<void(pid_t)> listener;
    return listener;
}

int& trialTimeScale() {
    static int times = 1;
    return times;
}

/// Processes apart that were killed but had not ended within `kEnding`.
std::vector<pid_t>& unreaped() {
    static std::vector<pid_t> children;
    return children;
}

/// Reaps, without waiting, those of them that have ended since.
void reapLeftovers() {
    std::erase_if(unreaped(), [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

/// Kills a process apart, however it answered, and reaps it within `kEnding`: its status, or nothing when it is left to
/// be reaped later. A process stopped after its answer would otherwise hold whoever waits on it until it is continued.
std::optional<int> endProcess(pid_t child) {
    kill(child, SIGKILL);
    const auto until = Clock::now() + kEnding;
    for (auto nap = std::chrono::microseconds(50);; nap = std::min(nap * 2, std::chrono::microseconds(5000))) {
        int status = 0;
        const pid_t reaped = waitpid(child, &status, WNOHANG);
        if (reaped == child) return status;
        if (reaped < 0 && errno != EINTR) return std::nullopt;
        if (Clock::now() >= until) {
            engine::log("Work on a page apart did not end within %lld ms of being killed, and is reaped later",
                        static_cast<long long>(kEnding.count()));
            unreaped().push_back(child);
            return std::nullopt;
        }
        std::this_thread::sleep_for(nap);
    }
}

/// In the child: bounds what the process may take beyond what it holds now, which is all of its parent's. Reads its
/// size without taking memory, since the allocator's locks may be held.
bool boundMemory(size_t bound) {
    if (bound == 0) return true;
    const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (statm < 0) return false;
    char text[64] = {};
    const ssize_t got = read(statm, text, sizeof text - 1);
    close(statm);
    if (got <= 0) return false;
    size_t pages = 0;
    for (const char* digit = text; *digit >= '0' && *digit <= '9'; ++digit) pages = pages * 10 + size_t(*digit - '0');
    const size_t held = pages * size_t(sysconf(_SC_PAGESIZE));
    const rlimit limit{.rlim_cur = held + bound, .rlim_max = held + bound};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

/// In the child: the work and one write. It ends with the parent, which may be killed while it waits.
[[noreturn]] void workAndReport(const std::function<std::optional<size_t>()>& work, size_t memory, int report,
                                const int (&go)[2], pid_t parent) {
    // The parent may have ended before the signal was asked for, and then it never comes.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(1);
    if (go[0] >= 0) {
        close(go[1]);
        char ready = 0;
        while (read(go[0], &ready, 1) < 0 && errno == EINTR) {
        }
    }
    // A crash is this process's answer, not one for the parent's own handlers to report.
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE}) std::signal(signal, SIG_DFL);
    if (!boundMemory(memory)) _exit(1);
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

}  // namespace

TrialApart::TrialApart(std::function<std::optional<size_t>()> work, TrialBound bound)
    : m_work(std::move(work)), m_bound(bound) {
    m_bound.cpu *= trialTimeScale();
    m_bound.wall *= trialTimeScale();
    start();
}

TrialApart::~TrialApart() {
    if (m_child > 0) end({.tooLong = true});
}

void TrialApart::start() {
    reapLeftovers();
    ++m_tries;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        engine::log("No pipe for work on a page apart: %s", std::strerror(errno));
        m_trial = Trial{.untried = true};
        return;
    }
    // With a listener, the process waits to begin its work until it has heard of it, so that what the listener does
    // to the process comes before any of that work.
    int go[2] = {-1, -1};
    if (trialListener() && pipe2(go, O_CLOEXEC) != 0) go[0] = go[1] = -1;
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) workAndReport(m_work, m_bound.memory, ends[1], go, parent);
    close(ends[1]);
    if (go[0] >= 0) close(go[0]);
    if (child < 0) {
        engine::log("No process for work on a page apart: %s", std::strerror(errno));
        close(ends[0]);
        if (go[1] >= 0) close(go[1]);
        m_trial = Trial{.untried = true};
        return;
    }
    m_child = child;
    m_report = ends[0];
    if (trialListener()) trialListener()(child);
    if (go[1] >= 0) close(go[1]);
    m_deadline = Clock::now() + m_bound.wall;
    clockid_t clock{};
    m_clock = clock_getcpuclockid(child, &clock) == 0 ? std::optional(clock) : std::nullopt;
}

std::optional<Trial> TrialApart::look(std::chrono::milliseconds patience) {
    if (m_trial) return m_trial;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now());
    const std::optional<std::chrono::nanoseconds> taken = cpuTimeOf(m_clock);
    if (taken && *taken >= m_bound.cpu) return end({.tooLong = true});
    if (left.count() <= 0) {
        // Ended on the clock having hardly worked, it waited on something that would never come.
        const bool stalled = taken && *taken < m_bound.cpu / 2;
        const Trial ended = end({.tooLong = true, .stalled = stalled});
        if (!stalled || m_tries > 1) return ended;
        // A process forked while another thread of this one held a lock waits on it for ever: a second one will not.
        engine::log("Work on a page apart waited on nothing for %lld ms, and is tried once more",
                    static_cast<long long>(m_bound.wall.count()));
        m_trial.reset();
        start();
        return std::nullopt;
    }
    pollfd ready{m_report, POLLIN, 0};
    const auto wait = m_clock ? std::min({left, patience, kCpuReading}) : std::min(left, patience);
    const int polled = ::poll(&ready, 1, static_cast<int>(wait.count()));
    if (polled == 0 || (polled < 0 && errno == EINTR)) return std::nullopt;
    // A look that fails here says nothing of the work.
    if (polled < 0) return end({.untried = true});
    size_t result = 0;
    ssize_t got = 0;
    do got = read(m_report, &result, sizeof result);
    while (got < 0 && errno == EINTR);
    if (got < 0) return end({.untried = true});
    return end({got == sizeof result ? std::optional(result) : std::nullopt});
}

std::optional<Trial> TrialApart::await(Clock::time_point until) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (std::optional<Trial> trial = look(std::max(std::min(left, kCpuReading), std::chrono::milliseconds(0))))
            return trial;
        if (left.count() <= 0) return std::nullopt;
    }
}

Trial TrialApart::wait(Clock::time_point deadline) {
    if (const std::optional<Trial> trial = await(deadline)) return *trial;
    return end({.tooLong = true});
}

Trial TrialApart::end(Trial trial) {
    if (m_report >= 0) close(std::exchange(m_report, -1));
    if (const pid_t child = std::exchange(m_child, -1); child > 0) {
        const std::optional<int> status = endProcess(child);
        // What this process killed is no crash.
        if (status && !trial.tooLong && WIFSIGNALED(*status) && WTERMSIG(*status) != SIGKILL)
            engine::log("Work on a page apart crashed: %s", strsignal(WTERMSIG(*status)));
    }
    m_trial = trial;
    return trial;
}

TrialBound scaledForThisBuild(TrialBound bound) {
#if defined(VELMORA_SANITIZED) || !defined(__OPTIMIZE__)
    constexpr int kSlower = 8;
#else
    constexpr int kSlower = 1;
#endif
#if defined(VELMORA_SANITIZED)
    // Each allocation there is padded, and what is freed is held back a while.
    constexpr size_t kLarger = 2;
#else
    constexpr size_t kLarger = 1;
#endif
    return {.cpu = bound.cpu * kSlower, .wall = bound.wall * kSlower, .memory = bound.memory * kLarger};
}

void setTrialListener(std::function<void(pid_t child)> listener) {
    trialListener() = std::move(listener);
}

void setTrialTimeScale(int times) {
    trialTimeScale() = std::max(times, 1);
}

Trial runApart(const std::function<std::optional<size_t>()>& work, TrialBound bound,
               TrialApart::Clock::time_point deadline) {
    // Each try has at most half of what is left, so that a second one may follow a stall.
    if (deadline != TrialApart::Clock::time_point::max()) {
        const auto half = std::chrono::ceil<std::chrono::milliseconds>(deadline - TrialApart::Clock::now()) / 2;
        bound.wall = std::clamp(half, std::chrono::milliseconds(1), bound.wall);
    }
    return TrialApart(work, bound).wait(deadline);
}

std::optional<size_t> trialParseDepth(const std::string& html, TrialApart::Clock::time_point deadline) {
    const Trial trial = runApart([&] { return parseDepth(html); }, kParseBound, deadline);
    if (!trial.result) engine::log("A page's parse did not come back whole");
    return trial.result;
}

std::unique_ptr<TrialApart> startParseDepth(const std::string& html) {
    return std::make_unique<TrialApart>([html] { return parseDepth(html); }, kParseBound);
}

}  // namespace desktop
