/*
 * Drives a sandbox server over real sockets and checks its HTTP answers, its pushes and the state
 * it leaves behind. A command is signed, packed and compressed by encode(), then sent by post(),
 * which goes through fetch() and unpacks the JSON reply. Pushes arrive on a connection of their
 * own, held by a PushClient. The fixture tests use the server they inherit, while the download,
 * restart and program tests set up servers and folders themselves. Faults are queued before the
 * request they strike, and pushes are read in the order they arrive, so the order of statements
 * within a test matters.
 */
#include "sandbox/services/ActivityService.h"
#include "sandbox/transport/HttpServer.h"
#include "tests/sandbox/PushClient.h"
#include "tests/sandbox/SandboxTest.h"
#include "velmora/Settings.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <zlib.h>

#include <csignal>
#include <fstream>
#include <future>

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The curl result and the HTTP status are kept apart because a transfer can fail after a good
// status line: a body that is cut short has status 206, part of its text and a result other than
// CURLE_OK.
struct Transfer {
    CURLcode result = CURLE_OK;
    long status = 0;
    std::string body;
};

// Sends a GET, or a POST when a body is given, and waits for the end of the transfer. A null range
// sends no Range header. Nothing throws on a failed transfer, so callers look at the result or the
// status themselves.
Transfer fetch(const std::string& url, const char* range = nullptr, const std::string* post = nullptr) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    Transfer transfer;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    // Without this curl would fold "../" out of the path before sending, and the download test
    // would never put such a path to the server.
    curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &transfer.body);
    // The plus turns the lambda into a plain function pointer, which a variadic call needs. Curl
    // passes 1 as the second argument, so the third is the byte count, and returning any other
    // number would abort the transfer.
    curl_easy_setopt(
        curl.get(), CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t size, void* body) {
            static_cast<std::string*>(body)->append(bytes, size);
            return size;
        });
    // As a header, because curl makes a Content-Range of the range of a POST.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        range ? curl_slist_append(nullptr, ("Range: bytes=" + std::string(range)).c_str()) : nullptr,
        curl_slist_free_all);
    // Curl keeps a pointer to this list and does not copy it, so the list has to live until the
    // transfer is over.
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    if (post) {
        // The size is given explicitly because a compressed body may hold zero bytes, at which
        // curl would otherwise stop measuring. The body itself is not copied either and must
        // outlive the transfer.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(post->size()));
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, post->data());
    }
    transfer.result = curl_easy_perform(curl.get());
    // Stays 0 when the connection ended before any response came.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &transfer.status);
    return transfer;
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Runs zlib's compress or uncompress, which share one signature, over a whole string. The output
// may take up to 262144 bytes; anything larger, like damaged input, makes the codec fail and gives
// an empty string.
template <class Codec>
std::string through(Codec codec, const std::string& input) {
    std::vector<unsigned char> output(1 << 18);
    uLongf size = output.size();
    if (codec(output.data(), &size, bytesOf(input), input.size()) != Z_OK) return "";
    return {output.begin(), output.begin() + size};
}

