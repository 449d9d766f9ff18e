#include "common/json/Json.h"
#include "common/table/iTableManager.h"
#include "engine/io/FileSystem.h"
#include "engine/io/HttpWorker.h"
#include "tavixsupport/http/KxHttpClientEx.h"
#include "tavixsupport/resource/PartialFile.h"
#include "tavixsupport/resource/cLoad.h"
#include "tests/foundation/services/Journal.h"
#include "tests/peers/Device.h"
#include "tests/peers/Loopback.h"
#include "tests/peers/PlainDownloadLogic.h"

namespace {

using namespace nsTavixsuport;
using namespace test;
using namespace std::chrono_literals;
using engine::readFile;
using httplib::Request;
using httplib::Response;
using std::filesystem::exists;

constexpr int kTable = 6;
const std::string kNewList = "config/version/version_new.ver";
const std::string kNowList = "config/version/version_now.ver";

struct Waiter : engine::Object, cLoadDelegate {
    bool OnLoad(cLoadDelegate*, const strResInfo&) override { return accepts; }
    bool OnSuccess(cLoadDelegate* other, const strResInfo& info) override { return hear(other, "ok " + info.name); }
    bool OnError(cLoadDelegate* other, const strResInfo& info, unsigned code) override {
        return hear(other, std::to_string(static_cast<int>(code)) + " " + info.name);
    }
    bool hear(cLoadDelegate* other, const std::string& answer) {
        answers.push_back(answer);
        userData = other ? other->GetUserData() : nullptr;
        if (const auto action = std::exchange(insideAnswer, nullptr)) action();
        return true;
    }

    bool accepts = true;
    Lines answers;
    void* userData = nullptr;
    std::function<void()> insideAnswer;
};

/// A file on the download server.
struct Hosted {
    std::string bytes;
    size_t cutFirstAt = 0;  ///< the first transfer breaks after this many bytes
    bool ignoresRange = false;
    int firstStatus = 0;
    size_t holdAt = 0;  ///< every transfer stops after this many bytes until the test lets it go on
};

class Download : public testing::Test {
protected:
    Download() {
        const auto handler = [this](const Request& request, Response& response) { serve(request, response); };
        server.Get("/(.*)", handler).Post("/(.*)", handler);
        server.start();
        logic.emplace(server.url("/"));
        auto* table = nsCommon::GetTableManager()->AddPropertyTable(kTable);
        for (const char* column : {"key", "middle", "last"})
            table->AddItem({column, "string", 32, nsCommon::eTableItemType::String});
    }
    /// Nothing passes to the next test: not the table's columns, nor an update still under way, nor the client, nor
    /// a group refused at once, which goes only with the pool.
    ~Download() override {
        letHeldGoOn(1000);
        nsCommon::GetTableManager()->RemovePropertyTable(kTable);
        manager.Restart();
        KxHttpClientEx::destroyInstance();
        engine::drainAutoreleasePool();
    }

    void serve(const Request& request, Response& response) {
        const std::string name = request.matches[1];
        const std::string range = request.get_header_value("Range");
        const bool isFirst = asked.add(range.empty() || range == "bytes=0-" ? name : name + " " + range) == 1 &&
                             (range.empty() || range == "bytes=0-");
        const std::lock_guard lock(hostedMutex);
        if (!hosted.contains(name)) {
            response.status = 404;
            return;
        }
        const Hosted file = hosted[name];
        if (file.ignoresRange) const_cast<Request&>(request).ranges.clear();
        if (isFirst && file.firstStatus) response.status = file.firstStatus;
        response.set_content_provider(
            file.bytes.size(), "x/y", [=, this](size_t at, size_t length, httplib::DataSink& sink) {
                const bool cut = isFirst && file.cutFirstAt;
                if (at == 0 && file.holdAt) {
                    if (!sink.write(file.bytes.data(), file.holdAt)) return false;
                    hold();
                    return true;
                }
                return sink.write(file.bytes.data() + at, cut ? file.cutFirstAt : length) && !cut;
            });
    }

    /// Waits, on the server's thread, until the test lets this transfer go on.
    void hold() {
        std::unique_lock lock(hostedMutex);
        const int ticket = ++held;
        heldChanged.notify_all();
        heldChanged.wait_for(lock, 20s, [&] { return goneOn >= ticket; });
    }
    /// How many transfers have been held so far; the server's thread counts them.
    int heldCount() {
        const std::lock_guard lock(hostedMutex);
        return held;
    }
    /// Waits, without running a frame, until that many transfers have been held.
    bool heldBy(int count) {
        std::unique_lock lock(hostedMutex);
        return heldChanged.wait_for(lock, 20s, [&] { return held >= count; });
    }
    /// Waits on the test's thread alone, so that no reply is handled meanwhile.
    static bool withoutFramesUntil(const std::function<bool()>& done) {
        for (int tries = 0; tries < 2000 && !done(); ++tries) std::this_thread::sleep_for(10ms);
        return done();
    }
    void letHeldGoOn(int count) {
        const std::lock_guard lock(hostedMutex);
        goneOn = count;
        heldChanged.notify_all();
    }

