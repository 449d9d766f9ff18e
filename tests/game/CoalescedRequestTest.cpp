/*
 * Drives a CoalescedRequest by hand and counts what it sends, with a fake server in place of the
 * network and scheduler ticks in place of frames. The request sends through the function it was
 * given, and Wire keeps the reply callback until a test answers it or throws it away. Game time
 * moves only through pass(), so a test can place an answer before or after the end of the least
 * interval.
 */
#include <gmock/gmock.h>

#include <optional>

#include "Classes/net/CoalescedRequest.h"
#include "engine/core/Scheduler.h"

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
        // Taken out before the call, because an answer can send the next request at once, and that
        // pushes to waiting while this callback still runs.
        const ReplyCallback next = waiting.front();
        waiting.erase(waiting.begin());
        next(Reply("tag", R"({"errorCode": 0})"));
    }
};

/// Game time, as the frames' timers see it.
void pass(float seconds) {
    engine::Scheduler::instance().tick(seconds);
}

constexpr float kRest = CoalescedRequest::kLeastInterval;

TEST(CoalescedRequest, AsksOnceWhileAwaitedAndOnceMoreAfterwardsAtMostOnceAnInterval) {
    Wire wire;
    int answers = 0;
    std::vector<bool> lastWord;
    std::optional<CoalescedRequest> request;
    request.emplace(wire.sender(), [&](const Reply&) {
        ++answers;
        lastWord.push_back(!request->asksAgain());
    });

    // The first question goes out and the other 999 merge into one, so asksAgain() is true at the
    // first answer and false at the second.
    for (int i = 0; i < 1000; ++i) request->ask();
    EXPECT_EQ(wire.sent, 1);
    wire.answer();
    EXPECT_EQ(wire.sent, 1) << "not within the interval that follows the last";
    pass(kRest / 2);
    EXPECT_EQ(wire.sent, 1);
    pass(kRest / 2);
    EXPECT_EQ(wire.sent, 2) << "what was asked meanwhile is asked once more";
    wire.answer();
    pass(kRest);
    EXPECT_EQ(wire.sent, 2);
    EXPECT_FALSE(request->awaited());
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(lastWord, testing::ElementsAre(false, true));

    request->ask();
    EXPECT_EQ(wire.sent, 3) << "a question an interval after the last goes at once";

    // An answer that comes after the interval has passed brings the next request with it.
    pass(kRest);
    // The interval counts from the last sending, so this question waits for the answer alone and
    // then goes without another tick.
    request->ask();
    EXPECT_EQ(wire.sent, 3);
    wire.answer();
    EXPECT_EQ(wire.sent, 4);
    wire.answer();
}

TEST(CoalescedRequest, AFloodAsksOnceAnIntervalAndTheLastQuestionStillGoes) {
    Wire wire;
    CoalescedRequest request(wire.sender(), {});
    constexpr int kIntervals = 20, kFramesPerSecond = 60;
    // 1200 questions over 20 intervals: the first goes in frame 0, and rounding in the summed
    // ticks can shift the last, hence 19 to 21 requests.
    for (int frame = 0; frame < kIntervals * kFramesPerSecond; ++frame) {
        request.ask();
        if (!wire.waiting.empty()) wire.answer();  // a server that answers at once
        pass(kRest / kFramesPerSecond);
    }
    EXPECT_LE(wire.sent, kIntervals + 1);
    EXPECT_GE(wire.sent, kIntervals - 1);
    if (!wire.waiting.empty()) wire.answer();
    const int duringTheFlood = wire.sent;
    request.ask();  // the flood's last push
    pass(kRest);
    EXPECT_EQ(wire.sent, duringTheFlood + 1) << "the last question is asked after the flood";
    wire.answer();
    pass(kRest);
    EXPECT_EQ(wire.sent, duringTheFlood + 1);
}

TEST(CoalescedRequest, ARequestThatWillNotBeAnsweredOrDidNotGoIsWaitedForNoLonger) {
    Wire wire;
    CoalescedRequest request(wire.sender(), {});
    request.ask();
    request.ask();
    wire.waiting.clear();  // as the queue drops its requests at logout, or one that failed on the wire
    // Destroying the stored callbacks is all that has happened, and it is enough to end the
    // waiting.
    EXPECT_FALSE(request.awaited());
    pass(kRest);
    EXPECT_EQ(wire.sent, 2) << "what was asked meanwhile goes once its interval has passed";

    wire.waiting.clear();
    pass(kRest);
    wire.refuses = true;
    request.ask();
    EXPECT_FALSE(request.awaited());
    wire.refuses = false;
    // No tick lies between the two questions: a refused sending starts no interval.
    request.ask();
    EXPECT_EQ(wire.sent, 3) << "a request that did not go holds nothing back";
}

TEST(CoalescedRequest, AnAnswerAfterTheRequesterHasGoneIsDropped) {
    Wire wire;
    int answers = 0;
    {
        CoalescedRequest request(wire.sender(), [&](const Reply&) { ++answers; });
        request.ask();
    }
    // The wire still holds a callback of the destroyed request, and calling it must not reach the
    // handler.
    wire.answer();
    EXPECT_EQ(answers, 0);
}

}  // namespace
