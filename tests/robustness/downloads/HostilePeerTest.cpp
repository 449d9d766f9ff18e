// A download server, and a list server, that answer without end, resume for ever, break off at once or name the
// client's own files. The client must stay bounded in memory, disk and requests, and leave its own files alone.

#include <atomic>

#include "common/json/Json.h"
#include "common/table/iTableManager.h"
#include "engine/io/FileSystem.h"
#include "engine/io/HttpClient.h"
#include "engine/io/UserDefaults.h"
#include "tavixsupport/resource/cDownload.h"
#include "tests/foundation/services/Journal.h"
#include "tests/peers/Device.h"
#include "tests/peers/Loopback.h"
#include "tests/peers/PlainDownloadLogic.h"

namespace {

using namespace nsTavixsuport;
using namespace test;
using engine::readFile;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;
using std::filesystem::exists;

constexpr int kTable = 6;
constexpr int64_t kMostFileBytes = velmora::settings::kMostDownloadBytes;
constexpr uint64_t kMostReplyBytes = engine::kMostReplyBytes;
/// What loopback buffers may hold beyond what the client took before it hung up.
constexpr uint64_t kInFlightBytes = 8 << 20;
/// A hostile peer here gives up after this much, so that a client without bounds still ends.
constexpr uint64_t kPeerGivesUpAfter = 4 * uint64_t(kMostFileBytes);
constexpr size_t kBlock = 64 << 10;
/// What one update may write in all.
constexpr uint64_t kMostUpdateBytes = 4 * uint64_t(kMostFileBytes);
/// The size that a hostile partial reply declares for its whole file, well below what it sends.
constexpr uint64_t kDeclaredBytes = 10'000'000;
constexpr int kBlocksPerResume = 256;
const std::string kNewList = "config/version/version_new.ver";
const std::string kNowList = "config/version/version_now.ver";

struct Waiter : engine::Object, cLoadDelegate {
    bool OnSuccess(cLoadDelegate*, const strResInfo& info) override { return hear("ok " + info.name); }
    bool OnError(cLoadDelegate*, const strResInfo& info, unsigned) override { return hear("failed " + info.name); }
    bool hear(const std::string& answer) {
        answers.add(answer);
        return true;
    }
    Journal answers;
};

class HostilePeer : public testing::Test {
protected:
    HostilePeer() {
        for (const char* name : {"endless", "endless-row", "endless.png", "resumed-for-ever.png",
                                 "beyond-its-range.png", "huge", "trickle.png"})
            sent[name] = 0;
        server.Get("/endless", [this](const Request&, Response& response) { endless(response, "endless"); });
        server.Post("/endless", [this](const Request&, Response& response) { endless(response, "endless"); });
        server.Get("/files/(.*)", [this](const Request& request, Response& response) { serveFile(request, response); });
        server.Post("/files/(.*)",
                    [this](const Request& request, Response& response) { serveFile(request, response); });
        server.start();
        logic.emplace(server.url("/files/"));
        auto* table = nsCommon::GetTableManager()->AddPropertyTable(kTable);
        for (const char* column : {"key", "middle", "last"})
            table->AddItem({column, "string", 32, nsCommon::eTableItemType::String});
    }
    ~HostilePeer() override { nsCommon::GetTableManager()->RemovePropertyTable(kTable); }

    /// Sends noise until the client hangs up, counting what left.
    void endless(Response& response, const std::string& name) {
        response.set_chunked_content_provider("x/y", [this, name](size_t, DataSink& sink) {
            const std::string block = noise(kBlock);
            sent[name] += block.size();
            return sent[name] < kPeerGivesUpAfter && sink.write(block.data(), block.size());
        });
    }

