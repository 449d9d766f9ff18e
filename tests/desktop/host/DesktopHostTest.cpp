/*
 * Tests the desktop host that takes the place of a phone's store, back key and web view. The first
 * tests drive the store login and the box that asks before leaving. The web tests write a small
 * page to the packaged folder, open it through the web binding or the page manager, and act on the
 * view by touch, wheel and back key. The page manager tests add a loopback server, from which a
 * missing page is downloaded as a zip. Most answers arrive in a later frame, so the tests step
 * before they look.
 */
#include "desktop/host/DesktopHost.h"

#include "Classes/view/web/cWebViewManager.h"
#include "engine/core/Immortal.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/bridge/JavaBridge.h"
#include "tavixsupport/bridge/JniKxLayer.h"
#include "tavixsupport/http/KxHttpClientEx.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/web/iWebBinding.h"
#include "tests/peers/Device.h"
#include "tests/peers/Loopback.h"
#include "tests/peers/PlainDownloadLogic.h"
#include "tests/support/EngineTest.h"
#include "velmora/Settings.h"

namespace {

using engine::Point;
using engine::TouchPhase;
using testing::EndsWith;
using Lines = std::vector<std::string>;

using StandIns = EngineTest;

TEST_F(StandIns, TheStoreAnswersLaterAndRetriesAfterAPause) {
    struct LoginLayer : JniKxLayer {
        // Counts a login only if both user and token are filled in.
        void platformOppoGetUid(Field user, Field token) override { logins += !user.empty() && !token.empty(); }
        int logins = 0;
    };
    const desktop::DesktopHost host({.platformTag = "oppo"});
    writeImage("tmk_logo.png", 4, 4);
    auto* layer = show(engine::create<LoginLayer>());
    // Asking for the platform also starts the login, whose answer comes with the next step.
    EXPECT_TRUE(layer->isPlatform(layer));
    EXPECT_EQ(layer->logins, 0);
    step();
    EXPECT_EQ(layer->logins, 1);

    RequestAsync("JNI_PL_LOGIN");
    // One second is not enough for the repeated request; its answer comes only after a longer
    // pause.
    stepSeconds(1);
    EXPECT_EQ(layer->logins, 1);
    EXPECT_TRUE(stepUntil([&] { return layer->logins == 2; }));
}

TEST_F(StandIns, WithoutAStoreTheTagIsTheAccountLoginsAndBackAsksBeforeItEndsTheGame) {
    using Button = desktop::LeaveBox::Button;
    desktop::DesktopHost host({});
    desktop::LeaveBox& box = host.leaveBox();
    // Presses and releases on the same button, then gives the choice a second to take effect.
    const auto choose = [&](Button button) {
        EXPECT_TRUE(box.onPress(box.buttonPosition(button)));
        box.onDrag(TouchPhase::Ended, box.buttonPosition(button));
        stepSeconds(1);
    };
    const auto ended = [] { return engine::Director::instance().hasEnded(); };
    auto* layer = show(engine::create<JniKxLayer>());
    EXPECT_FALSE(layer->isPlatform(layer));
    // A closed box leaves the back key unhandled.
    EXPECT_FALSE(box.onBackKey());

    pressBackKey();
    EXPECT_TRUE(box.isOpen());
    EXPECT_TRUE(box.onBackKey()) << "back again is staying";
    EXPECT_FALSE(box.isOpen());
    pressBackKey();
    EXPECT_TRUE(box.onPress({1, 1})) << "the box takes every touch";
    box.onDrag(TouchPhase::Ended, box.buttonPosition(Button::Leave));
    EXPECT_TRUE(box.isOpen()) << "a press that began beside the buttons chooses none";
    choose(Button::Stay);
    EXPECT_FALSE(box.isOpen());
    EXPECT_FALSE(ended());

    pressBackKey();
    choose(Button::Leave);
    EXPECT_FALSE(box.isOpen());
    // Leaving closes the box at once, but the game ends some frames later.
    EXPECT_TRUE(stepUntil(ended));
}

// The "@Label:" id and "@Button:" link are the names the binding looks for. The two tall blocks
// push the rules beyond 900 pixels and leave enough page below for the anchor to scroll to.
constexpr char kPage[] =
    R"(<html><head><title>Dragon Hunt 火龍</title><link rel="stylesheet" href="css/page.css"></head>
<body><h1>The hunt is on</h1>
<p><img src="red.png" width="64"> Defeat the <b>Ember Dragon</b> before the week is out, and share in its hoard.</p>
<div class="card">Your rank: <span id="@Label:MyRank">unknown</span> of all hunters.</div>
<ul><li>Every blow counts.</li><li>Friends may <i>help</i>.</li></ul><ol><li>Gather</li><li>Strike</li></ol>
<table><tr><th>Rank</th><th>Prize</th></tr><tr><td>1</td><td>500 gems</td></tr></table>
<p><a class="button" href="@Button:Adventure">Set out</a> <a href="#rules">Read the rules</a> or
<a href="more/next.html">go on</a>.</p><hr>
<div style="height: 900px"></div><h2 id="rules">Rules</h2><div style="height: 1200px"></div></body></html>)";

