// A page's archive that fails halfway through unpacking: nothing of it may stay to pass for the page, and the player
// must not be left looking at the loading page.

#include "Classes/view/web/cWebViewManager.h"
#include "desktop/host/DesktopHost.h"
#include "engine/core/Immortal.h"
#include "tests/peers/Device.h"
#include "tests/peers/Loopback.h"
#include "tests/peers/PlainDownloadLogic.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;

class FailedArchive : public EngineTest {
protected:
    FailedArchive() {
        server.Get(R"(/(\w+)\.zip)", [this](const httplib::Request& request, httplib::Response& response) {
            ++archivesSent;
            const std::string name = request.matches[1];
            // The page, a large file beside it, and then an entry that may not be unpacked.
            response.set_content(test::zipOf({{name + "/", ""},
                                              {name + "/index.html", "Half a page"},
                                              {name + "/pictures/", ""},
                                              {name + "/pictures/large.png", test::noise(1 << 20)},
                                              {"../" + name + ".html", "outside"}}),
                                 "x/y");
        });
        server.start();
        logic.emplace(server.url("/"));
        writeFile("content/html/loading/index.html", "Loading");
        writeFile("content/html/unavailable/index.html", "Not shown");
    }

    // As at a new start of the game: the web binding's mailbox, which reports the closing, is a per-frame step that
    // the last test's purge of the director dropped.
    const bool renewed = engine::renewAll();
    desktop::DesktopHost host{{}};
    desktop::WebView& view = host.webView();
    cWebViewManager& manager = *cWebViewManager::getInstance();
    test::LoopbackServer server;
    std::optional<test::PlainDownloadLogic> logic;
    std::atomic<int> archivesSent = 0;
};

TEST_F(FailedArchive, LeavesNothingOfThePageAndSaysThatItIsNotShown) {
    for (int opening = 1; opening <= 2; ++opening) {
        std::vector<unsigned> events;
        manager.ShowWeb("half", kWebShown | kWebFailed | kWebClosed,
                        [&](engine::Node*, void* data) { events.push_back(static_cast<stWebEvent*>(data)->event); });
        EXPECT_EQ(view.text(), "Loading");
        ASSERT_TRUE(test::tickUntil([&] { return view.text() != "Loading"; })) << "the loading page stays";
        EXPECT_THAT(view.path(), EndsWith("content/html/unavailable/index.html"));
        EXPECT_EQ(view.text(), "Not shown");
        EXPECT_EQ(events, std::vector<unsigned>{kWebFailed});
        EXPECT_FALSE(fs::exists(writableFolder() / "half")) << "what it had unpacked is gone";
        EXPECT_FALSE(fs::exists(writableFolder() / "half.zip"));
        EXPECT_FALSE(fs::exists(tempFolder() / "half.html"));
        EXPECT_EQ(archivesSent, opening) << "so that the next opening fetches it afresh";

        view.onBackKey();
        step();
        EXPECT_EQ(events, (std::vector<unsigned>{kWebFailed, kWebClosed}));
    }
}

}  // namespace
