#include "tests/peers/Loopback.h"

#include "engine/core/Scheduler.h"

namespace test {
namespace {

using namespace std::chrono_literals;

bool tickFor(std::chrono::milliseconds patience, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        tick();
    }
    return true;
}

}  // namespace

void tick() {
    engine::Scheduler::instance().tick(1.0f / 60);
    engine::drainAutoreleasePool();
}

bool tickUntil(const std::function<bool()>& done) {
    // Only for what never comes: sanitized, on a slow and busy machine, what comes may take many times its usual time.
    return tickFor(3min, done);
}

void settle() {
    tickFor(150ms, [] { return false; });
}

LoopbackServer::~LoopbackServer() {
    stop();
    if (m_thread.joinable()) m_thread.join();
}

void LoopbackServer::start() {
    m_port = bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { listen_after_bind(); });
    // Stopping a server that is not running yet would be lost.
    while (!is_running()) std::this_thread::yield();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

}  // namespace test