    /// Whatever the name, the range or the method: an endless 200, a 206 that breaks off, or a file.
    void serveFile(const Request& request, Response& response) {
        const std::string name = request.matches[1];
        asked.add(name + " " + request.get_header_value("Range"));
        if (name == "endless-row" || name == "endless.png") return endless(response, name);
        if (name.starts_with("huge/")) {
            // Each the most that one file may be, which alone is allowed.
            const auto bytes = static_cast<size_t>(kMostFileBytes - 1);
            return response.set_content_provider(bytes, "x/y", [this](size_t, size_t length, DataSink& sink) {
                const std::string block = noise(std::min(length, kBlock));
                sent["huge"] += block.size();
                return sent["huge"] < 2 * kMostUpdateBytes && sink.write(block.data(), block.size());
            });
        }
        if (name == "resumed-for-ever.png" || name == "beyond-its-range.png") {
            // Whatever the range, a 206 that promises 64 MiB more, sends a quarter and breaks off. The second says
            // that the whole file is smaller than that.
            const_cast<Request&>(request).ranges.clear();
            response.status = 206;
            if (name == "beyond-its-range.png") {
                const uint64_t from = std::stoull("0" + request.get_header_value("Range").substr(6));
                response.set_header("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                         std::to_string(from + kBlock * 1024 - 1) + "/" +
                                                         std::to_string(kDeclaredBytes));
            }
            auto blocksLeft = std::make_shared<int>(kBlocksPerResume);
            response.set_content_provider(kBlock * 1024, "x/y",
                                          [this, name, blocksLeft](size_t, size_t, DataSink& sink) {
                                              const std::string block = noise(kBlock);
                                              sent[name] += block.size();
                                              return (*blocksLeft)-- > 0 && sent[name] < kPeerGivesUpAfter &&
                                                     sink.write(block.data(), block.size());
                                          });
            return;
        }
        if (name == "trickle.png") {
            // 64 bytes every 50 ms, of a file that would take a quarter of an hour.
            return response.set_content_provider(1 << 20, "x/y", [this](size_t, size_t, DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                sent["trickle.png"] += 64;
                return sent["trickle.png"] < kPeerGivesUpAfter && sink.write(noise(64).data(), 64);
            });
        }
        if (name == "cut-at-once.png")
            return response.set_content_provider(100, "x/y", [](size_t, size_t, DataSink&) { return false; });
        const auto hosted = files.find(name);
        if (hosted == files.end()) {
            response.status = 404;
            return;
        }
        response.set_content(hosted->second, "x/y");
    }

    bool answered(size_t count) {
        return tickUntil([&] { return waiter.answers.lines().size() >= count; });
    }
    void update(const std::string& list) {
        files[kNewList] = list;
        manager.UpdateRes();
        ASSERT_TRUE(tickUntil([&] { return !manager.IsUpdateing(); }));
    }
    Lines askedNames() const {
        Lines names;
        for (const std::string& line : asked.lines()) names.push_back(line.substr(0, line.find(' ')));
        return names;
    }

