#pragma once

#include <atomic>
#include <map>
#include <string>

#include "engine/core/Geometry.h"

/// Spoils the JSON that a server sends: members go missing or change their type, numbers turn extreme, lists empty
/// or swell, and texts are cut.
///
/// Every choice follows from the seed, the method and the member's name, and not from the order of arrival, so that a
/// seed does the same harm on a busy machine and after a reply has gained a member.
class Damage {
public:
    explicit Damage(std::string seed) : m_seed(std::move(seed)) {}

    /// The text to send instead. Prints what it changes.
    std::string apply(const std::string& method, const std::string& text);
    /// Most seeds spare a login that is only the way to what a journey is about.
    void setLoggingIn(bool loggingIn);
    /// Where to tap next: mostly on one of the topmost widgets that take touches.
    engine::Point blindTap();

private:
    const std::string m_seed;
    std::map<std::string, int> m_timesSent;
    std::atomic<bool> m_sparing = false;
    int m_taps = 0;
};
