#pragma once

// For tests of the lower layers against real peers, without a window.

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace test {

/// Runs one frame of the scheduler alone.
void tick();
/// Runs frames until `done`; false when it has not come true after minutes.
[[nodiscard]] bool tickUntil(const std::function<bool()>& done);
/// Runs frames for long enough that anything on its way over loopback would have arrived.
void settle();

/// An HTTP server on a free loopback port. Add the routes, then start it.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override;

    void start();
    std::string url(const std::string& path) const;

private:
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace test
