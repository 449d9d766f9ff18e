// A chosen server whose download server cannot be asked, never answers, or trickles: the player hears of it, and plays
// on.

#include "Classes/view/cards/cCardSprite.h"
#include "common/json/Json.h"
#include "engine/render/TextureCache.h"
#include "tavixsupport/resource/cDownload.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tests/peers/Loopback.h"
#include "tests/support/journey/Journey.h"

namespace {

using DownloadServer = Journey;

bool isOfNoUse() {
    return nsTavixsuport::g_GetResouceManager()->GetDownload()->IsServerUnusable();
}

/// Points the server's details at another download server.
void sendDownloadsTo(Journey& journey, const std::string& address) {
    journey.server().setRewriter([address](const std::string& method, const std::string& text) {
        if (method.find("details") == std::string::npos) return text;
        JsonDocument details = JsonDocument::parse(text);
        return details ? details.set("DownloadServer", address).print() : text;
    });
}

class UnusableAddress : public Journey, public testing::WithParamInterface<const char*> {};

TEST_P(UnusableAddress, IsNamedAndTheGameGoesOn) {
    sendDownloadsTo(*this, GetParam());
    launch();
    waitForWidget("lbServerName");
    tap("btEnterGame");
    waitForText("The downloads cannot be reached");
    if (std::string_view(GetParam()).empty()) saveScreen("download-server-unusable");
    EXPECT_FALSE(nsTavixsuport::g_GetResouceManager()->IsUpdateing());
    logIn();
}

// None at all, as well, must not send the client to an address built into it.
INSTANTIATE_TEST_SUITE_P(DownloadServer, UnusableAddress,
                         testing::Values("", "ftp://127.0.0.1:9/DownloadServer/", "file:///DownloadServer/"),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(DownloadServer, OneThatAlwaysBreaksOffIsNamedAndGivenUp) {
    std::atomic<int> listsAsked = 0;
    test::LoopbackServer downloads;
    downloads.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++listsAsked;
        response.set_content_provider(100, "x/y", [](size_t, size_t, httplib::DataSink&) { return false; });
    });
    downloads.start();
    sendDownloadsTo(*this, downloads.url("/DownloadServer/"));

    launch();
    waitForWidget("lbServerName");
    tap("btEnterGame");
    waitFor(isOfNoUse, "the download server to count as of no use");
    typeInto("TF_account", "veteran");
    tap("loginBtn");
    waitForText("No answer from the downloads yet");
    saveScreen("download-server-not-answering");
    EXPECT_TRUE(nsTavixsuport::g_GetResouceManager()->IsUpdateing()) << "its list is still asked for";

    // Without a list, the update ends after the list's last try, and the player is let in.
    waitFor([] { return !nsTavixsuport::g_GetResouceManager()->IsUpdateing(); }, "the list to be given up");
    EXPECT_TRUE(seesText("The downloads cannot be reached"));
    EXPECT_EQ(listsAsked, nsTavixsuport::cDownload::kMostTries);
    logIn();
}

/// Serves what the sandbox's download server has, but one picture, which trickles or breaks off at once.
class SlowPicture : public Journey, public testing::WithParamInterface<bool> {
protected:
    static constexpr char kPicture[] = "content/card/card_png/role/505_boss.png";
    static constexpr char kPlaceholder[] = "content/ui/card/card_png/role/load_boss.png";

    SlowPicture() {
        downloads.Get("/download/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.matches[1] != kPicture) return passOn(request, response);
            ++pictureAsked;
            if (!trickles()) {
                response.set_content_provider(100, "x/y", [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
            }
            // 64 bytes every 50 ms, of a picture that would take a quarter of an hour, until the client hangs up.
            response.set_content_provider(1 << 20, "image/png", [](size_t at, size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return at < (1 << 20) - 64 && sink.write(std::string(64, 'x').data(), 64);
            });
        });
        downloads.start();
        sendDownloadsTo(*this, downloads.url("/download/"));
    }

    bool trickles() const { return GetParam(); }
    /// The whole file, of which the server here sends the range asked for.
    void passOn(const httplib::Request& request, httplib::Response& response) {
        const std::string sandbox = server().downloadUrl();
        httplib::Client client(sandbox.substr(0, sandbox.find('/', sandbox.find("//") + 2)));
        const auto reply = client.Get(request.target);
        if (!reply) return void(response.status = 503);
        response.status = reply->status;
        response.set_content(reply->body, "x/y");
    }

    test::LoopbackServer downloads;
    std::atomic<int> pictureAsked = 0;
};

TEST_P(SlowPicture, HoldsNoPageThatThePlayerTapsAndIsGivenUp) {
    logIn();
    nsTavixsuport::g_GetResouceManager()->GetDownload()->SetStallBound({4096, std::chrono::seconds(1)});
    tap("daily_paperBtn");
    const engine::Ref<cCardSprite> picture = show(cCardSprite::Create(505, eCardForm::Boss), {0, 0});

    // The page is tapped while the picture is on its way, and the clock alone runs.
    setTimeWaitsForNetwork(false);
    waitInRealTime([&] { return pictureAsked > 0; }, "the picture to be asked for");
    tap(waitForWidget("ask_for_god_Panel")->worldCenter());
    desktop::WebView& web = host().webView();
    waitInRealTime([&] { return web.isOpen() && web.path().find("news_summon") != std::string::npos; },
                   "the page that the player tapped");
    EXPECT_LT(pictureAsked, nsTavixsuport::cDownload::kMostTries) << "the picture is still tried";
    EXPECT_TRUE(GetMagicEffectManager()->IsHaveMagicOnNode(picture)) << "and still said to be on its way";
    saveScreen(trickles() ? "page-beside-a-trickling-picture" : "page-beside-a-picture-broken-off", web.paint());
    web.onBackKey();

    // Then the picture is given up: its placeholder stays, without the sign that it is coming.
    setTimeWaitsForNetwork(true);
    waitFor([&] { return !GetMagicEffectManager()->IsHaveMagicOnNode(picture); }, "the picture to be given up");
    EXPECT_EQ(pictureAsked, nsTavixsuport::cDownload::kMostTries);
    ASSERT_NE(picture->texture(), nullptr);
    EXPECT_EQ(picture->texture(), engine::TextureCache::instance().find(kPlaceholder));
    saveScreen(trickles() ? "picture-given-up-after-trickling" : "picture-given-up-after-breaking-off");
}

INSTANTIATE_TEST_SUITE_P(DownloadServer, SlowPicture, testing::Bool(),
                         [](const auto& info) { return info.param ? "Trickling" : "BreakingOff"; });

}  // namespace
