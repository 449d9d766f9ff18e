// A chosen server whose download server cannot be asked, or never answers: the player hears of it, and plays on.

#include "common/json/Json.h"
#include "tavixsupport/resource/cResourceManager.h"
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

TEST_F(DownloadServer, OneThatAlwaysBreaksOffIsNamedUntilItAnswers) {
    std::atomic<bool> breaksOff = true;
    test::LoopbackServer downloads;
    downloads.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        if (!breaksOff) {
            response.status = 404;
            return;
        }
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

    // Without a list, the update ends, and the player is let in.
    breaksOff = false;
    logIn();
}

}  // namespace