    DeviceFiles device;
    Waiter waiter;
    Journal asked;
    std::map<std::string, std::atomic<uint64_t>> sent;  ///< by name, all made before the server starts
    std::map<std::string, std::string> files;           ///< set before anything is asked for
    LoopbackServer server;
    cResourceManager& manager = *g_GetResouceManager();
    std::optional<PlainDownloadLogic> logic;
};

TEST_F(HostilePeer, AnEndlessReplyFailsOnceItOutgrowsItsBound) {
    std::vector<engine::HttpResponse> responses;
    const auto request = engine::make<engine::HttpRequest>();
    request->url = server.url("/endless");
    request->onResponse = [&](engine::HttpResponse* response) { responses.push_back(*response); };
    for (const auto method : {engine::HttpMethod::Get, engine::HttpMethod::Post}) {
        request->method = method;
        engine::HttpClient::instance().send(request);
        ASSERT_TRUE(tickUntil([&] { return !responses.empty(); }));
        const engine::HttpResponse response = responses.back();
        responses.clear();
        // A command's server got the command, so that the player, not a quiet retry, decides whether to send it again.
        EXPECT_EQ(response.status, engine::kHttpNoStatus);
        EXPECT_FALSE(response.unsent);
        EXPECT_THAT(response.error, testing::HasSubstr("longer than"));
        EXPECT_EQ(response.body, "");
        EXPECT_LE(sent["endless"], kMostReplyBytes + kInFlightBytes);
        sent["endless"] = 0;
    }
}

TEST_F(HostilePeer, AnEndlessTableRowFailsAndIsNotAskedForAgain) {
    files["row"] = R"({"msg":"row@b@c"})";
    manager.LoadTableItem(&waiter, kTable, Lines{"endless-row", "row"});
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(waiter.answers.lines(), (Lines{"failed endless-row", "ok row"}));
    EXPECT_EQ(askedNames(), (Lines{"endless-row", "row"}));
    EXPECT_LE(sent["endless-row"], kMostReplyBytes + kInFlightBytes);
}

TEST_F(HostilePeer, ADownloadStaysWithinItsBoundOnDisk) {
    const std::vector<std::string> names{"endless.png", "resumed-for-ever.png"};
    manager.LoadRescouce(&waiter, names);
    ASSERT_TRUE(answered(names.size()));
    EXPECT_EQ(waiter.answers.lines(), (Lines{"failed endless.png", "failed resumed-for-ever.png"}));
    for (const std::string& name : names) {
        EXPECT_LE(sent[name], kMostFileBytes + kInFlightBytes) << name;
        EXPECT_FALSE(exists(device.writable(name))) << name;
        EXPECT_FALSE(exists(device.writable(name + ".tmp"))) << name;
    }
    // Each resume brings 16 MiB, so that the bound ends it after a handful.
    EXPECT_LE(std::ranges::count(askedNames(), "resumed-for-ever.png"),
              kMostFileBytes / (kBlock * kBlocksPerResume) + 2);
}

TEST_F(HostilePeer, AResumedFileStaysWithinTheTotalThatItsRangeDeclares) {
    manager.LoadRescouce(&waiter, "beyond-its-range.png");
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(waiter.answers.lines(), Lines{"failed beyond-its-range.png"});
    EXPECT_LE(sent["beyond-its-range.png"], kDeclaredBytes + kInFlightBytes);
    EXPECT_FALSE(exists(device.writable("beyond-its-range.png.tmp")));
}

TEST_F(HostilePeer, AnUpdateStopsAtItsBoundInAllAndSaysSo) {
    JsonDocument names = JsonDocument::array();
    JsonDocument versions = JsonDocument::array();
    for (int i = 0; i < 40; ++i) {
        names.append("huge/" + std::to_string(i) + ".png");
        versions.append(1);
    }
    update(JsonDocument::object().set("name", names).set("version", versions).print());
    EXPECT_TRUE(manager.GetDownload()->IsUpdateRefusedForSize());
    EXPECT_EQ(logic->updateEnds.size(), 1u);
    EXPECT_LE(sent["huge"], kMostUpdateBytes + kInFlightBytes);
    uint64_t stored = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(device.writable("huge")))
        stored += entry.is_regular_file() ? entry.file_size() : 0;
    EXPECT_LE(stored, kMostUpdateBytes);
    EXPECT_LE(asked.lines().size(), 7u) << "the list, the files that fit, and the first that does not";

    files[kNewList] = R"({"name":[],"version":[]})";
    manager.UpdateRes();
    ASSERT_TRUE(tickUntil([&] { return !manager.IsUpdateing(); }));
    EXPECT_FALSE(manager.GetDownload()->IsUpdateRefusedForSize()) << "a later update starts afresh";
}

