#include "desktop/host/PageTrial.h"

#include <fcntl.h>
#include <gumbo.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

/// The longest page that may be shown parses in well under a second; a parse that takes this long has stopped.
constexpr std::chrono::milliseconds kLongestTrial{10'000};

const GumboVector* childrenOf(const GumboNode& node) {
    if (node.type == GUMBO_NODE_DOCUMENT) return &node.v.document.children;
    if (node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE) return &node.v.element.children;
    return nullptr;
}

/// Walked without recursion, since finding a tree too deep to recurse through is the point.
size_t depthOf(const GumboNode& document) {
    std::vector<std::pair<const GumboNode*, size_t>> waiting{{&document, 0}};
    size_t deepest = 0;
    while (!waiting.empty()) {
        const auto [node, depth] = waiting.back();
        waiting.pop_back();
        const GumboVector* children = childrenOf(*node);
        if (!children) continue;
        deepest = std::max(deepest, depth);
        for (unsigned i = 0; i < children->length; ++i) {
            waiting.emplace_back(static_cast<const GumboNode*>(children->data[i]), depth + 1);
        }
    }
    return deepest;
}

/// In the child: only the parse, the count and one write, so that nothing of the parent's state is touched.
[[noreturn]] void parseAndReport(const std::string& html, int report) {
    // A crash is this process's answer, not one for the parent's own handlers to report.
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE}) std::signal(signal, SIG_DFL);
    // As the page library calls it: the text ends at its first zero byte.
    const GumboOutput* output = gumbo_parse(html.c_str());
    const size_t depth = depthOf(*output->document);
    const bool written = write(report, &depth, sizeof depth) == sizeof depth;
    _exit(written ? 0 : 1);
}

/// The child's answer, or nothing when it ended, crashed or ran out of time without giving one.
std::optional<size_t> awaitReport(int report) {
    const Clock::time_point deadline = Clock::now() + kLongestTrial;
    pollfd ready{report, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        const int polled = poll(&ready, 1, static_cast<int>(left));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        size_t depth = 0;
        ssize_t got = 0;
        do got = read(report, &depth, sizeof depth);
        while (got < 0 && errno == EINTR);
        return got == sizeof depth ? std::optional(depth) : std::nullopt;
    }
}

}  // namespace

std::optional<size_t> trialParseDepth(const std::string& html) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        engine::log("No pipe for parsing a page apart: %s", std::strerror(errno));
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) parseAndReport(html, ends[1]);
    close(ends[1]);
    if (child < 0) {
        engine::log("No process for parsing a page apart: %s", std::strerror(errno));
        close(ends[0]);
        return std::nullopt;
    }
    const std::optional<size_t> depth = awaitReport(ends[0]);
    close(ends[0]);
    if (!depth) {
        engine::log("A page's parse did not come back whole");
        kill(child, SIGKILL);
    }
    // Ends only with the child, which has written its last or is killed.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return depth;
}

}  // namespace desktop