// Builds the body of a command. The signature is the MD5 of the fields and the key joined by "$",
// so for service "s", method "m" and parameters "p" it covers "s$m$p$" and then the key. The key
// itself is not sent. Without parameters their field is left out of both the signed text and the
// body, together with its separator.
std::string encode(const std::string& service, const std::string& method, const std::string& params,
                   const std::string& key = velmora::settings::kSigningKey) {
    const std::string text = service + "$" + method + "$" + (params.empty() ? "" : params + "$") + key;
    unsigned char digest[16];
    EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
    std::string sign;
    // Two upper-case hex digits for each byte, the high half first: 47 becomes "2F".
    for (const unsigned char byte : digest) sign += {"0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};

    std::string base64;
    // Each run of 57 bytes becomes a line of 76 Base64 characters, and the buffer has one more
    // place for the terminator that EVP_EncodeBlock writes. Parameters of 60 bytes give a full
    // line, a newline and then 4 characters for the last 3 bytes.
    for (std::size_t at = 0; at < params.size(); at += 57) {
        unsigned char line[77];
        EVP_EncodeBlock(line, bytesOf(params) + at, std::min<int>(57, params.size() - at));
        base64 += (at > 0 ? "\n" : "") + std::string(reinterpret_cast<char*>(line));
    }
    return through(compress, service + "&" + method + "&" + (params.empty() ? "" : base64 + "&") + sign);
}

// Refused and faulty commands are expected to come with status 200 too, as the error code is in
// the JSON. A reply that cannot be unpacked or parsed gives a discarded value instead of an
// exception, which the test of damaged replies relies on.
Json post(const std::string& url, const std::string& body, const char* range = nullptr) {
    const Transfer transfer = fetch(url, range, &body);
    EXPECT_EQ(transfer.status, 200);
    return Json::parse(through(uncompress, transfer.body), nullptr, false);
}

class TransportTest : public SandboxTest {
protected:
    // The first parameter of commands that act for the veteran. A parameter is written as type,
    // "!P!" and value, and "!DP!" stands between two of them.
    const std::string m_id = "Integer!P!" + std::to_string(m_veteran);
};

TEST_F(TransportTest, TheListLeadsToServersThatAnswerCommands) {
    const Json list = Json::parse(fetch(m_server.serverListUrl() + "?index=0&v=1.0").body);
    ASSERT_EQ(list.size(), 2u);
    for (const Json& server : list) {
        const Json details = Json::parse(fetch(m_server.serverListUrl() + "?index=" + server["index"].dump()).body);
        EXPECT_EQ(details["socketPort"], m_server.pushPort(server["index"]));
        EXPECT_EQ(post(details["GameServer"], encode("treasureService", "getTreasureAll", ""))["errorCode"], 0);
        // Read before the next command goes out, while the last request noted is still the one
        // sent to this game server.
        EXPECT_EQ(m_server.requests().back().server, server["index"]);
        EXPECT_EQ(post(details["SdkServer"], encode("ucService", "getUcId", "String!P!a!DP!Integer!P!1"))["errorCode"],
                  0);
    }
    // The list holds two servers, so 7 is an index that none of them has.
    EXPECT_NE(Json::parse(fetch(m_server.serverListUrl() + "?index=7").body)["errorCode"], 0);
}

TEST_F(TransportTest, ABadCommandSaysWhatIsWrongAndChangesNothing) {
    const auto say = [](const std::string& params) {
        return encode("playerMessageService", "updatePlayerSay", params);
    };
    // At 60 characters it passes the 57 bytes of one Base64 line even without the id before it.
    // The ampersand would split the body in the wrong place if the parameters were not encoded.
    const std::string text = "Long enough for a second line of Base64, & with an ampersand";
    const std::string good = m_id + "!DP!String!P!" + text;
    // The bodies fail at successive stages: unpacking and splitting, the signature, the lookup of
    // the command, then the number, types and values of its parameters. The last one is well
    // formed and is turned down by the game itself, which is why it alone does not count as a
    // defect below.
    const std::pair<std::string, int> cases[] = {
        {"", kDamagedBody},
        {say(good).substr(0, 40), kDamagedBody},
        {through(compress, "a&b"), kDamagedBody},
        {through(compress, "a&b&*!*&c"), kDamagedBody},
        {encode("playerMessageService", "updatePlayerSay", good, "another key"), kWrongSignature},
        {encode("playerService", "updatePlayerSay", good), kUnknownCommand},
        {say(m_id), kWrongParameters},
        {say(good + "!DP!Integer!P!1"), kWrongParameters},
        {say(m_id + "!DP!Integer!P!1"), kWrongParameters},
        {say(m_id + "x!DP!String!P!a"), kWrongParameters},
        {say(m_id + "!DP!Float!P!1"), kWrongParameters},
        {say("Integer!P!5!DP!String!P!a"), kRefused},
    };
    const std::string before = m_server.player("veteran").say;
    for (const auto& [body, code] : cases) {
        const Json reply = post(m_server.gameUrl(), body);
        EXPECT_EQ(reply["errorCode"], code) << reply;
        EXPECT_EQ(m_server.requests().back().isDefect(), code != kRefused);
    }
    EXPECT_EQ(m_server.player("veteran").say, before);

    // The same text is accepted once the command is sound, so the unchanged player above was not
    // due to the text.
    post(m_server.gameUrl(), say(good));
    EXPECT_EQ(m_server.player("veteran").say, text);
}

// Faults are used up in the order they were queued, each by requests that match its name. The
// first strikes twice, the second once, and the request for the server list in between matches
// neither and uses up nothing.
TEST_F(TransportTest, FaultsStrikeTheMatchingRequestsAsOftenAsAsked) {
    const std::string say = encode("playerMessageService", "updatePlayerSay", m_id + "!DP!String!P!new");
    m_server.inject({Fault::Kind::Answer500, "updatePlayerSay", 2});
    m_server.inject({Fault::Kind::Drop, "updatePlayerSay"});
    EXPECT_EQ(fetch(m_server.serverListUrl()).status, 200);
    EXPECT_EQ(fetch(m_server.gameUrl(), nullptr, &say).status, 500);
    EXPECT_EQ(fetch(m_server.gameUrl(), nullptr, &say).status, 500);
    EXPECT_NE(fetch(m_server.gameUrl(), nullptr, &say).result, CURLE_OK);
    // Neither an error answer nor a dropped connection lets the command take effect.
    EXPECT_NE(m_server.player("veteran").say, "new");

    // Here the command is carried out and its reply is spoiled, so the client cannot read an
    // answer although the player has changed.
    m_server.inject({Fault::Kind::Damage});
    EXPECT_TRUE(post(m_server.gameUrl(), say).is_discarded());
    EXPECT_EQ(m_server.player("veteran").say, "new");

    m_server.inject({Fault::Kind::Delay});
    // Sent from another thread because the reply is held back: this thread has to see it still
    // pending and then release it with clearFaults().
    auto delayed = std::async(std::launch::async, [&] { return post(m_server.gameUrl(), say); });
    EXPECT_EQ(delayed.wait_for(100ms), std::future_status::timeout);
    m_server.clearFaults();
    EXPECT_EQ(delayed.get()["errorCode"], 0);
}

TEST_F(TransportTest, PushesReachTheirPlayerOnlyAndOnlyWhenTheCommandSucceeds) {
    const int rivalId = m_server.player("rival").id;
    // A fixed clock makes the time in the first push comparable as a whole message.
    m_server.setTime(1'700'000'000);
    const PushClient mine(m_server.pushPort(1));
    const PushClient theirs(m_server.pushPort(2));
    mine.beat(m_veteran);
    theirs.beat(rivalId);
    for (const PushClient* listener : {&mine, &theirs}) {
        EXPECT_EQ(listener->next(), Json::parse(R"({"type":1,"time":1700000000})"));
        // The counts of waiting messages and friend requests, then the welcome.
        for (const int type : {10, 8, 11}) EXPECT_EQ(listener->next()["type"], type);
    }

    // The broadcast comes before the refusal, so it must be discarded with the transaction. It
    // would otherwise be the next message either listener reads, ahead of type 20 for one and type
    // 1 for the other.
    const auto refused = [](Game& game) {
        game.broadcast("never");
        refuse("no");
    };
    EXPECT_THROW(m_server.transact(refused), Refusal);
    refusal("loginService", "login", {"veteran", "wrong", "tmk"});
    m_server.inject({Fault::Kind::SplitPush});
    m_server.push(m_veteran, R"({"type":20})");
    EXPECT_EQ(mine.next()["type"], 20);

    // A login that succeeds sends type 7 to the connection already open for that player and ends
    // it; the failed login above sent nothing.
    ok("loginService", "login", {"veteran", Sandbox::password(), "tmk"});
    EXPECT_EQ(mine.next()["type"], 7);
    EXPECT_FALSE(m_server.isConnected(m_veteran));

    // The answer to a new heartbeat is the next thing the rival reads, which shows that nothing
    // meant for the veteran came this way.
    theirs.beat(rivalId);
    EXPECT_EQ(theirs.next()["type"], 1);
    theirs.send("\xff\xff\xff\xff");
    EXPECT_EQ(theirs.next(), nullptr);
}

TEST_F(TransportTest, ARoundsLastMinutesEndAndTheNextStartArePushedAsTheyComeWithoutWaitingForAHeartbeat) {
    const int rivalId = m_server.player("rival").id;
    const Activity round{1'416'667};
    m_server.setTime(round.start() + 60);
    const PushClient theirs(m_server.pushPort(Activity::kServer));
    theirs.beat(rivalId);
    EXPECT_EQ(theirs.next()["type"], 1);
    // The welcome; connecting counts the round's start as told, since the client asks for the list by itself.
    for (const int type : {10, 8, 11}) EXPECT_EQ(theirs.next()["type"], type);

    // From here on the client sends nothing, so each message is brought about by the clock alone.
    // The steps must go forward in time: the last call 200 seconds before the end, state 2 one
    // second before it, then state 1 as the next round starts.
    m_server.setTime(round.end() - 200);
    const Json lastCall = theirs.next();
    EXPECT_EQ(lastCall["type"], 2);
    EXPECT_EQ(lastCall["time"], round.end());
    m_server.setTime(round.end() - 1);
    EXPECT_EQ(theirs.next(), Json::parse(R"({"type":3,"activityState":2})"));
    m_server.setTime(round.start() + Activity::kSeconds);
    EXPECT_EQ(theirs.next(), Json::parse(R"({"type":3,"activityState":1})"));
}

TEST(DownloadTest, ServesRangesAndRowsAndNothingOutsideItsTree) {
    const TempFolder pack;
    // Without further options the copy takes the files directly in the folder and leaves out
    // subfolders.
    std::filesystem::copy(std::string(velmora::settings::kPackDir) + "/world", pack.path / "world");
    std::filesystem::create_directories(pack.path / "download/content/table");
    // The link leads to a file that exists outside the download folder, so a 404 for it means a
    // refusal and not a dangling link.
    std::filesystem::create_symlink("../world/cards.json", pack.path / "download/link");
    // The temporary stream is closed at the end of the statement, so the content is on file before
    // the server starts.
    std::ofstream(pack.path / "download/digits") << "0123456789";
    std::ofstream(pack.path / "download/content/table/mapstage.json") << R"([["id","name"],["0x101","Vale"]])";
    Options options = Options::forTests();
    options.packDir = pack.path;
    Sandbox server(options);
    // Puts the outcome in one string: the status, the word "cut" if the transfer broke off, then
    // the body that arrived.
    const auto get = [&](const std::string& name, const char* range = nullptr) {
        const Transfer transfer = fetch(server.downloadUrl() + name, range);
        return std::to_string(transfer.status) + (transfer.result == CURLE_OK ? " " : " cut ") + transfer.body;
    };

    EXPECT_EQ(get("digits"), "200 0123456789");
    EXPECT_EQ(get("digits", "4-"), "206 456789");
    server.inject({Fault::Kind::Cut, "digits"});
    // The range from byte 4 holds six bytes, "456789", of which three arrive before the connection
    // ends.
    EXPECT_EQ(get("digits", "4-"), "206 cut 456");
    server.inject({Fault::Kind::IgnoreRange});
    EXPECT_EQ(get("digits", "4-"), "200 0123456789");
    for (const std::string& name : std::vector<std::string>{"missing", "content", "link", "../world/cards.json",
                                                            "%2e%2e/world/cards.json", pack.path / "world/cards.json"})
        EXPECT_EQ(get(name, "0-"), "404 ") << name;

    // Asks for one table row by its first cell and gets the cells joined by "@". The Range header
    // goes along to show that a command is still answered whole, since post() expects 200 and not
    // 206.
    const auto row = [&](const std::string& table, const std::string& key) {
        const std::string params = "String!P!" + table + "!DP!String!P!" + key;
        return post(server.gameUrl(), encode("downloadService", "download", params), "0-")["msg"];
    };
    EXPECT_EQ(row("mapstage", "0x101"), "0x101@Vale");
    // "id" is the first cell of the heading, which must not be found as a row.
    EXPECT_EQ(row("mapstage", "id"), "There is no such row.");
    // This path would lead back to the very table that was just read, so the refusal is due to the
    // form of the name.
    EXPECT_EQ(row("../table/mapstage", "0x101"), "There is no such table.");
}

TEST_F(TransportTest, SaysWhyItCannotStart) {
    // Its own port is taken and the push ports above it are free, so that what it names is that port; a running
    // server's port would do only by chance, as anything may hold the ports above it.
    const std::optional<int> taken = freePorts(1 + kServerCount);
    ASSERT_TRUE(taken);
    const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(*taken)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::bind(holder, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 1), 0);
    EXPECT_THAT([&] { Sandbox({.port = *taken, .passwordRounds = 1}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("port " + std::to_string(*taken))));
    ::close(holder);
    // /dev/null is a device and not a folder, so nothing can be created below it, whatever rights
    // the test runs with.
    EXPECT_THAT([] { Sandbox({.dataDir = "/dev/null/state"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("/dev/null/state")));
}

TEST(RestartTest, AServerStartedAgainOnItsPortAndFolderIsWhereItsClientsLookAndATakenPortIsNamed) {
    const std::optional<int> port = freePorts(1 + kServerCount);
    ASSERT_TRUE(port);
    const TempFolder data;
    Options options = Options::forTests();
    options.port = *port;
    options.dataDir = data.path;
    const auto detailsOf = [](const Sandbox& server, int index) {
        return Json::parse(fetch(server.serverListUrl() + "?index=" + std::to_string(index)).body);
    };

    std::vector<Json> given;
    // Held in an optional so that the server can be destroyed and built again in the middle of the
    // test.
    std::optional<Sandbox> server(std::in_place, options);
    // Taken from the first run and used again after the restart, when the player must still have
    // this id.
    const int veteran = server->player("veteran").id;
    for (int index = 1; index <= kServerCount; ++index) {
        given.push_back(detailsOf(*server, index));
        EXPECT_EQ(given.back()["socketPort"], *port + index);
    }
    {
        // Stopped with a client on the line, which leaves the port's last connection waiting to close.
        const PushClient client(given.front()["socketPort"]);
        client.beat(veteran);
        EXPECT_EQ(client.next()["type"], 1);
        server.reset();
        constexpr int kNoType = -1;
        EXPECT_EQ(client.next(kNoType), nullptr) << "the connection was to be closed";
    }

    server.emplace(options);
    // The whole answer is compared, so addresses and ports must be the same as before the restart.
    for (int index = 1; index <= kServerCount; ++index) EXPECT_EQ(detailsOf(*server, index), given[index - 1]);
    const PushClient client(given.front()["socketPort"]);
    client.beat(veteran);
    EXPECT_EQ(client.next()["type"], 1);

    // One port lower, its first push port is where the running one serves its list.
    Options below = options;
    below.port = *port - 1;
    // Keeps this server away from the folder that the running one is using.
    below.dataDir.clear();
    // The braces matter: with parentheses the statement would declare a new variable called below.
    EXPECT_THAT([&] { Sandbox{below}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("pushes on port " + std::to_string(*port))));
}

TEST(ProgramTest, StateSurvivesAKillAndHoldsNoPassword) {
    const TempFolder data;
    // The shell prints its process id and then replaces itself with the program, which keeps that
    // id. The signal sent later therefore reaches the server and not a shell around it.
    const std::string command = std::string("echo $$; exec '") + velmora::settings::kBuildDir +
                                "/bin/velmora-sandbox' --port 0 --data-dir '" + data.path.string() + "'";
    FILE* output = ::popen(command.c_str(), "r");
    int process = 0;
    char url[100] = {};
    // Waits until the program has printed its URL. The width of 99 leaves room for the terminator
    // in the array of 100.
    ASSERT_EQ(std::fscanf(output, "%d %99s", &process, url), 2);
    const Json details = Json::parse(fetch(url + std::string("?index=1")).body, nullptr, false);
    // The process is killed right after this reply with a signal it cannot handle, so the login
    // must have been saved without the help of an orderly shutdown.
    const Json login = post(details["GameServer"],
                            encode("loginService", "login", "String!P!ann!DP!String!P!opensesame!DP!String!P!tmk"));
    ::kill(process, SIGKILL);
    ::pclose(output);

    // Searches the raw bytes of the files, so the password would be found in whatever format they
    // are written.
    for (const auto& file : std::filesystem::directory_iterator(data.path)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path()).rdbuf();
        EXPECT_EQ(bytes.str().find("opensesame"), std::string::npos) << file;
    }
    Sandbox again({.dataDir = data.path});
    EXPECT_EQ(again.player("ann").id, login["msg"]["playerId"]);
    EXPECT_THAT(again.call("loginService", "login", {"ann", "other", "tmk"}), HasSubstr("Wrong password."));
    // A start on saved state must not add the first players again, which would take the count past
    // eight.
    again.transact([](Game& game) { EXPECT_EQ(game.players().size(), 8u) << "seeded twice"; });
}

}  // namespace
}  // namespace sandbox
