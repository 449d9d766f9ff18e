/*
 * Formats log lines and passes them to a replaceable sink, or to standard error when there is
 * none. Reports of missing things are logged first and then go to their own listener. One mutex
 * guards both functions and is held while they run.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

// Includes the terminating null, so `vsnprintf` cuts a longer line to 4095 characters.
constexpr std::size_t kLongestLine = 4096;

struct Listeners {
    // Recursive, because a sink or listener may itself call `log` on the same thread.
    std::recursive_mutex mutex;
    std::function<void(std::string_view)> sink;
    std::function<void(std::string_view, std::string_view)> missing;
};

}  // namespace

void log(const char* format, ...) {
    char line[kLongestLine];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);

    auto& listeners = immortal<Listeners>();
    const std::scoped_lock lock(listeners.mutex);
    if (listeners.sink) {
        listeners.sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line);
    }
}

void setLogSink(std::function<void(std::string_view)> sink) {
    auto& listeners = immortal<Listeners>();
    const std::scoped_lock lock(listeners.mutex);
    listeners.sink = std::move(sink);
}

bool verify(bool condition, const char* file, const char* function, int line) {
    if (!condition) log("%s function:%s line:%d", file, function, line);
    return condition;
}

void reportMissing(std::string_view kind, std::string_view name) {
    // A `string_view` need not end in a null, which `%s` relies on, hence the copies.
    log("missing %s: %s", std::string(kind).c_str(), std::string(name).c_str());
    auto& listeners = immortal<Listeners>();
    const std::scoped_lock lock(listeners.mutex);
    if (listeners.missing) listeners.missing(kind, name);
}

void setMissingListener(std::function<void(std::string_view, std::string_view)> listener) {
    auto& listeners = immortal<Listeners>();
    const std::scoped_lock lock(listeners.mutex);
    listeners.missing = std::move(listener);
}

}  // namespace engine
