#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Writes one printf-style line to the log. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Sends log lines somewhere other than standard error; an empty sink restores that.
void setLogSink(std::function<void(std::string_view line)> sink);

/// Logs where `condition` failed and goes on. Returns `condition`.
bool verify(bool condition, const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
            int line = __builtin_LINE());

/// Logs that something the game asked for by name does not exist. `kind` is "file", "frame", "font", "widget", ...
void reportMissing(std::string_view kind, std::string_view name);

/// Hears of everything passed to `reportMissing`, so that a test can fail on it.
void setMissingListener(std::function<void(std::string_view kind, std::string_view name)> listener);

}  // namespace engine
