#include <gmock/gmock.h>

#include <optional>

#include "Classes/net/CoalescedRequest.h"

namespace {

/// A server that answers when it is told to, or never.
struct Wire {
    std::vector<ReplyCallback> waiting;
    int sent = 0;
    bool refuses = false;

    CoalescedRequest::Send sender() {
        return [this](const ReplyCallback& onReply) {
            if (refuses) return false;
            ++sent;
            waiting.push_back(onReply);
            return true;
        };
    }
    void answer() {
        const ReplyCallback next = waiting.front();
        waiting.erase(waiting.begin());
        next(Reply("tag", R"({"errorCode": 0})"));
    }
};

TEST(CoalescedRequest, AsksOnceWhileAwaitedAndOnceMoreAfterwards) {
    Wire wire;
    int answers = 0;
    std::vector<bool> lastWord;
    std::optional<CoalescedRequest> request;
    request.emplace(wire.sender(), [&](const Reply&) {
        ++answers;
        lastWord.push_back(!request->asksAgain());
    });

    for (int i = 0; i < 1000; ++i) request->ask();
    EXPECT_EQ(wire.sent, 1);
    wire.answer();
    EXPECT_EQ(wire.sent, 2) << "what was asked meanwhile is asked once more";
    wire.answer();
    EXPECT_EQ(wire.sent, 2);
    EXPECT_FALSE(request->awaited());
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(lastWord, testing::ElementsAre(false, true));

    request->ask();
    EXPECT_EQ(wire.sent, 3) << "a question after the answer goes at once";
}

TEST(CoalescedRequest, ARequestThatWillNotBeAnsweredOrDidNotGoIsWaitedForNoLonger) {
    Wire wire;
    CoalescedRequest request(wire.sender(), {});
    request.ask();
    request.ask();
    wire.waiting.clear();  // as the queue drops its requests at logout, or one that failed on the wire
    EXPECT_FALSE(request.awaited());
    request.ask();
    EXPECT_EQ(wire.sent, 2);

    wire.waiting.clear();
    wire.refuses = true;
    request.ask();
    EXPECT_FALSE(request.awaited());
    wire.refuses = false;
    request.ask();
    EXPECT_EQ(wire.sent, 3);
}

TEST(CoalescedRequest, AnAnswerAfterTheRequesterHasGoneIsDropped) {
    Wire wire;
    int answers = 0;
    {
        CoalescedRequest request(wire.sender(), [&](const Reply&) { ++answers; });
        request.ask();
    }
    wire.answer();
    EXPECT_EQ(answers, 0);
}

}  // namespace
