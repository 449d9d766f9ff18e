#include "tavixsupport/socket/cSocketHandle.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr timeval kTimeout{.tv_sec = 5, .tv_usec = 0};

sockaddr_in addressAt(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    return address;
}

std::string dottedText(const in_addr& address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address, text.data(), text.size());
    return text.data();
}

}  // namespace

cSocketHandle& cSocketHandle::operator=(int descriptor) {
    m_descriptor = descriptor;
    return *this;
}

bool cSocketHandle::Create(int family, int type, int protocol) {
    if (m_descriptor == kNone) m_descriptor = ::socket(family, type | SOCK_CLOEXEC, protocol);
    return m_descriptor != kNone;
}

bool cSocketHandle::Connect(const std::string& ip, uint16_t port) {
    sockaddr_in address = addressAt(port);
    if (inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1) {
        errno = EHOSTUNREACH;
        return false;
    }
    // Set first, so that they bound the connect too: a peer that never completes the handshake would otherwise hold
    // the attempt for as long as the system retries, some two minutes.
    setsockopt(m_descriptor, SOL_SOCKET, SO_SNDTIMEO, &kTimeout, sizeof kTimeout);
    setsockopt(m_descriptor, SOL_SOCKET, SO_RCVTIMEO, &kTimeout, sizeof kTimeout);
    return ::connect(m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

bool cSocketHandle::Bind(uint16_t port) {
    const int on = 1;
    setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = addressAt(port);
    return ::bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

bool cSocketHandle::Listen(int backlog) {
    return ::listen(m_descriptor, backlog) == 0;
}

bool cSocketHandle::Accept(cSocketHandle& client, std::string* address) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int accepted = ::accept(m_descriptor, reinterpret_cast<sockaddr*>(&peer), &length);
    if (accepted == kNone) return false;
    client = accepted;
    if (address) *address = dottedText(peer.sin_addr);
    return true;
}

int cSocketHandle::Send(const char* buffer, int length, int flags) {
    for (int sent = 0; sent < length;) {
        const auto written = ::send(m_descriptor, buffer + sent, length - sent, flags | MSG_NOSIGNAL);
        if (written <= 0) return -1;
        sent += static_cast<int>(written);
    }
    return length;
}

int cSocketHandle::Recv(char* buffer, int length, int flags) {
    return static_cast<int>(::recv(m_descriptor, buffer, length, flags));
}

void cSocketHandle::Shutdown() {
    if (m_descriptor != kNone) ::shutdown(m_descriptor, SHUT_RDWR);
}

void cSocketHandle::Close() {
    if (m_descriptor != kNone) ::close(std::exchange(m_descriptor, kNone));
}

int cSocketHandle::GetError() {
    return errno;
}

bool cSocketHandle::DnsParse(const std::string& name, std::string& ip) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) return false;
    ip = dottedText(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
    freeaddrinfo(found);
    return true;
}
