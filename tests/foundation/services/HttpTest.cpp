/*
 * Runs three HTTP clients against a loopback server: the engine's client with its worker, the
 * WWHttp command queue and KxHttpClientEx. The server's handlers write what they see to a Journal
 * on their own threads, while answers reach the test's thread when it ticks. A test therefore
 * sends, ticks until a condition holds, and compares the journal with the answers. Where something
 * must not happen, it settles first, to give a wrong event time to show. The clients are shared
 * instances, so a test that destroys one or changes its writers restores what later tests need.
 */
#include <future>
#include <map>

#include "engine/io/HttpWorker.h"
#include "tavixsupport/http/KxHttpClientEx.h"
#include "tavixsupport/http/WWHttp.h"
#include "tests/foundation/services/Journal.h"
#include "tests/peers/Device.h"
#include "tests/peers/Loopback.h"

namespace {

using namespace nsTavixsuport;
using namespace test;
using engine::make;
using httplib::Request;
using httplib::Response;
using Kind = KxHttpRequestEx::Kind;

// The member order matters: the server is declared last and so destroyed first, while the journal
// and the future that its handlers use still exist. The future is taken from the promise and must
// follow it.
class Http : public testing::Test {
protected:
    Http() {
        const auto echo = [this](const Request& request, Response& response) {
            // A header that was not sent leaves its place empty but keeps the space, so a DELETE
            // with neither header reads "DELETE" and two spaces.
            seen.add(request.method + " " + request.get_header_value("Range") + " " +
                     request.get_header_value("Content-Type"));
            response.body = request.body;
        };
        server.Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
        server.Get("/file", [](const Request&, Response& response) { response.set_content(noise(3000), "x/y"); });
        // The journal line comes before the wait, so a test can tell that the request has arrived
        // although no answer will come.
        server.Get("/hang", [this](const Request&, Response&) {
            seen.add("hang");
            released.wait();
        });
        // Its headers and a little of its body, and then nothing until the test ends.
        server.Get("/stall", [this](const Request&, Response& response) {
            // It promises 1000 bytes and writes 5, so the client has to go on waiting for the
            // rest. Returning false ends the response once the test is over.
            response.set_content_provider(1000, "x/y", [this](size_t at, size_t, httplib::DataSink& sink) {
                if (at == 0) return sink.write("begun", 5);
                released.wait();
                return false;
            });
        });
        server.Post("/command", [this](const Request& request, Response& response) {
            const std::string command = cDataProcess::DecompressData(request.body, cDataProcess::kZlib);
            // The count that add returns makes only the first "flaky" of a test fail; sent again,
            // it counts 2 and gets status 200.
            if (seen.add(command) == 1 && command == "flaky") response.status = 500;
            response.body = cDataProcess::CompressData("re:" + command, cDataProcess::kZlib);
        });
        server.start();
    }
    // Handlers that still wait would otherwise never return, and the server, destroyed right after
    // this body, could not finish their threads.
    ~Http() override { release.set_value(); }