TEST_F(HostilePeer, StalePartialFilesGoWhenAnUpdateStarts) {
    engine::FileSystem::instance().reserve("sandbox");
    for (const char* name : {"content/card/a.png.tmp", "content/html/page/index.html.unpacking", "b.zip.tmp",
                             "sandbox/state.tmp", "content/card/b.png"}) {
        device.put(device.writable(name), "left over");
    }
    update(R"({"name":[],"version":[]})");
    for (const char* gone : {"content/card/a.png.tmp", "content/html/page/index.html.unpacking", "b.zip.tmp"}) {
        EXPECT_FALSE(exists(device.writable(gone))) << gone;
    }
    for (const char* kept : {"sandbox/state.tmp", "content/card/b.png"}) EXPECT_TRUE(exists(device.writable(kept)));
}

TEST_F(HostilePeer, NoDownloadReachesTheClientsOwnFiles) {
    // Reserved as the desktop host and the settings store reserve them.
    engine::FileSystem::instance().reserve("server.json");
    engine::FileSystem::instance().reserve("sandbox");
    engine::UserDefaults::instance();
    const std::vector<std::string> own{"settings.txt", "server.json", "sandbox/sandbox.db", kNowList};
    device.put(device.writable(kNowList), R"({"name":[],"version":[]},)");
    for (const std::string& name : own) {
        if (name != kNowList) device.put(device.writable(name), "the player's");
        files[name] = "the server's";
    }
    files["root.zip"] = zipOf({{"fine.txt", "x"}, {"settings.txt", "the server's"}});
    files["fine.png"] = "x";
    const std::vector<std::string> hostile{"settings.txt", "settings.txt.damaged", "server.json", "sandbox/sandbox.db",
                                           "sandbox/",     "./sandbox/",           "config/",     "config",
                                           kNowList,       "log/error.txt",        "root.zip",    "fine.png"};
    JsonDocument names = JsonDocument::array();
    JsonDocument versions = JsonDocument::array();
    for (const std::string& name : hostile) {
        names.append(name);
        versions.append(1);
    }
    update(JsonDocument::object().set("name", names).set("version", versions).print());

    EXPECT_THAT(askedNames(), testing::UnorderedElementsAre(kNewList, "root.zip", "fine.png"));
    for (const std::string& name : own) {
        if (name != kNowList) EXPECT_EQ(readFile(device.writable(name)), "the player's") << name;
    }
    EXPECT_TRUE(exists(device.writable("fine.png")));
    const auto saved = JsonDocument::parse(readFile(device.writable(kNowList)).value_or(""));
    EXPECT_TRUE(saved["name"].isArray()) << "the device's list is still the client's";
}

TEST_F(HostilePeer, NoFileIsWrittenUnderANameWithAControlCharacter) {
    engine::UserDefaults::instance();
    device.put(device.writable("settings.txt"), "the player's");
    const std::vector<std::string> hostile{"news\nsettings.txt", "a\rb.png",  "a\tb.png",          "a\x01.png",
                                           "\x1b[2J.png",        "a\x7f.png", "content/notice/x\n"};
    JsonDocument names = JsonDocument::array();
    JsonDocument versions = JsonDocument::array();
    for (const std::string& name : hostile) files[name] = "the server's";
    files["fine.png"] = "x";
    // One entry of an archive names another file beside it.
    files["pages.zip"] = zipOf({{"page/", ""}, {"page/index.html", "x"}, {"page/x\nsettings.txt", "the server's"}});
    std::vector<std::string> listed = hostile;
    listed.insert(listed.end(), {"fine.png", "pages.zip"});
    for (const std::string& name : listed) {
        names.append(name);
        versions.append(1);
    }
    update(JsonDocument::object().set("name", names).set("version", versions).print());

    EXPECT_THAT(askedNames(), testing::UnorderedElementsAre(kNewList, "fine.png", "pages.zip"));
    EXPECT_EQ(readFile(device.writable("settings.txt")), "the player's");
    for (const std::string& name : hostile) EXPECT_FALSE(exists(device.writable(name))) << engine::printableName(name);
    EXPECT_TRUE(exists(device.writable("fine.png")));
    EXPECT_FALSE(exists(device.writable("page"))) << "the archive is refused whole";

    // Asked for by a name that a server gave elsewhere, such as a notice's picture.
    manager.LoadRescouce(&waiter, "x\nsettings.txt");
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(waiter.answers.lines(), Lines{"failed x\nsettings.txt"});
    EXPECT_THAT(askedNames(), testing::Not(testing::Contains(testing::HasSubstr("settings.txt"))));
}

