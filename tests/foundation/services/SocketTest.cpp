/*
 * Runs KxSocketService against a real listening socket in the same process. The fixture is the
 * service's listener: it checks the service id and records each event, and a test ticks until the
 * next one arrives. State 0 reports a connection, 1 a failed attempt and 2 a connection that the
 * peer has ended. The port is bound at once but refuses attempts until a test calls Listen, which
 * lets a test choose how an attempt ends.
 */
#include <netinet/in.h>
#include <sys/socket.h>

#include "tavixsupport/socket/KxSocketService.h"
#include "tests/foundation/services/Journal.h"
#include "tests/peers/Loopback.h"

namespace {

using namespace test;

class Socket : public testing::Test, public SocketEventListener {
protected:
    Socket() {
        // Port 0 lets the system pick a free one. getsockname then reads it back in network byte
        // order, hence ntohs.
        EXPECT_TRUE(listening.Create(AF_INET, SOCK_STREAM) && listening.Bind(0));
        sockaddr_in address{};
        socklen_t length = sizeof address;
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        service = engine::make<KxSocketService>("localhost", port, this);
        service->setServiceId(3);
    }

    // The length is passed on because received data may hold zero bytes.
    void onReceiveData(int id, const char* data, int length) override { hear(id, std::string(data, length)); }
    void onConnectionStateNotify(int id, unsigned state, int) override { hear(id, "state " + std::to_string(state)); }
    void hear(int id, const std::string& event) {
        EXPECT_EQ(id, 3);
        events.push_back(event);
        // The event is recorded first and the action cleared before it runs, so the action may
        // destroy the service or cause further events without running twice.
        if (const auto action = std::exchange(insideEvent, nullptr)) action();
    }

    std::string nextEvent() {
        // Whatever was recorded earlier is dropped, so a test must ask for events in the order it
        // expects them.
        events.clear();
        return tickUntil([&] { return !events.empty(); }) ? events.front() : "nothing";
    }
    void connect() {
        ASSERT_TRUE(listening.Listen(4));
        service->connect();
        // A second call during an attempt must do no harm; one connection is reported and
        // accepted.
        service->connect();
        ASSERT_EQ(nextEvent(), "state 0");
        ASSERT_TRUE(listening.Accept(peer));
    }
    std::string peerReads() {
        std::string bytes(64, '\0');
        bytes.resize(std::max(0, peer.Recv(bytes.data(), 64)));
        return bytes;
    }

    cSocketHandle listening;
    cSocketHandle peer;
    uint16_t port = 0;
    engine::Ref<KxSocketService> service;
    Lines events;
    std::function<void()> insideEvent;
};

TEST_F(Socket, TalksSeesThePeerCloseAndReconnects) {
    service->requestAsync("too early", 9);
    connect();
    const std::string greeting = std::string(10240, 'a') + "tail";
    peer.Send(greeting.data(), greeting.size());
    events.clear();
    settle();
    EXPECT_EQ(events, Lines{}) << "nothing is read before the first send";

    service->requestAsync("he\0lo", 5);
    // "too early" was sent without a connection and is dropped, not kept for later, so the peer
    // reads these five bytes first.
    EXPECT_EQ(peerReads(), std::string("he\0lo", 5));
    // The waiting 10244 bytes arrive in two events, 10240 bytes and then the last 4.
    EXPECT_EQ(nextEvent().size(), 10240u);
    EXPECT_EQ(nextEvent(), "tail");

    peer.Close();
    EXPECT_EQ(nextEvent(), "state 2");
    // Writing to a closed peer must not raise SIGPIPE.
    for (int i = 0; i < 3; ++i) service->requestAsync("x", 1);
    EXPECT_EQ(nextEvent(), "state 2");

    service->close();
    connect();
    service->requestAsync("again", 5);
    EXPECT_EQ(peerReads(), "again");
}

TEST_F(Socket, AListenerMayRetryCloseOrDestroyFromInsideACall) {
    // Nothing listens yet, so the first attempt fails, and the retry starts from inside that very
    // notification.
    insideEvent = [&] {
        listening.Listen(4);
        service->connect();
    };
    service->connect();
    EXPECT_EQ(nextEvent(), "state 1");
    EXPECT_EQ(nextEvent(), "state 0");
    ASSERT_TRUE(listening.Accept(peer));

    for (const bool destroy : {false, true}) {
        service->requestAsync("hi", 2);
        EXPECT_EQ(peerReads(), "hi");
        insideEvent = [&] { destroy ? service.reset() : service->close(); };
        peer.Send("bye", 3);
        EXPECT_EQ(nextEvent(), "bye");
        EXPECT_EQ(peerReads(), "") << "the connection has ended";
        settle();
        // Closing or destroying the service from its own side reports no state, so "bye" stays the
        // only event.
        EXPECT_EQ(events, Lines{"bye"});
        if (!destroy) connect();
    }
}

TEST_F(Socket, DestructionEndsAnAttemptThatHangs) {
    // With its backlog full, a listener leaves further attempts unanswered.
    ASSERT_TRUE(listening.Listen(0));
    cSocketHandle filler;
    ASSERT_TRUE(filler.Create(AF_INET, SOCK_STREAM) && filler.Connect("127.0.0.1", port));
    service->connect();
    settle();
    // The attempt is still open here, and neither its end nor a late failure may reach the
    // listener.
    service.reset();
    settle();
    EXPECT_EQ(events, Lines{});
}

TEST_F(Socket, AnAttemptThatIsNeverAnsweredFailsInTime) {
    ASSERT_TRUE(listening.Listen(0));
    cSocketHandle filler;
    ASSERT_TRUE(filler.Create(AF_INET, SOCK_STREAM) && filler.Connect("127.0.0.1", port));
    service->connect();
    // Left to the system's retries, this would take some two minutes.
    EXPECT_EQ(nextEvent(), "state 1");
}

TEST_F(Socket, WithoutAHostEveryAttemptFails) {
    // The port does accept connections, so a refusal cannot be the reason for the failure.
    ASSERT_TRUE(listening.Listen(4));
    service = engine::make<KxSocketService>("", port, this);
    service->setServiceId(3);
    service->connect();
    EXPECT_EQ(nextEvent(), "state 1");
}

}  // namespace