    void host(const std::string& name, const Hosted& file) {
        const std::lock_guard lock(hostedMutex);
        hosted[name] = file;
    }
    bool answered(size_t count) {
        return tickUntil([&] { return waiter.answers.size() >= count; });
    }
    void update(const std::string& list) {
        host(kNewList, {list});
        manager.UpdateRes();
        manager.UpdateRes();
        ASSERT_TRUE(manager.IsUpdateing());
        ASSERT_TRUE(tickUntil([&] { return !manager.IsUpdateing(); }));
    }
    std::map<std::string, int> savedVersions() const {
        const auto list = JsonDocument::parse(readFile(device.writable(kNowList)).value_or(""));
        std::map<std::string, int> versions;
        for (int i = 0; i < list["name"].size(); ++i) versions[list["name"][i].text()] = list["version"][i].integer();
        return versions;
    }

    DeviceFiles device;
    Waiter waiter;
    Journal asked;
    std::mutex hostedMutex;
    std::map<std::string, Hosted> hosted;
    std::condition_variable heldChanged;
    int held = 0;
    int goneOn = 0;
    LoopbackServer server;
    cResourceManager& manager = *g_GetResouceManager();
    std::optional<PlainDownloadLogic> logic;
};

TEST_F(Download, PresentFilesAnswerAtOnceAndMissingOnesAreFetchedOnceEach) {
    device.put(device.packaged("here"), "");
    host("deep/a", {"A"});
    Waiter second, refusing;
    refusing.accepts = false;
    EXPECT_FALSE(manager.LoadRescouce(&refusing, "here"));
    EXPECT_TRUE(manager.LoadRescouce(&waiter, Lines{"deep/a", "here", "absent", "deep/a"}));
    EXPECT_TRUE(manager.LoadRescouce(&second, "deep/a"));
    EXPECT_EQ(waiter.answers, Lines{"ok here"});

    ASSERT_TRUE(answered(3));
    EXPECT_EQ(waiter.answers, (Lines{"ok here", "ok deep/a", "404 absent"}));
    EXPECT_EQ(second.answers, Lines{"ok deep/a"});
    EXPECT_EQ(refusing.answers, Lines{});
    EXPECT_EQ(asked.lines(), (Lines{"deep/a", "absent"}));
    EXPECT_EQ(readFile(device.writable("deep/a")), "A");
    EXPECT_EQ(waiter.referenceCount(), 1);
}

TEST_F(Download, ACutTransferEndsUpWhole) {
    const std::string bytes = noise(400'000);
    host("early", {bytes, 1000});
    host("late", {bytes, 300'000});
    host("rangeless", {bytes, 300'000, true});
    host("error", {bytes, 100'000, true, 503});
    device.put(device.writable("early.tmp"), "left over from another run");
    const Lines names{"early", "late", "rangeless", "error"};
    manager.LoadRescouce(&waiter, names);
    ASSERT_TRUE(answered(names.size()));
    // Each cut one goes on after those that wait.
    EXPECT_EQ(asked.lines(), (Lines{"early", "late", "rangeless", "error", "early bytes=1000-", "late bytes=300000-",
                                    "rangeless bytes=300000-", "error"}));
    for (const std::string& name : names) {
        EXPECT_TRUE(readFile(device.writable(name)) == bytes) << name;
        EXPECT_FALSE(exists(device.writable(name + ".tmp"))) << name;
    }
}

TEST_F(Download, ATransferWhoseClientIsDestroyedIsResumed) {
    const std::string bytes = noise(400'000);
    host("held", {.bytes = bytes, .holdAt = 200'000});
    manager.LoadRescouce(&waiter, "held");
    ASSERT_TRUE(tickUntil([&] { return heldCount() == 1; }));
    // As at the end of a start: what the client had in flight is never answered.
    KxHttpClientEx::destroyHttpClient(eHttpType::Download);
    letHeldGoOn(1000);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(waiter.answers, Lines{"ok held"});
    EXPECT_TRUE(readFile(device.writable("held")) == bytes);
    EXPECT_EQ(asked.lines().size(), 2u);
}

// A new start lets go of the downloader while its client still carries a transfer: what that transfer brings is no
// one's, not even the partial file of the same name that the new downloader is writing.
TEST_F(Download, ADownloaderThatIsLetGoLeavesItsLastTransferToNobody) {
    const std::string bytes = noise(400'000);
    host("shared", {.bytes = bytes, .holdAt = 200'000});
    manager.LoadRescouce(&waiter, "shared");
    ASSERT_TRUE(tickUntil([&] { return heldCount() == 1; }));
    // It writes on into the partial file that it has opened, which the new downloader then sets aside.
    ASSERT_TRUE(withoutFramesUntil([] { return PartialFile("shared").size() > 0; }));

    manager.Restart();
    manager.GetDownload()->SetDownloadLogic(&*logic);
    Waiter later;
    manager.LoadRescouce(&later, "shared");
    ASSERT_TRUE(tickUntil([] { return engine::HttpWorker::unfinishedCount() == 2; }));
    letHeldGoOn(1);
    // The first transfer has ended and the second has stored a part when the first one's reply comes in.
    ASSERT_TRUE(heldBy(2));
    ASSERT_TRUE(withoutFramesUntil([] { return PartialFile("shared").size() > 0; }));
    settle();
    letHeldGoOn(2);

    ASSERT_TRUE(tickUntil([&] { return !later.answers.empty(); }));
    EXPECT_EQ(later.answers, Lines{"ok shared"});
    EXPECT_TRUE(readFile(device.writable("shared")) == bytes);
    EXPECT_EQ(waiter.answers, Lines{});
    EXPECT_EQ(waiter.referenceCount(), 1) << "the first downloader holds it no more";
}

TEST_F(Download, WhatCannotBeStoredEndsInAnErrorAndTheQueueGoesOn) {
    host("corrupt.zip", {"not an archive"});
    host("blocked/small", {"x"});
    host("blocked/large", {noise(200'000)});
    device.put(device.writable("blocked"), "a file where a folder should be");
    host("last", {"x"});
    const std::string absolute = device.outside("escaped");
    EXPECT_FALSE(manager.LoadRescouce(&waiter, "") || manager.LoadTableItem(&waiter, kTable, ""));
    manager.LoadRescouce(&waiter, Lines{"corrupt.zip", "blocked/small", "blocked/large", "../escaped", absolute, "",
                                        "unbuildable", "last"});
    ASSERT_TRUE(answered(8));
    EXPECT_EQ(waiter.answers, (Lines{"206 corrupt.zip", "206 blocked/small", "-1 blocked/large", "-1 ../escaped",
                                     "-1 " + absolute, "-1 ", "-1 unbuildable", "ok last"}));
    EXPECT_EQ(asked.lines().size(), 4u);
    EXPECT_FALSE(exists(device.writable("corrupt.zip")));
}

TEST_F(Download, AskingAgainFromInsideAnErrorStartsAnew) {
    waiter.insideAnswer = [&] {
        host("a", {"A"});
        manager.LoadRescouce(&waiter, "a");
    };
    manager.LoadRescouce(&waiter, "a");
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(waiter.answers, (Lines{"404 a", "ok a"}));
}

TEST_F(Download, RowsJoinTheirTable) {
    host("12", {R"({"msg":"12@@c"})", 5});
    host("refused", {R"({"errorCode":3,"msg":"refused@b@c"})"});
    host("short", {R"({"errorCode":0,"msg":"short@b"})"});
    host("garbage", {"{{{"});
    manager.LoadTableItem(&waiter, kTable, Lines{"12", "refused", "short", "garbage", "absent"});
    ASSERT_TRUE(answered(5));
    EXPECT_EQ(waiter.answers, (Lines{"200 refused", "200 short", "200 garbage", "404 absent", "ok 12"}))
        << "the row that was cut is asked for again after the others";
    EXPECT_TRUE(manager.HaveTableItem(kTable, "12"));
    EXPECT_EQ(nsCommon::GetTableManager()->GetPropertyTable(kTable)->GetPropertyCount(), 1u);
}

TEST_F(Download, AnUpdateFetchesWhatIsOutdatedAndASecondOnlyTheList) {
    const std::string picture = noise(200'000);
    host("a.png", {picture, 150'000});
    host("html/page.zip", {zipOf({{"page/", ""}, {"page/index.html", "hello"}})});
    device.put(device.writable("a.png"), "old");
    device.put(device.writable(kNowList), R"({"name":["a.png","same.png","gone.png"],"version":[1,4,1]},)");
    const std::string list = R"({"name":["a.png","html/page.zip","same.png","unpaired.png"],"version":[2,1,4]})";
    update(list);
    EXPECT_TRUE(readFile(device.writable("a.png")) == picture);
    EXPECT_EQ(readFile(device.writable("html/page/index.html")), "hello");
    EXPECT_FALSE(exists(device.writable("html/page.zip")));
    EXPECT_EQ(readFile(device.writable(kNowList)),
              R"({"name":["a.png","same.png","html/page.zip"],"version":[2,4,1]},)");
    EXPECT_EQ(asked.lines().size(), 4u);

    update(list);
    EXPECT_EQ(asked.lines().size(), 5u);
    EXPECT_EQ(logic->updateEnds, (std::vector{true, false}));
}

TEST_F(Download, AnUpdateEndsWhateverItsListHolds) {
    manager.UpdateRes();
    ASSERT_TRUE(tickUntil([&] { return !manager.IsUpdateing(); })) << "without a list";
    update("not JSON");
    EXPECT_FALSE(exists(device.writable(kNowList)));

    host("shared.png", {"x"});
    device.put(device.outside("victim"), "untouched");
    logic->families = {{"one", {"shared.png"}}, {"two", {"shared.png", "absent.png"}}, {"list", {kNewList}}};
    update(R"({"name":["one","two","list","failed.png","../victim",7],"version":[1,2,3,4,5,6]})");
    EXPECT_EQ(savedVersions(), (std::map<std::string, int>{
                                   {"one", 1}, {"two", 2}, {"list", 3}, {"failed.png", 0}, {"../victim", 0}, {"", 0}}));
    EXPECT_EQ(readFile(device.outside("victim")), "untouched");
    EXPECT_EQ(logic->updateEnds, (std::vector{false, false, true}));
}

TEST(DownloadNames, OnlyPlainNamesBelowTheRootAreStored) {
    for (const char* name : {"a", "a/b.png", "a/", "a/..b", "a.../b", ".hidden"}) {
        EXPECT_TRUE(iDownload::IsStorableName(name)) << name;
    }
    for (const char* name : {"", ".", "./", "./a", "a/./b", "a/.", "..", "../a", "a/..", "a/../", "/a"}) {
        EXPECT_FALSE(iDownload::IsStorableName(name)) << name;
    }
}

TEST_F(Download, NoNameInTheListReachesTheWritableRootItself) {
    device.put(device.writable("kept"), "untouched");
    for (const char* name : {".", "./", "a/./kept", "a/.."}) host(name, {"x"});
    update(R"({"name":[".","./","a/./kept","a/..","./kept"],"version":[1,1,1,1,1]})");
    EXPECT_EQ(asked.lines(), Lines{kNewList});
    EXPECT_EQ(readFile(device.writable("kept")), "untouched");
}

TEST_F(Download, AGroupAnswersOnceForFilesAndRows) {
    device.put(device.packaged("here"), "");
    host("file", {"x"});
    host("row", {R"({"msg":"row@b@c"})"});
    const auto start = [&] {
        return cLoad::s_LoadStatue(&waiter, {kNoTable, kNoTable, kTable}, {"here", "file", "row"}, this);
    };
    EXPECT_TRUE(start());
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(waiter.userData, this);
    EXPECT_TRUE(start());
    EXPECT_EQ(waiter.answers, (Lines{"ok row", "ok row"})) << "the second time, everything is present";
    EXPECT_EQ(waiter.referenceCount(), 1);
    EXPECT_FALSE(cLoad::s_LoadStatue(&waiter, Lines{}));
}

TEST_F(Download, AGroupEndsAtItsFirstFailureAndForgetsAnEarlierBatch) {
    for (const char* name : {"withdrawn", "old", "new", "unheard", "last"}) host(name, {"x"});
    // What earlier tests left to the pool or to the clients is not counted.
    KxHttpClientEx::destroyInstance();
    engine::drainAutoreleasePool();
    const size_t objects = engine::Object::liveCount();
    cLoad::s_LoadStatue(&waiter, Lines{"absent", "withdrawn"});
    cLoad* restarted = cLoad::Create();
    restarted->LoadStatue(&waiter, "old");
    restarted->LoadStatue(&waiter, "new");
    cLoad* silenced = cLoad::Create();
    silenced->LoadStatue(&waiter, "unheard");
    silenced->SetDelegate(nullptr);
    manager.LoadRescouce(&waiter, "last");

    ASSERT_TRUE(answered(3));
    EXPECT_EQ(waiter.answers, (Lines{"404 absent", "ok new", "ok last"}));
    EXPECT_EQ(asked.lines(), (Lines{"absent", "old", "new", "unheard", "last"}));
    EXPECT_EQ(waiter.referenceCount(), 1);
    KxHttpClientEx::destroyInstance();
    EXPECT_EQ(engine::Object::liveCount(), objects);
}

}  // namespace