    Journal seen;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    LoopbackServer server;
};

TEST_F(Http, EngineClientCarriesAnyBytesAgainAndReportsFailures) {
    std::vector<engine::HttpResponse> responses;
    const auto request = make<engine::HttpRequest>();
    request->method = engine::HttpMethod::Post;
    request->url = server.url("/echo");
    request->body = noise(100'000);
    request->onResponse = [&](engine::HttpResponse* response) { responses.push_back(*response); };
    for (const std::string& url : {request->url, request->url, std::string("http://127.0.0.1:1/"),
                                   std::string("file:///etc/passwd"), std::string()}) {
        // One request object serves all five sends. The first two can only succeed if each send
        // keeps the url it was given, whatever is assigned afterwards.
        request->url = url;
        engine::HttpClient::instance().send(request);
    }
    ASSERT_TRUE(tickUntil([&] { return responses.size() == 5; }));
    for (size_t i = 0; i < responses.size(); ++i) {
        // The answers are expected in the order of sending: two echoes, then three that never got
        // a status and carry an error text instead.
        EXPECT_EQ(responses[i].status, i < 2 ? 200 : -1) << i;
        EXPECT_TRUE(responses[i].body == (i < 2 ? request->body : "")) << i;
        EXPECT_EQ(responses[i].error.empty(), i < 2) << i;
    }
}

TEST_F(Http, EngineClientIsNotHeldUpByAServerThatHangs) {
    const auto query = make<engine::HttpRequest>();
    query->url = server.url("/hang");
    query->onResponse = [] { ADD_FAILURE() << "the hanging query was answered"; };
    engine::HttpClient::instance().send(query);

    bool answered = false;
    const auto command = make<engine::HttpRequest>();
    command->method = engine::HttpMethod::Post;
    command->url = server.url("/echo");
    command->onResponse = [&] { answered = true; };
    engine::HttpClient::instance().send(command);
    // Both lines are awaited, so the query is known to hang in the server when the client is
    // destroyed below.
    ASSERT_TRUE(tickUntil([&] { return answered && seen.lines().size() == 2; }));

    engine::HttpClient::destroyInstance();
    settle();
    // Only the test's own reference is left, so the destroyed client has let go of a query that
    // was never answered.
    EXPECT_EQ(query->referenceCount(), 1);
}

TEST_F(Http, ATransferThatStopsMovingEndsByItsStallBound) {
    engine::HttpWorker worker;
    std::optional<engine::HttpOutcome> outcome;
    // With an hour allowed in total, only the stall bound can end this transfer while the test
    // still waits.
    const engine::HttpTransfer transfer{
        .url = server.url("/stall"), .totalTimeout = std::chrono::hours(1), .stall = {1, std::chrono::seconds(1)}};
    worker.submit(transfer, [&](const engine::HttpOutcome& ended) { outcome = ended; });
    ASSERT_TRUE(tickUntil([&] { return outcome.has_value(); })) << "it waits for its total timeout";
    // The headers had arrived, yet a transfer that broke off reports no status. It does not count
    // as unsent either, since the server had already begun to answer.
    EXPECT_EQ(outcome->status, engine::kHttpNoStatus);
    EXPECT_FALSE(outcome->unsent);
}

/// Sends commands and consumes failures, as the main logic does.
struct Player : engine::Object, cWWHttpDelegate {
    // The queue is a singleton that outlives the player, so each player sets the compression and
    // the delegate afresh.
    Player() {
        queue->compressType = queue->decompressType = cDataProcess::kZlib;
        queue->delegate = this;
    }
    bool HttpRequest(engine::HttpRequest*) override { return holdsRequests; }
    bool HttpResponse(engine::HttpResponse* response) override {
        failures += !response->succeeded();
        // True tells the queue that the failure is dealt with here. For a POST that means it stays
        // queued until HttpPostAgain; a successful answer is never consumed and goes on to its
        // target.
        return consumesFailures && !response->succeeded();
    }
    void onReply(engine::Node*, void* data) {
        const auto& reply = *static_cast<stHttpReply*>(data);
        // The action is taken out before it runs, so a reply that arrives because of it cannot run
        // it again.
        if (const auto action = std::exchange(insideReply, nullptr)) action();
        replies.push_back(reply.tag + "=" + reply.data);
    }
    void post(const std::string& url, const std::string& command) {
        // The tag is the command with "#" before it, so "first" comes back to onReply as
        // "#first=re:first".
        queue->httpPost("#" + command, url, command, {this, &Player::onReply});
    }

    WWHttp* queue = Singleton<WWHttp>::getInstance();
    bool holdsRequests = false;
    bool consumesFailures = true;
    int failures = 0;
    std::function<void()> insideReply;
    Lines replies;
};

TEST_F(Http, QueueSendsInOrderAndHoldsAFailedCommandUntilAskedAgain) {
    Player player;
    for (const char* command : {"first", "flaky", "last"}) player.post(server.url("/command"), command);
    ASSERT_TRUE(tickUntil([&] { return player.failures == 1; }));
    settle();
    EXPECT_EQ(seen.lines(), (Lines{"first", "flaky"}));
    // "first" is done, "flaky" is held, and "last" waits behind it without having been sent.
    EXPECT_EQ(player.queue->GetRequestCount(), 2);

    // This runs inside the reply to "flaky", while "last" is still queued, so the new command must
    // go out after "last".
    player.insideReply = [&] { player.post(server.url("/command"), "from inside"); };
    player.queue->HttpPostAgain();
    player.queue->HttpPostAgain();  // while it is under way
    ASSERT_TRUE(tickUntil([&] { return player.queue->GetRequestCount() == 0; }));
    EXPECT_EQ(seen.lines(), (Lines{"first", "flaky", "flaky", "last", "from inside"}));
    EXPECT_EQ(player.replies,
              (Lines{"#first=re:first", "#flaky=re:flaky", "#last=re:last", "#from inside=re:from inside"}));
    EXPECT_EQ(player.referenceCount(), 1);
}

TEST_F(Http, QueueLetsGoOfTargetsThatWillGetNoAnswer) {
    Player player;
    // Unlike a POST, a failed GET is not kept for another try, so its target must be let go as
    // soon as the failure is consumed.
    player.queue->httpGet("list", server.url("/missing"), {&player, &Player::onReply});
    EXPECT_EQ(player.referenceCount(), 2);
    ASSERT_TRUE(tickUntil([&] { return player.failures == 1; }));
    EXPECT_EQ(player.referenceCount(), 1) << "a consumed GET";

    player.consumesFailures = false;
    player.post(server.url("/command"), "flaky");
    // With nobody consuming the failure, the queue drops the command instead of holding it.
    ASSERT_TRUE(tickUntil([&] { return player.queue->GetRequestCount() == 0; }));
    EXPECT_EQ(player.referenceCount(), 1) << "a failure that nobody consumed";

    player.post(server.url("/command"), "cleared");
    // The command is already on its way: the server still sees it, and its reply comes back to a
    // queue that has forgotten it.
    player.queue->ClearData();
    EXPECT_EQ(player.referenceCount(), 1) << "a cleared POST";

    player.holdsRequests = true;
    player.post(server.url("/command"), "held");
    // The server has "cleared" by now, and settling lets its reply arrive while "held" is the only
    // request in the queue.
    ASSERT_TRUE(tickUntil([&] { return seen.lines().size() == 2; }));
    settle();
    EXPECT_EQ(seen.lines(), (Lines{"flaky", "cleared"}));
    EXPECT_EQ(player.queue->GetRequestCount(), 1) << "the late reply must not pop another request";
    Singleton<WWHttp>::releaseInstance();
    ReopenSingletons();  // so that the tests after this one have a queue
    EXPECT_EQ(player.referenceCount(), 1) << "a destroyed queue";
    EXPECT_EQ(player.replies, Lines{});
}

TEST_F(Http, DownloadClientAnswersEveryKindInOrderOneAFrame) {
    const std::string file = noise(3000);
    struct Case {
        Kind kind;
        std::string path;
        int rangeStart, rangeEnd, status;
        std::string body;
    };
    // A range includes its last byte, and an end of 0 leaves it open: 1000 to 1999 gives 1000
    // bytes, 1000 to 0 the remaining 2000. The PUT has a rangeStart of 5, but the journal below
    // shows that no Range header went out with it.
    const std::vector<Case> cases = {
        {Kind::Get, "/file", 1000, 0, 206, file.substr(1000)},
        {Kind::Get, "/file", 1000, 1999, 206, file.substr(1000, 1000)},
        {Kind::Get, "/missing", 0, 0, 404, ""},
        {Kind::None, "/file", 0, 0, -1, ""},
        {Kind::Post, "/echo", 0, 0, 200, "data"},
        {Kind::Put, "/echo", 5, 0, 200, "data"},
        {Kind::Delete, "/echo", 0, 0, 200, ""},
        {Kind::LengthOnly, "/file", 0, 0, 200, ""},
    };
    std::vector<engine::Ref<KxHttpResponseEx>> responses;
    for (const Case& c : cases) {
        const auto request = make<KxHttpRequestEx>();
        request->kind = c.kind;
        request->url = server.url(c.path);
        request->data = "data";
        request->rangeStart = c.rangeStart;
        request->rangeEnd = c.rangeEnd;
        request->completion = [&](KxHttpClientEx*, KxHttpResponseEx* response) { responses.emplace_back(response); };
        KxHttpClientEx::getHttpClient(eHttpType::General)->send(request);
    }
    while (seen.lines().size() < 3) std::this_thread::yield();
    tick();
    // The server has seen all three echo requests, which come after four others, yet a single tick
    // hands over just one answer.
    EXPECT_EQ(responses.size(), 1u);

    ASSERT_TRUE(tickUntil([&] { return responses.size() == cases.size(); }));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(responses[i]->status, cases[i].status) << i;
        // Whole division picks out the 2xx range: 206 / 100 is 2, 404 / 100 is 4 and -1 / 100 is
        // 0.
        EXPECT_EQ(responses[i]->succeeded, cases[i].status / 100 == 2) << i;
        EXPECT_TRUE(responses[i]->body == cases[i].body) << i;
    }
    EXPECT_EQ(responses.back()->contentLength, 3000);
    // The body goes as it is, under no label of ours: what libcurl sends for POST fields is all the server sees.
    const std::string form = " application/x-www-form-urlencoded";
    EXPECT_EQ(seen.lines(), (Lines{"POST " + form, "PUT " + form, "DELETE  "}));
    EXPECT_EQ(KxHttpClientEx::getHttpClient(eHttpType(2)), nullptr);
}

TEST_F(Http, DownloadClientDestroyedInFlightStaysSilentAndItsSuccessorWorks) {
    Lines answers;
    const auto send = [&](const std::string& path) {
        const auto request = make<KxHttpRequestEx>();
        request->kind = Kind::Get;
        request->url = server.url(path);
        // The path is captured by value because the parameter is gone by the time the answer
        // comes.
        request->completion = [&answers, path] {
            answers.push_back(path);
            // The first answer destroys the client from inside its own completion, so "/missing",
            // still outstanding, must never be answered.
            KxHttpClientEx::destroyInstance();
        };
        KxHttpClientEx::getHttpClient(eHttpType::Download)->send(request);
    };
    send("/hang");
    ASSERT_TRUE(tickUntil([&] { return !seen.lines().empty(); }));
    KxHttpClientEx::destroyInstance();
    send("/file");
    send("/missing");
    ASSERT_TRUE(tickUntil([&] { return !answers.empty(); }));
    settle();
    EXPECT_EQ(answers, Lines{"/file"});
}

TEST_F(Http, DownloadWritersOutliveTheClientOfTheirType) {
    // A plain function counts; set afresh, since a repeat of the test finds it as the last one left it.
    static size_t written;
    written = 0;
    const auto count = [](const void*, size_t size, size_t items, KxHttpResponseEx*) {
        written += size * items;
        // libcurl takes any other number than the bytes it handed over as a failure and ends the
        // transfer.
        return size * items;
    };
    KxHttpClientEx::getHttpClient(eHttpType::Download)->SetWriteCallBack(count, nullptr, nullptr, nullptr);
    // The writers must survive this, as they belong to the type and not to the client that was
    // just destroyed.
    KxHttpClientEx::destroyHttpClient(eHttpType::Download);

    std::map<eHttpType, engine::Ref<KxHttpResponseEx>> responses;
    for (const eHttpType type : {eHttpType::Download, eHttpType::General}) {
        const auto request = make<KxHttpRequestEx>();
        request->kind = Kind::Get;
        request->url = server.url("/file");
        request->completion = [&, type](KxHttpClientEx*, KxHttpResponseEx* response) { responses[type] = response; };
        KxHttpClientEx::getHttpClient(type)->send(request);
    }
    ASSERT_TRUE(tickUntil([&] { return responses.size() == 2; }));
    EXPECT_EQ(written, 3000u);
    EXPECT_TRUE(responses[eHttpType::Download]->body.empty()) << "the default writer ran for the new client";
    EXPECT_FALSE(responses[eHttpType::Download]->header.empty()) << "a null header writer must keep the default";
    EXPECT_EQ(responses[eHttpType::General]->body.size(), 3000u) << "the other type lost its default writer";
    // The writers are the type's, for every test after this one.
    KxHttpClientEx::getHttpClient(eHttpType::Download)
        ->SetWriteCallBack(KxHttpClientEx::writeData, KxHttpClientEx::writeHeader, nullptr, nullptr);
}

TEST_F(Http, BlockingPostReportsTheStatus) {
    std::string reply;
    int status = 0;
    EXPECT_TRUE(KxHttpClientEx::HttpPost(server.url("/echo"), "ping", reply, status));
    EXPECT_EQ(reply, "ping");
    // A false result still fills in the status, which tells a refusal by the server from the
    // success before it.
    EXPECT_FALSE(KxHttpClientEx::HttpPost(server.url("/missing"), "ping", reply, status));
    EXPECT_EQ(status, 404);
}

}  // namespace