TEST_F(HostilePeer, ResumesComeFurtherApartAndAServerThatNeverAnswersIsOfNoUse) {
    iDownload& downloader = *manager.GetDownload();
    manager.LoadRescouce(&waiter, "cut-at-once.png");
    // One game second, in which each transfer has the time to end: without pauses between them, a try a frame.
    for (int frame = 0; frame < 60; ++frame) {
        tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_LE(asked.lines().size(), 3u) << "after 0.25 s, and 0.5 s after that";
    ASSERT_TRUE(answered(1));
    EXPECT_TRUE(downloader.IsServerUnusable());
    EXPECT_EQ(waiter.answers.lines(), Lines{"failed cut-at-once.png"}) << "it is given up after its tries";
    EXPECT_EQ(asked.lines().size(), size_t{cDownload::kMostTries});

    // A download that gets through clears it.
    files["fine.png"] = "x";
    manager.LoadRescouce(&waiter, "fine.png");
    EXPECT_TRUE(tickUntil([&] { return !downloader.IsServerUnusable(); }));
}

// A file that trickles is cut for moving too little; one that breaks off is cut at once. Either goes behind what was
// asked for after it, and is given up after its tries.
class SlowFile : public HostilePeer, public testing::WithParamInterface<const char*> {};

TEST_P(SlowFile, HoldsNoOtherDownloadAndIsGivenUpAfterItsTries) {
    const std::string slow = GetParam();
    manager.GetDownload()->SetStallBound({4096, std::chrono::seconds(1)});
    files["fine.png"] = "x";
    manager.LoadRescouce(&waiter, slow);
    ASSERT_TRUE(tickUntil([&] { return !asked.lines().empty(); }));
    manager.LoadRescouce(&waiter, "fine.png");

    ASSERT_TRUE(answered(1));
    EXPECT_EQ(waiter.answers.lines(), Lines{"ok fine.png"}) << "asked for later, it comes first";
    EXPECT_LT(std::ranges::count(askedNames(), slow), cDownload::kMostTries) << "while the slow one is still tried";
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(waiter.answers.lines().back(), "failed " + slow);
    EXPECT_EQ(std::ranges::count(askedNames(), slow), cDownload::kMostTries);
    EXPECT_FALSE(exists(device.writable(slow + ".tmp")));
    EXPECT_FALSE(exists(device.writable(slow)));
}

INSTANTIATE_TEST_SUITE_P(HostilePeer, SlowFile, testing::Values("trickle.png", "cut-at-once.png"),
                         [](const auto& info) { return info.index == 0 ? "Trickling" : "BreakingOff"; });

TEST_F(HostilePeer, AnAddressThatCannotBeAskedFailsAtOnce) {
    for (const std::string& address : {std::string("file:///etc/"), std::string("ftp://127.0.0.1/"), std::string()}) {
        const size_t before = waiter.answers.lines().size();
        logic.emplace(address);
        // A fresh one with each policy.
        const iDownload& downloader = *manager.GetDownload();
        manager.SetDownloadURL(address, eResType::File);
        manager.LoadRescouce(&waiter, "content/card/a.png");
        ASSERT_TRUE(answered(before + 1)) << address;
        EXPECT_EQ(waiter.answers.lines().back(), "failed content/card/a.png") << address;
        EXPECT_TRUE(downloader.IsServerUnusable()) << address;
    }
    // An empty address replaces the one before, rather than leave the built-in one in its place.
    EXPECT_EQ(manager.GetDownload()->GetDownloadURL(eResType::File), "");
    EXPECT_EQ(asked.lines(), Lines{});
}

}  // namespace
