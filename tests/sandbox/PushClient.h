#pragma once

#include "sandbox/core/Json.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>

namespace sandbox {

/// A client of the push socket, on the wire as the game's own is.
class PushClient {
public:
    explicit PushClient(int port) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const timeval patience{20, 0};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
            << "nothing listens for pushes on port " << port;
    }
    PushClient(const PushClient&) = delete;
    PushClient& operator=(const PushClient&) = delete;
    ~PushClient() { ::close(m_socket); }

    void send(const std::string& bytes) const { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void beat(int playerId) const {
        const std::string text = R"({"type":1,"playerId":)" + std::to_string(playerId) + "}";
        send(std::string(3, '\0'));
        send(static_cast<char>(text.size()) + text);
    }
    /// Null once the server has closed the connection, or after 20 s of silence.
    Json next() const {
        std::uint32_t length = 0;
        if (::recv(m_socket, &length, sizeof length, MSG_WAITALL) <= 0) return nullptr;
        std::string text(ntohl(length), '\0');
        ::recv(m_socket, text.data(), text.size(), MSG_WAITALL);
        return Json::parse(text);
    }
    /// The next frame of this type, passing over the others; null as for `next`.
    Json next(int type) const {
        for (Json frame = next();; frame = next())
            if (frame.is_null() || frame["type"] == type) return frame;
    }

private:
    const int m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

/// The first of `count` loopback ports in a row that are free now, for a server that is to keep its ports when it is
/// started again; nothing when none were found.
inline std::optional<int> freePorts(int count) {
    constexpr int kHighestPort = 65535;
    constexpr int kTries = 50;
    const auto take = [](int port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        const bool taken = ::bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                           ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        ::close(socket);
        return taken ? ntohs(address.sin_port) : 0;
    };
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int first = take(0);
        if (first == 0 || first + count - 1 > kHighestPort) continue;
        bool free = true;
        for (int port = first + 1; free && port < first + count; ++port) free = take(port) == port;
        if (free) return first;
    }
    return std::nullopt;
}

}  // namespace sandbox