// Sizes here decide where the red picture lies; a test reads its colour at pixel (80, 240).
constexpr char kStyles[] = R"(
body { font-size: 26px; margin: 24px; color: #ffffff; }
.card { padding: 16px; border: 2px solid #d9ab4a; border-radius: 14px; background: #15122a; color: #ffd95e; }
td, th { padding: 6px 24px; border-bottom: 1px solid #8a6d2f; }
a.button { display: inline-block; padding: 12px 36px; border-radius: 28px; border: 3px solid #d9ab4a;
           background: #2f6fd0; color: white; font-weight: bold; text-decoration: none; })";

class WebPages : public EngineTest {
protected:
    WebPages() {
        writeFile("page/index.html", kPage);
        writeFile("page/css/page.css", kStyles);
        writeFile("page/more/next.html", "The next page");
        writeImage("page/red.png", 8, 8, kRed);
        writeFile("content/html/loading/index.html", "Loading");
        writeFile("content/html/unavailable/index.html", "Not shown");
    }

    // Released where it was pressed, a touch is a tap. The press must be taken by the view.
    void click(Point point) {
        EXPECT_TRUE(view.onPress(point));
        view.onDrag(TouchPhase::Ended, point);
        step();
    }
    void open(const std::string& anchor = "") { web.BindWeb(packagedFolder() / "page/index.html", anchor, true); }
    // Draws the web view alone into a frame and reads the pixels back before the frame is closed.
    engine::Image drawn() {
        auto& renderer = engine::Renderer::instance();
        renderer.beginFrame();
        view.draw();
        engine::Image picture = renderer.readPixels();
        renderer.endTarget();
        return picture;
    }
    // Puts the view's picture on the stage as a sprite, so that the screen saved next contains it.
    void savePicture(const std::string& name) {
        show(engine::Sprite::createWithTexture(engine::Texture::create(drawn())), {0, 0});
        saveScreen(name);
    }

    // As at a new start of the game: the web binding's mailbox is a per-frame step, which the last test's purge of
    // the director dropped.
    const bool renewed = engine::renewAll();
    // Members are made in the order written: the renewal above comes first, then the host, then
    // the references taken from it.
    desktop::DesktopHost host{{}};
    desktop::WebView& view = host.webView();
    iWebBinding& web = *GetWebBinding();
    Lines events;
};

TEST_F(WebPages, ShowPicturesAndLabelsThatAreBoundAfterOpening) {
    open();
    // Ties number 1 to the label "MyRank" of a page that is already open; the values that follow
    // name only the number.
    web.BindLabelPara(1, "MyRank");
    web.SetLabelPara(1, "first");
    step();
    EXPECT_EQ(view.text("@Label:MyRank"), "first");
    // Tags in a value act as markup and vanish from the text, while quotes, backslash and
    // non-Latin letters must arrive unchanged.
    web.SetLabelPara(1, "<b>\"7\\th\"</b> 名");
    EXPECT_EQ(view.text("@Label:MyRank"), "\"7\\th\" 名");

    EXPECT_THAT(drawn().pixel(80, 240), IsColor(kRed));
    savePicture("web_view");

    view.onWheel(-3);
    // Scrolling has moved the picture away from the pixel that was red before.
    EXPECT_THAT(drawn().pixel(80, 240), testing::Not(IsColor(kRed)));
}

TEST_F(WebPages, ScrollByAnchorWheelAndDragWithinTheirLength) {
    open("rules");
    step();
    const float atRules = view.scrollOffset();
    EXPECT_GT(atRules, 900);
    // Far more than the way back to the top, so the offset has to stop at 0.
    view.onWheel(1000);
    EXPECT_EQ(view.scrollOffset(), 0);

    const Point link = view.linkPosition("#rules").value();
    view.onPress(link);
    // The touch ends 100 points from where it began, which scrolls by 100 and does not follow the
    // link.
    view.onDrag(TouchPhase::Ended, link + Point{0, 100});
    EXPECT_EQ(view.scrollOffset(), 100) << "a drag is no tap";
    // The link has moved with the page, so its position is asked for again.
    click(view.linkPosition("#rules").value());
    EXPECT_EQ(view.scrollOffset(), atRules);
}

TEST_F(WebPages, LinksPressButtonsOrAreFollowedAndClosingIsReportedOnce) {
    open();
    // Nothing is bound to the button yet, so this tap leaves no event; only the one after the
    // binding does.
    click(view.linkPosition("@Button:Adventure").value());
    web.BindButtonPara(0, "Adventure");
    web.SetButtonlPara(0, [this] { events.push_back("adventure"); });
    web.SetButtonlPara(kWebCloseId, [this] { events.push_back("closed"); });
    click(view.linkPosition("@Button:Adventure").value());
    click(view.linkPosition("more/next.html").value());
    EXPECT_EQ(view.text(), "The next page");

    web.SetCloseButtonVisible(false);
    // With the button hidden, its place is ordinary page and a tap there closes nothing.
    click(view.closeButtonPosition());
    EXPECT_TRUE(view.isOpen());
    web.SetCloseButtonVisible(true);
    click(view.closeButtonPosition());
    // Several frames pass so that a second report of the closing would show in the list.
    step(5);
    EXPECT_EQ(events, (Lines{"adventure", "closed"}));
    EXPECT_FALSE(view.onPress({320, 480}));
    EXPECT_FALSE(view.onBackKey());
}

// Adds the download side to the web pages: a server offering one zipped page and the game's
// download logic pointed at it.
class PageManager : public WebPages {
protected:
    PageManager() {
        // The archive is built once and kept by the handler, which answers with the same bytes
        // each time.
        server.Get("/news.v2.zip", [archive = test::zipOf({{"news.v2/", ""}, {"news.v2/index.html", "News"}})](
                                       const auto&, auto& response) { response.set_content(archive, "x/y"); });
        server.start();
        // The purge that ends a test takes the timer of the downloads and the mailbox of their client, and the next
        // test would wait for ever on either.
        nsTavixsuport::g_GetResouceManager()->Restart();
        // Made last, because the address is asked of a server that is already running.
        logic.emplace(server.url("/"));
    }
    // This body runs before the members go, so the client is destroyed while the server still
    // stands.
    ~PageManager() override { nsTavixsuport::KxHttpClientEx::destroyInstance(); }

    // Notes each reported event as its number and page name, such as "1 news.v2" for shown; 2 is
    // failed and 4 closed. The mask chooses which are reported.
    bool showWeb(const std::string& name, unsigned mask = kWebShown | kWebFailed | kWebClosed) {
        return pages.ShowWeb(name, mask, [this](engine::Node*, void* data) {
            const auto& record = *static_cast<stWebEvent*>(data);
            events.push_back(std::to_string(record.event) + " " + record.name);
        });
    }

    test::LoopbackServer server;
    std::optional<test::PlainDownloadLogic> logic;
    cWebViewManager& pages = *cWebViewManager::getInstance();
};

TEST_F(PageManager, TheSamplePacksHelpOpensAtEachTopic) {
    // Replaces the pages written by the fixture with the sample pack's own.
    engine::FileSystem::instance().setPackagedRoot(std::string(velmora::settings::kPackDir) + "/package");
    pages.ShowHelpWeb(eHelpTopic(5));
    // A topic number without a help page must open nothing.
    EXPECT_FALSE(view.isOpen());
    for (const auto topic : {eHelpTopic::Activity, eHelpTopic::Lottery, eHelpTopic::Market, eHelpTopic::SkillLearning,
                             eHelpTopic::Contents}) {
        pages.ShowHelpWeb(topic);
        step();
        // Topics open scrolled down to their anchor, the contents at the very top.
        EXPECT_EQ(view.scrollOffset() > 0, topic != eHelpTopic::Contents) << static_cast<int>(topic);
    }
    savePicture("web_help");
    pages.ShowLoadingWeb();
    savePicture("web_loading");
    pages.ShowUnavailableWeb();
    savePicture("web_not_shown");
}

TEST_F(PageManager, AMissingPageReplacesTheLoadingPageWhenItArrives) {
    EXPECT_TRUE(showWeb("news.v2"));
    EXPECT_EQ(view.text(), "Loading");
    // The page has been fetched and unpacked by then, and takes the loading page's place in the
    // open view.
    ASSERT_TRUE(test::tickUntil([&] { return view.text() == "News"; }));
    step(3);
    // The loading page leaves no event of its own, neither when it opens nor when it is replaced.
    EXPECT_EQ(events, Lines{"1 news.v2"});
    view.onBackKey();
    step();
    EXPECT_EQ(events, (Lines{"1 news.v2", "4 news.v2"}));
}

TEST_F(PageManager, APageIsNotOpenedOnceThePlayerHasGivenUpOnIt) {
    showWeb("news.v2");
    view.onBackKey();
    // Waits until the download has reached the disk; before that, a closed view would prove
    // nothing.
    ASSERT_TRUE(test::tickUntil([&] { return std::filesystem::exists(writableFolder() / "news.v2/index.html"); }));
    EXPECT_FALSE(view.isOpen());
    EXPECT_EQ(events, Lines{"4 news.v2"});
}

TEST_F(PageManager, FailuresAreReportedAsTheMaskAsks) {
    EXPECT_FALSE(showWeb("../package/page"));
    // Refused like the path above, but this mask leaves failures out, so no event is noted.
    EXPECT_FALSE(showWeb(packagedFolder() / "page", kWebShown));
    // The folder exists without an index page: the call returns true, and the failure is reported
    // as an event.
    EXPECT_TRUE(showWeb("page/css"));
    EXPECT_EQ(view.text(), "Not shown") << "a folder without its page";
    // Opens normally, yet adds no event because the mask does not ask for shown pages.
    EXPECT_TRUE(showWeb("page", kWebFailed | kWebClosed));
    EXPECT_THAT(view.path(), EndsWith("page/index.html"));
    // The server has no such archive, so this failure arrives only after the download has been
    // tried.
    EXPECT_TRUE(showWeb("absent"));
    ASSERT_TRUE(test::tickUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(events, (Lines{"2 ../package/page", "2 page/css", "2 absent"}));
    EXPECT_EQ(view.text(), "Not shown") << "in place of the loading page, which would wait for ever";
}

}  // namespace
