#pragma once

#include <cstdint>
#include <string>

/// A thin wrapper of one blocking IPv4 socket. It does not close the descriptor by itself.
class cSocketHandle {
public:
    static constexpr int kNone = -1;

    explicit cSocketHandle(int descriptor = kNone) : m_descriptor(descriptor) {}
    cSocketHandle& operator=(int descriptor);
    operator int() const { return m_descriptor; }

    /// BSD sockets need no setting up or tearing down.
    static int Init() { return 0; }
    static int Clean() { return 0; }

    /// True at once when a descriptor is already held.
    bool Create(int family, int type, int protocol = 0);
    /// Blocks; afterwards sends and receives time out after five seconds.
    bool Connect(const std::string& ip, uint16_t port);
    bool Bind(uint16_t port);
    bool Listen(int backlog);
    bool Accept(cSocketHandle& client, std::string* address = nullptr);
    /// Sends all `length` bytes, or returns -1.
    int Send(const char* buffer, int length, int flags = 0);
    int Recv(char* buffer, int length, int flags = 0);
    /// Makes the calls in which other threads are blocked return.
    void Shutdown();
    void Close();

    static int GetError();
    /// Looks up the first IPv4 address of a host, as dotted text.
    static bool DnsParse(const std::string& name, std::string& ip);

private:
    int m_descriptor;
};
