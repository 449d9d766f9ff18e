#pragma once

#include <time.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

/// Sets an environment variable for as long as it lives, and puts back what was there, so that a test leaves its
/// process as it found it.
class ScopedVariable {
public:
    /// A null value unsets it.
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { m_old ? setenv(m_name.c_str(), m_old->c_str(), 1) : unsetenv(m_name.c_str()); }

    void set(const char* value) { value ? setenv(m_name.c_str(), value, 1) : unsetenv(m_name.c_str()); }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

/// The local time zone, as `TZ` names it, for as long as this lives.
class ScopedZone {
public:
    explicit ScopedZone(const std::string& zone) : m_variable(std::in_place, "TZ", zone.c_str()) { tzset(); }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;
    ~ScopedZone() {
        m_variable.reset();
        tzset();
    }

    void set(const std::string& zone) {
        m_variable->set(zone.c_str());
        tzset();
    }

private:
    std::optional<ScopedVariable> m_variable;
};
