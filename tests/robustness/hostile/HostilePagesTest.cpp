// Pages and pictures from a server that means harm: too deep, too long, too large, or reaching for other files.

#include <jpeglib.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <csignal>
#include <fstream>

#include "Classes/view/web/cWebViewManager.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/PageNesting.h"
#include "desktop/host/PageTrial.h"
#include "desktop/host/WebPage.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/http/KxHttpClientEx.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tests/peers/Device.h"
#include "tests/peers/Loopback.h"
#include "tests/peers/PlainDownloadLogic.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::HasSubstr;

constexpr char kRefused[] = "too large to be shown";
constexpr char kDamaged[] = "damaged and cannot be shown";
constexpr char kSlow[] = "takes too long to be shown";

std::string nested(int depth, const std::string& inside = "") {
    std::string html;
    for (int i = 0; i < depth; ++i) html += "<div>";
    return html + inside;
}

bool hasPixel(const engine::Image& picture, const std::function<bool(engine::Color4)>& wanted) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (wanted(picture.pixel(x, y))) return true;
        }
    }
    return false;
}

bool hasRed(const engine::Image& picture) {
    return hasPixel(picture, [](engine::Color4 pixel) { return pixel.r > 200 && pixel.g < 60 && pixel.b < 60; });
}

bool hasGreen(const engine::Image& picture) {
    return hasPixel(picture, [](engine::Color4 pixel) { return pixel.g > 200 && pixel.r < 60 && pixel.b < 60; });
}

std::string times(int count, const std::string& part) {
    std::string text;
    for (int i = 0; i < count; ++i) text += part;
    return text;
}

// Each deep page here nests more than 512 elements in a browser, and each shallow one but the first fewer than ten.
TEST(PageNesting, DeepPagesAreFoundHoweverTheyHideTheirDepth) {
    // A browser opens again, inside the next block, each formatting element that a block's end closed.
    std::string reopened;
    for (int i = 0; i < 600; ++i) reopened += "<div><b class=c" + std::to_string(i) + ">x</div>";
    const std::string deep[] = {
        nested(100'000),
        nested(513),
        times(600, "<div><!--</div>-->"),
        times(600, "<div><script></div></script>"),
        times(600, "<div><style></div></style>"),
        times(600, "<div x\"y>"),
        times(600, "<div title='>'>"),
        times(600, "<DIV title=\"</div>\">"),
        "<svg>" + times(600, "<area>"),
        "<svg>" + times(600, "<g><![CDATA[></g>]]>"),
        reopened,
        times(200, "<table><tr><td>"),
        times(300, "<li><ul>"),
        "<script><!--<script></script><!--</script>" + nested(600),
    };
    for (const std::string& html : deep) EXPECT_TRUE(desktop::nestsDeeperThan(html)) << html.substr(0, 60);

    const std::string shallow[] = {
        nested(512),
        "<!DOCTYPE html><html><head><title>News</title><style>p > b { color: red }</style></head><body>" +
            times(2000, "<h2>Title</h2><p>Text with <b>bold</b>, <i>italic</i> and <a href='#x'>a link</a>.</p>") +
            "</body></html>",
        "<ul>" + times(2000, "<li>item") + "</ul>",
        "<ol>" + times(2000, "<li><p>item") + "</ol>",
        times(2000, "<p><li>"),
        "<dl>" + times(2000, "<dt>term<dd>meaning") + "</dl>",
        "<table>" + times(2000, "<tr><td>a<td>b<th>c") + "</table>",
        "<select>" + times(2000, "<option>a<optgroup label=g><option>b</optgroup>") + "</select>",
        times(2000, "<p>para<div>block</div>"),
        times(2000, "<br><img src='a.png'><hr><input><wbr><p>x</p>"),
        times(2000, "<div>a</div><!-- a comment --><!--> <? an instruction >"),
        times(2000, "<p>1 < 2 and 3 > 2</p></section>"),
    };
    for (const std::string& html : shallow) EXPECT_FALSE(desktop::nestsDeeperThan(html)) << html.substr(0, 60);

    EXPECT_TRUE(desktop::nestsDeeperThan("<svg><![CDATA[<g>]]></svg>")) << "what cannot be told counts as deep";
}

/// The processes whose parent is `parent`.
std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string stat;
        std::getline(std::ifstream(entry.path() / "stat"), stat);
        // The name in parentheses may hold anything; the state and the parent follow its end.
        std::istringstream after(stat.substr(stat.rfind(')') + 1));
        char state = 0;
        pid_t its = 0;
        if (after >> state >> its && its == parent) children.push_back(pid_t(std::stoi(name)));
    }
    return children;
}

// A page is parsed, and laid out, in a process of the game's own: a game killed mid-page leaves none behind.
TEST(PageApart, TheProcessThatParsesAPageEndsWithTheGame) {
    // Held open by the game and by what it starts, so that it reads as ended once all of them have ended.
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t game = fork();
    if (game == 0) {
        close(held[0]);
        // Work that would outlast the test, and could be found there however fast or loaded the machine.
        const auto forEver = [] {
            for (;;) pause();
            return std::optional<size_t>();
        };
        desktop::runApart(forEver, {.cpu = std::chrono::hours(1), .wall = std::chrono::hours(1)});
        _exit(0);
    }
    close(held[1]);
    std::vector<pid_t> apart;
    for (int tries = 0; apart.empty() && tries < 1000; ++tries) {
        apart = childrenOf(game);
        if (apart.empty()) usleep(10'000);
    }
    ASSERT_EQ(apart.size(), 1u) << "the parse began";
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    pollfd ended{held[0], POLLIN, 0};
    char ignored = 0;
    const bool alone = poll(&ended, 1, 5'000) == 1 && read(held[0], &ignored, 1) == 0;
    close(held[0]);
    EXPECT_TRUE(alone) << "the parse outlived the game";
    if (!alone) kill(apart[0], SIGKILL);
}

// A process forked while another thread held a lock that it needs waits on it for ever, without working.
TEST(PageApart, WorkThatWaitsOnNothingIsTriedOnceMoreAndWorkThatRunsOnIsNot) {
    using std::chrono::milliseconds;
    auto* attempts = static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(attempts, MAP_FAILED);
    // Work that runs on reaches its processor's time with a twentieth of a core, so that it is not taken for work that
    // waits even on a loaded machine.
    const desktop::TrialBound bound{.cpu = milliseconds(50), .wall = milliseconds(1000)};
    const auto stall = [] {
        for (;;) pause();
        return std::optional<size_t>();
    };
    const auto spin = [] {
        for (volatile size_t turns = 0;; turns = turns + 1) {
        }
        return std::optional<size_t>();
    };
    const struct {
        const char* name;
        std::function<std::optional<size_t>()> work;
        std::optional<size_t> result;
        int tries;
    } cases[] = {
        {"stalls once", [&] { return attempts->fetch_add(1) == 0 ? stall() : std::optional<size_t>(7); }, 7, 2},
        {"stalls always", [&] { return attempts->fetch_add(1), stall(); }, std::nullopt, 2},
        {"works on", [&] { return attempts->fetch_add(1), spin(); }, std::nullopt, 1},
        {"answers", [&] { return attempts->fetch_add(1), std::optional<size_t>(3); }, 3, 1},
    };
    for (const auto& each : cases) {
        attempts->store(0);
        const desktop::Trial trial = desktop::runApart(each.work, bound);
        EXPECT_EQ(trial.result, each.result) << each.name;
        EXPECT_EQ(trial.tooLong, !each.result) << each.name;
        EXPECT_EQ(attempts->load(), each.tries) << each.name;
    }
    munmap(attempts, sizeof(std::atomic<int>));
}

/// In a process apart: stops it as it tries to end, as a machine too loaded to let it end would after its answer.
void stopOnEnding() {
    std::signal(SIGSYS, [](int) { raise(SIGSTOP); });
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_exit_group, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        _exit(1);
}

// However its process apart answered, the game ends it and reaps it without waiting for it to end by itself.
TEST(PageApart, AProcessStoppedAfterItAnsweredIsEndedAndReapedWithoutWaitingForIt) {
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t game = fork();
    if (game == 0) {
        close(held[0]);
        const auto answerAndStop = [] {
            stopOnEnding();
            return std::optional<size_t>(5);
        };
        const desktop::Trial trial =
            desktop::runApart(answerAndStop, {.cpu = std::chrono::hours(1), .wall = std::chrono::hours(1)});
        const char verdict = trial.result == 5u && childrenOf(getpid()).empty() ? 'y' : 'n';
        _exit(write(held[1], &verdict, 1) == 1 ? 0 : 1);
    }
    close(held[1]);
    // Work of a few milliseconds, given far more; a game left waiting would wait for ever.
    pollfd answered{held[0], POLLIN, 0};
    char verdict = 0;
    const bool ended = poll(&answered, 1, 30'000) == 1 && read(held[0], &verdict, 1) == 1;
    close(held[0]);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_TRUE(ended) << "the game waited on its process apart";
    EXPECT_EQ(verdict, 'y') << "the answer, and no process left behind";
}

class HostilePages : public EngineTest {
protected:
    HostilePages() {
        server.Get(R"(/(\w+)\.zip)", [this](const httplib::Request& request, httplib::Response& response) {
            ++archivesSent;
            const std::string name = request.matches[1];
            response.set_content(test::zipOf({{name + "/", ""}, {name + "/index.html", pages.at(name)}}), "x/y");
        });
        server.start();
        // The purge that ends a test takes the timer of the downloads and the mailbox of their client, and the next
        // test would wait for ever on either.
        nsTavixsuport::g_GetResouceManager()->Restart();
        logic.emplace(server.url("/"));
        writeFile("content/html/loading/index.html", "Loading");
    }
    ~HostilePages() override { nsTavixsuport::KxHttpClientEx::destroyInstance(); }

    void putDownloaded(const std::string& name, const std::string& bytes) const {
        test::DeviceFiles::put(writableFolder() / name, bytes);
    }
    /// Opens a content page, fetching it first when it is not on the device.
    void showPage(const std::string& name) {
        manager.ShowWeb(name, kWebShown | kWebFailed, [](engine::Node*, void*) {});
        ASSERT_TRUE(test::tickUntil([&] { return view.isOpen() && view.text() != "Loading"; })) << name;
    }

    desktop::DesktopHost host{{}};
    desktop::WebView& view = host.webView();
    cWebViewManager& manager = *cWebViewManager::getInstance();
    test::LoopbackServer server;
    std::optional<test::PlainDownloadLogic> logic;
    std::map<std::string, std::string> pages;
    std::atomic<int> archivesSent = 0;
};

TEST_F(HostilePages, APageNestedTooDeepFailsAndIsFetchedAfreshNextTime) {
    pages["deep"] = nested(50'000, "Bottom");
    pages["shallow"] = nested(500, "Bottom");
    showPage("shallow");
    EXPECT_THAT(view.text(), HasSubstr("Bottom"));

    showPage("deep");
    EXPECT_THAT(view.text(), HasSubstr(kRefused));
    EXPECT_FALSE(fs::exists(writableFolder() / "deep"));
    show(engine::Sprite::createWithTexture(engine::Texture::create(view.paint())), {0, 0});
    saveScreen("page-nested-too-deep");

    showPage("deep");
    EXPECT_EQ(archivesSent, 3);
    EXPECT_THAT(view.text(), HasSubstr(kRefused));
}

TEST_F(HostilePages, APageTooLongIsRefusedUnreadAndForgotten) {
    const std::string paragraph = "<p>" + std::string(990, 'x') + "</p>\n";
    std::string page;
    while (page.size() < 20'000'000) page += paragraph;
    putDownloaded("long/index.html", page);
    putDownloaded("long/picture.png", "");
    showPage("long");
    EXPECT_THAT(view.text(), HasSubstr(kRefused));
    EXPECT_FALSE(fs::exists(writableFolder() / "long"));
    EXPECT_TRUE(fs::exists(writableFolder())) << "only the page's own folder goes";
}

TEST_F(HostilePages, APageReadsAndLeadsOnlyWithinItsFolder) {
    const fs::path outside = writableFolder() / "outside";
    writeImage("outside.png", 8, 8, kRed);
    test::DeviceFiles::put(outside / "red.png", engine::readFile(packagedFolder() / "outside.png").value());
    test::DeviceFiles::put(outside / "theft.css", "body { background: #ff0000; }");
    test::DeviceFiles::put(outside / "secret.html", "Secret");
    putDownloaded("trap/next.html", "Next");
    putDownloaded("trap/inside.png", engine::readFile(packagedFolder() / "outside.png").value());
    putDownloaded("trap/index.html",
                  "<link rel='stylesheet' href='../outside/theft.css'>"
                  "<img src='file://" +
                      (outside / "red.png").string() +
                      "' width=64>"
                      "<img src='../outside/red.png' width=64>"
                      "<p><a href='file://" +
                      (outside / "secret.html").string() +
                      "'>secret</a> "
                      "<a href='../outside/secret.html'>up</a> <a href='next.html'>next</a></p>");
    showPage("trap");
    EXPECT_FALSE(hasRed(view.paint()));
    EXPECT_EQ(takeMissing(), std::vector<std::string>{});

    for (const std::string& link :
         {"file://" + (outside / "secret.html").string(), std::string("../outside/secret.html")}) {
        const engine::Point at = view.linkPosition(link).value();
        view.onPress(at);
        view.onDrag(engine::TouchPhase::Ended, at);
        step();
        EXPECT_THAT(view.path(), testing::EndsWith("trap/index.html")) << link;
    }

    putDownloaded("trap/index.html", "<img src='inside.png' width=64>");
    showPage("trap");
    EXPECT_TRUE(hasRed(view.paint())) << "a picture beside the page is shown";
}

// A name is judged as the file that it opens, once the page's entities and escapes are decoded, whatever names it.
TEST_F(HostilePages, AFileNamedWithAControlCharacterIsNotReadHoweverThePageWritesIt) {
    writeImage("red.png", 8, 8, kRed);
    const std::string red = engine::readFile(packagedFolder() / "red.png").value();
    const std::string redSheet = ".r { background: #ff0000; }";
    const std::string box = "<div class=r style='width:64px;height:64px'></div>";
    const std::string escape =
        "a\x1B"
        "b";
    const struct {
        const char* what;
        std::string html;
        std::string file;  ///< as a server could have stored it beside the page
        std::string content;
    } cases[] = {
        {"a picture, by an entity", "<img src='a&#10;b.png' width=64>", "a\nb.png", red},
        {"a picture, by a tab's entity", "<img src='a&#9;b.png' width=64>", "a\tb.png", red},
        {"a picture, by a return's entity", "<img src='a&#13;b.png' width=64>", "a\rb.png", red},
        {"a picture, by an escape's entity", "<img src='a&#27;b.png' width=64>", escape + ".png", red},
        {"a picture, percent-encoded", "<img src='a%1Bb.png' width=64>", escape + ".png", red},
        {"a picture, a line break percent-encoded", "<img src='a%0Ab.png' width=64>", "a\nb.png", red},
        {"a picture, its percent an entity", "<img src='a&#37;1Bb.png' width=64>", escape + ".png", red},
        {"a picture, encoded twice", "<img src='a%251Bb.png' width=64>", escape + ".png", red},
        {"a picture behind a box", "<div style=\"background-image:url('a%1Bb.png');width:64px;height:64px\"></div>",
         escape + ".png", red},
        {"a sheet that the page links", "<link rel='stylesheet' href='a%1Bb.css'>" + box, escape + ".css", redSheet},
        {"a sheet that the page imports", "<style>@import 'a%1Bb.css';</style>" + box, escape + ".css", redSheet},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = "named" + std::to_string(i);
        putDownloaded(name + "/" + cases[i].file, cases[i].content);
        putDownloaded(name + "/index.html", cases[i].html);
        showPage(name);
        EXPECT_FALSE(hasRed(view.paint())) << cases[i].what;
        // A name encoded twice names a file that is not there, and may be reported so.
        takeMissing();
    }

    // Nor does a link lead to such a page.
    putDownloaded("linked/" + escape + ".html", "Secret");
    putDownloaded("linked/index.html", "<p><a href='a%1Bb.html'>next</a></p>");
    showPage("linked");
    const engine::Point at = view.linkPosition("a%1Bb.html").value();
    view.onPress(at);
    view.onDrag(engine::TouchPhase::Ended, at);
    test::settle();
    EXPECT_THAT(view.path(), testing::EndsWith("linked/index.html"));
    EXPECT_EQ(view.text(), "next");

    // Plain names beside the page are read.
    putDownloaded("plain/red.png", red);
    putDownloaded("plain/index.html", "<img src='r&#101;d.png' width=64>");
    showPage("plain");
    EXPECT_TRUE(hasRed(view.paint())) << "a picture";
    putDownloaded("plainsheet/red.css", redSheet);
    putDownloaded("plainsheet/index.html", "<link rel='stylesheet' href='red.css'>" + box);
    showPage("plainsheet");
    EXPECT_TRUE(hasRed(view.paint())) << "a sheet";
}

// The page library's parser ends the process on these, and on many more of their shape.
TEST_F(HostilePages, AMisNestedPageIsNotShownAndTheGameGoesOn) {
    const std::map<std::string, std::string> broken = {{"svg", "<table><svg><select><desc><select><table>"},
                                                       {"math", "<table><math><select><mi><select><tr>"}};
    for (const auto& [name, page] : broken) putDownloaded(name + "/index.html", page);
    putDownloaded("fine/index.html", "<table><tr><td>Fine<select><option>a</select></table><p id=label>unknown</p>");
    for (const std::string name : {"svg", "math"}) {
        showPage(name);
        EXPECT_THAT(view.text(), HasSubstr(kDamaged)) << name;
        EXPECT_FALSE(fs::exists(writableFolder() / name)) << "fetched afresh next time";
    }
    show(engine::Sprite::createWithTexture(engine::Texture::create(view.paint())), {0, 0});
    saveScreen("page-mis-nested");

    showPage("fine");
    EXPECT_THAT(view.text(), HasSubstr("Fine"));
    // A text bound to the page after opening is parsed apart as well, and shown only when that came back whole.
    const auto bind = [&](const std::string& html) {
        view.runScript("document.getElementById(\"label\").innerHTML=\"" + html + "\"");
        return view.text("label");
    };
    EXPECT_EQ(bind(broken.at("svg")), "unknown");
    EXPECT_EQ(bind(broken.at("math")), "unknown");
    EXPECT_EQ(bind(nested(600, "Deep")), "unknown");
    EXPECT_EQ(bind("<b>Rank</b> 3"), "Rank 3");
    EXPECT_EQ(bind(nested(400, "Deep")), "Deep");
}

// A layout matches each rule against an element's ancestors in every way that they could meet it, so a rule of many
// steps over a few hundred nested elements takes a number of tries that grows as the product of the two.
TEST_F(HostilePages, APageThatWouldTakeTooLongToLayOutIsNotShownAndTheNextPageIs) {
    const std::string red = " { color: #ff0000 }";
    const std::map<std::string, std::string> tangled = {
        {"descendants", "<style>section " + times(24, "div ") + red + "</style>" + nested(300, "Bottom")},
        {"classes", "<style>.z " + times(24, ".a ") + red + "</style>" + times(300, "<div class=a>") + "Bottom"},
        {"anything", "<style>p " + times(24, "* ") + red + "</style>" + times(300, "<span>") + "Bottom"},
        {"mixed", "<style>section " + times(12, "div > div ") + red + "</style>" + nested(300, "Bottom")},
    };
    for (const auto& [name, page] : tangled) putDownloaded(name + "/index.html", page);
    putDownloaded("fine/index.html", "<style>section " + times(24, "div ") + red +
                                         "</style><div><div><p id=label>unknown</p></div></div>");
    for (const auto& [name, page] : tangled) {
        showPage(name);
        EXPECT_THAT(view.text(), HasSubstr(kSlow)) << name;
        EXPECT_FALSE(fs::exists(writableFolder() / name)) << name << " is fetched afresh next time";
    }
    show(engine::Sprite::createWithTexture(engine::Texture::create(view.paint())), {0, 0});
    saveScreen("page-laid-out-too-long");

    showPage("fine");
    EXPECT_THAT(view.text(), HasSubstr("unknown"));
    // Every later layout is bounded alike: a text that would never lay out is not shown, and the page goes on.
    const auto bind = [&](const std::string& html) {
        view.runScript("document.getElementById(\"label\").innerHTML=\"" + html + "\"");
        return view.text("label");
    };
    EXPECT_EQ(bind(nested(300, "Deep")), "unknown");
    EXPECT_EQ(bind("<b>Rank</b> 3"), "Rank 3");
    EXPECT_FALSE(hasRed(view.paint()));
}

/// The processor's time that the processes apart, ended and waited for, have taken so far.
std::chrono::microseconds timeApart() {
    rusage apart{};
    getrusage(RUSAGE_CHILDREN, &apart);
    const auto of = [](timeval time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return of(apart.ru_utime) + of(apart.ru_stime);
}

// What a page costs is bounded in the processor's time that its layout takes, so a page that would lay out in a few
// seconds is refused as one that never would be, and the game spends no more on it than on those: its bound, once,
// however fast or loaded the machine.
TEST_F(HostilePages, APageThatWouldKeepThePlayerWaitingSecondsIsNotShownAndCostsNoMoreThanItsBound) {
    // Some twenty times the bound here, and so far past it on a machine twice as fast. A slower build has a longer
    // bound, which only a costlier page goes past; the page library runs as fast in both.
    using std::chrono::milliseconds;
    const milliseconds bound = desktop::scaledForThisBuild({.cpu = milliseconds(500), .wall = {}}).cpu;
    const bool slowerBuild = bound > milliseconds(500);
    const std::string rule = slowerBuild ? "section div div div div" : "section div div div";
    putDownloaded("slow/index.html",
                  "<style>" + rule + " { color: #ff0000 }</style>" + nested(slowerBuild ? 270 : 300, "Bottom"));
    putDownloaded("next/index.html", "<p>Next</p>");
    const auto before = timeApart();
    showPage("slow");
    const auto taken = timeApart() - before;
    EXPECT_THAT(view.text(), HasSubstr(kSlow));
    // Ended at its bound, on the processor's time or, on a machine too loaded to give it that, on the clock, and not
    // laid out whole; its parse takes a little too.
    EXPECT_LT(taken, bound * 3 / 2);
    showPage("next");
    EXPECT_EQ(view.text(), "Next");
}

/// Stops the processes apart as they are forked, as a machine too loaded to give them any time would, or a lock that
/// one waits on for ever: `count` of them, after the first `spared`.
class StoppedTrials {
public:
    explicit StoppedTrials(size_t count = SIZE_MAX, size_t spared = 0) {
        desktop::setTrialListener([this, count, spared](pid_t child) {
            if (forked++ >= spared && stopped.size() < count && kill(child, SIGSTOP) == 0) stopped.push_back(child);
        });
    }
    StoppedTrials(const StoppedTrials&) = delete;
    StoppedTrials& operator=(const StoppedTrials&) = delete;
    ~StoppedTrials() { desktop::setTrialListener({}); }

    size_t forked = 0;
    std::vector<pid_t> stopped;
};

/// Lets work apart take twenty times its bound of time, so that a test of what else ends it sees only that end it,
/// however dear the processor's time or a page fault is on the machine.
class LongerTrials {
public:
    LongerTrials() { desktop::setTrialTimeScale(20); }
    LongerTrials(const LongerTrials&) = delete;
    LongerTrials& operator=(const LongerTrials&) = delete;
    ~LongerTrials() { desktop::setTrialTimeScale(1); }
};

/// Lowers the limit of open files, at once or as the first process apart is forked, so that the next pipe cannot be
/// had while a file may still be read. The limit as it was comes back with this object.
class NoPipes {
public:
    explicit NoPipes(bool fromFirstFork) {
        getrlimit(RLIMIT_NOFILE, &m_was);
        if (fromFirstFork) {
            // The pipes of that process are closed above the limit, or as its answer is read, which leaves one.
            desktop::setTrialListener([this](pid_t) {
                if (!m_lowered) lower(0);
            });
        } else {
            lower(1);
        }
    }
    NoPipes(const NoPipes&) = delete;
    NoPipes& operator=(const NoPipes&) = delete;
    ~NoPipes() {
        desktop::setTrialListener({});
        setrlimit(RLIMIT_NOFILE, &m_was);
    }

private:
    /// Leaves `spare` files free, the lowest free one first.
    void lower(int spare) {
        const int lowest = dup(STDERR_FILENO);
        close(lowest);
        rlimit fewer = m_was;
        fewer.rlim_cur = rlim_t(lowest + spare);
        m_lowered = setrlimit(RLIMIT_NOFILE, &fewer) == 0;
    }

    rlimit m_was{};
    bool m_lowered = false;
};

// The game goes on while a page is tried apart, with the loading page in its place: frames are drawn, and the player
// may close it. A trial that stalls is tried once more, and the page shows when that answers.
TEST_F(HostilePages, APageWhoseTrialStallsLeavesTheGameGoingUntilItAnswers) {
    putDownloaded("stalled/index.html", "<p>" + times(300, "Stalled text ") + "</p>");
    {
        const StoppedTrials stop;
        manager.ShowWeb("stalled", kWebShown, [](engine::Node*, void*) {});
        ASSERT_TRUE(view.isWaiting()) << "the game waited for the trial";
        EXPECT_TRUE(view.isOpen());
        EXPECT_EQ(view.text(), "Loading");
        for (int frame = 0; frame < 20; ++frame) {
            step();
            capture();
        }
        EXPECT_TRUE(view.isWaiting());
        EXPECT_FALSE(stop.stopped.empty());
        show(engine::Sprite::createWithTexture(engine::Texture::create(view.paint())), {0, 0});
        saveScreen("page-tried-apart-waiting");
        // The player gives up, and the trial goes with the page.
        view.onPress(view.closeButtonPosition());
        view.onDrag(engine::TouchPhase::Ended, view.closeButtonPosition());
        EXPECT_FALSE(view.isOpen());
        EXPECT_EQ(childrenOf(getpid()), std::vector<pid_t>{});
    }
    // Its parse goes through, and the first try of its layout stalls.
    const StoppedTrials stopLayout(1, 1);
    showPage("stalled");
    EXPECT_THAT(view.text(), HasSubstr("Stalled text"));
    EXPECT_EQ(stopLayout.stopped.size(), 1u);
    EXPECT_EQ(stopLayout.forked, 3u);
    EXPECT_EQ(childrenOf(getpid()), std::vector<pid_t>{});
}

// A text bound to an open page is in place before the next frame, so the game waits for its trials, but no longer
// than its bound in all however they stall, second tries included.
TEST_F(HostilePages, ATextBoundToAPageIsWaitedForNoLongerThanItsBoundWhenItsTrialsStall) {
    putDownloaded("bound/index.html", "<p id=label>unknown</p>");
    showPage("bound");
    const StoppedTrials stop;
    const auto start = std::chrono::steady_clock::now();
    view.runScript("document.getElementById(\"label\").innerHTML=\"Rank 3\"");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(view.text("label"), "unknown");
    EXPECT_GE(stop.stopped.size(), 1u);
    const auto bound = desktop::scaledForThisBuild({.cpu = {}, .wall = std::chrono::seconds(2)}).wall;
    EXPECT_LT(waited, bound + std::chrono::seconds(1));
    EXPECT_EQ(childrenOf(getpid()), std::vector<pid_t>{});
}

// Each try of a bound text's trial has half of what is left of the bound, so that when the first stalls the second
// still has the time to answer, and the text is shown.
TEST_F(HostilePages, ATextBoundToAPageIsShownWhenTheFirstTryOfATrialStallsAndTheSecondAnswers) {
    putDownloaded("bound/index.html", "<p id=label>unknown</p>");
    showPage("bound");
    const struct {
        const char* stalled;
        size_t spared;
        std::string text;
    } cases[] = {{"its parse", 0, "Rank 3"}, {"its layout", 1, "Rank 4"}};
    for (const auto& [stalled, spared, text] : cases) {
        const StoppedTrials stopFirst(1, spared);
        view.runScript("document.getElementById(\"label\").innerHTML=\"" + text + "\"");
        EXPECT_EQ(view.text("label"), text) << stalled;
        EXPECT_EQ(stopFirst.stopped.size(), 1u) << stalled;
        EXPECT_EQ(stopFirst.forked, 3u) << stalled << ": stalled, tried again, and the other";
    }
    EXPECT_EQ(childrenOf(getpid()), std::vector<pid_t>{});
}

// A pipe or a process that cannot be had here says nothing of the page: it is not shown this time, but kept.
TEST_F(HostilePages, APageThatCannotBeTriedApartSaysSoAndIsKept) {
    putDownloaded("kept/index.html", "<p>Kept</p>");
    const fs::path folder = writableFolder() / "kept";
    for (const bool atLayout : {false, true}) {
        std::optional<desktop::PageOpening> opening;
        {
            const NoPipes noPipes(atLayout);
            opening.emplace(folder / "index.html", folder, 640, 200);
            EXPECT_TRUE(opening->ready(std::chrono::steady_clock::now() + std::chrono::minutes(1)));
        }
        const desktop::WebPage page(std::move(*opening));
        EXPECT_THAT(page.text(""), HasSubstr("cannot be shown just now")) << (atLayout ? "layout" : "parse");
        EXPECT_TRUE(fs::exists(folder / "index.html")) << (atLayout ? "layout" : "parse");
    }
    const desktop::WebPage page(folder / "index.html", folder, 640, 200);
    EXPECT_EQ(page.text(""), "Kept");
}

// A table's cells are laid out as many as their columns claim, so a few rows that each claim a million columns would
// take gigabytes in the process that lays them out.
TEST_F(HostilePages, APageWhoseLayoutWouldTakeGigabytesIsRefusedAsTooLarge) {
    putDownloaded("wide/index.html", "<table>" + times(16, "<tr><td colspan=\"1000000\">x</td></tr>") + "</table>");
    putDownloaded("next/index.html", "<p>Next</p>");
    {
        // Its memory, and not the processor's time it takes to fault that in, is what ends it.
        const LongerTrials longer;
        showPage("wide");
    }
    const long larger = long(desktop::scaledForThisBuild({.cpu = {}, .wall = {}, .memory = 1}).memory);
    // The address sanitizer ends a process out of memory, where a plain build throws.
    EXPECT_THAT(view.text(), AnyOf(HasSubstr(kRefused), HasSubstr(larger > 1 ? kDamaged : kRefused)));
    EXPECT_FALSE(fs::exists(writableFolder() / "wide"));
    rusage self{};
    rusage apart{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &apart);
    // Kilobytes, of which each process apart begins with what this one held. Unbounded, it lays out whole in some
    // 1.1 GB more, and would be shown.
    EXPECT_LT(apart.ru_maxrss - self.ru_maxrss, (320 << 10) * larger);
    showPage("next");
    EXPECT_EQ(view.text(), "Next");
}

TEST_F(HostilePages, SheetsImportNoDeeperThanSixteenAndHoldAMegabyteInAll) {
    // A chain long enough to use up the stack, each sheet importing the next; the sixteenth paints green, the
    // seventeenth red.
    constexpr int kChain = 14'000;
    for (int i = 1; i <= kChain; ++i) {
        const std::string colour = i == 16   ? ".a { background: #00ff00; }"
                                   : i == 17 ? ".b { background: #ff0000; }"
                                             : "";
        putDownloaded("chain/s" + std::to_string(i) + ".css",
                      "@import url(s" + std::to_string(i + 1) + ".css);\n" + colour);
    }
    const std::string boxes = "<div class=a style='height:40px'></div><div class=b style='height:40px'></div>";
    putDownloaded("chain/index.html", "<link rel='stylesheet' href='s1.css'>" + boxes);
    showPage("chain");
    const engine::Image chain = view.paint();
    EXPECT_TRUE(hasGreen(chain));
    EXPECT_FALSE(hasRed(chain));

    // Sheets of 300 KB each: the fourth would pass a megabyte.
    const std::string padding = "/*" + std::string(300'000, 'x') + "*/\n";
    putDownloaded("heavy/1.css", padding + ".a { background: #00ff00; }");
    putDownloaded("heavy/2.css", padding);
    putDownloaded("heavy/3.css", padding);
    putDownloaded("heavy/4.css", padding + ".b { background: #ff0000; }");
    putDownloaded("heavy/index.html",
                  "<link rel='stylesheet' href='1.css'><link rel='stylesheet' href='2.css'>"
                  "<style>@import url(3.css); @import url(4.css);</style>" +
                      boxes);
    showPage("heavy");
    const engine::Image heavy = view.paint();
    EXPECT_TRUE(hasGreen(heavy));
    EXPECT_FALSE(hasRed(heavy));
}

TEST_F(HostilePages, SheetsImportedByAQuotedNameApply) {
    putDownloaded("quoted/double.css", ".a { background: #00ff00; }");
    putDownloaded("quoted/single.css", ".b { background: #0000ff; }");
    putDownloaded("quoted/index.html",
                  "<style>@import \"double.css\"; @import 'single.css';</style>"
                  "<div class=a style='height:40px'></div><div class=b style='height:40px'></div>");
    showPage("quoted");
    const engine::Image picture = view.paint();
    EXPECT_TRUE(hasGreen(picture)) << "a name in double quotes";
    EXPECT_TRUE(hasPixel(picture, [](engine::Color4 pixel) { return pixel.b > 200 && pixel.r < 60 && pixel.g < 60; }))
        << "a name in single quotes";
    EXPECT_EQ(takeMissing(), std::vector<std::string>{});
}

/// A PNG of pixels of one bit each, which compresses to almost nothing however large it is: black, or red from a
/// palette.
std::string flatPng(uint32_t width, uint32_t height, bool red = false) {
    const auto bigEndian = [](uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        return bigEndian(data.size()) + body + bigEndian(crc);
    };
    const std::string rows(size_t(height) * (1 + (width + 7) / 8), '\0');
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size(),
              Z_BEST_SPEED);
    packed.resize(size);
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{1, char(red ? 3 : 0), 0, 0, 0};
    const std::string palette = red ? chunk("PLTE", std::string("\xFF\0\0", 3)) : "";
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + palette + chunk("IDAT", packed) + chunk("IEND", "");
}

std::string blackPng(uint32_t width, uint32_t height) {
    return flatPng(width, height);
}

/// A small JPEG whose frame header claims another size.
std::string jpegClaiming(uint16_t width, uint16_t height, const fs::path& scratch) {
    EXPECT_TRUE(engine::Image(8, 8).save(scratch));
    std::string bytes = engine::readFile(scratch).value();
    const size_t frame = bytes.find("\xFF\xC0");
    const std::string size{char(height >> 8), char(height), char(width >> 8), char(width)};
    return bytes.replace(frame + 5, 4, size);
}

/// The bytes of a JPEG's frame header, with no zero among them, and an SVG within what it claims for itself.
std::string jpegThenSvg(int side) {
    const std::string size = std::to_string(side);
    std::string bytes =
        "\xFF\xD8\xFF\xC0\x01\x01\x08\x01\x01\x01\x01\x03\x01\x22\x01\x02\x11\x01\x03\x11\x01"
        "<svg xmlns='http://www.w3.org/2000/svg' width='" +
        size + "' height='" + size + "'><rect width='" + size + "' height='" + size + "'/></svg>";
    return bytes + std::string(383 - bytes.size(), ' ');
}

/// A JPEG of one shade, progressive: in the encoder's ordinary progression when `scans` is zero, and otherwise in that
/// many scans of a lawful one, the DC first and then each AC coefficient of each colour in turn, refined bit by bit.
std::string progressiveJpeg(int width, int height, int colours, int scans = 0) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = colours;
    info.in_color_space = colours == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    std::vector<jpeg_scan_info> script;
    if (scans == 0) {
        jpeg_simple_progression(&info);
    } else {
        jpeg_scan_info dc{};
        dc.comps_in_scan = colours;
        for (int i = 0; i < colours; ++i) dc.component_index[i] = i;
        script.push_back(dc);
        constexpr int kLowestBit = 5;
        for (int k = 1; k < 64 && int(script.size()) < scans; ++k) {
            for (int colour = 0; colour < colours; ++colour) {
                jpeg_scan_info ac{1, {colour}, k, k, 0, kLowestBit};
                script.push_back(ac);
                for (int bit = kLowestBit; bit > 0; --bit) script.push_back({1, {colour}, k, k, bit, bit - 1});
            }
        }
        EXPECT_GE(int(script.size()), scans);
        script.resize(size_t(scans));
        info.scan_info = script.data();
        info.num_scans = scans;
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * colours, 180);
    for (JSAMPROW rows = row.data(); info.next_scanline < info.image_height;) jpeg_write_scanlines(&info, &rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg;
}

/// The JPEG with its last scan sent again `copies` times, as if each refined the picture further.
std::string withLastScanRepeated(std::string jpeg, int copies) {
    const size_t last = jpeg.rfind("\xFF\xDA");
    const std::string scan = jpeg.substr(last, jpeg.size() - 2 - last);
    return jpeg.insert(jpeg.size() - 2, times(copies, scan));
}

/// A PNG with chunks of text ahead of its palette, each of megabytes once inflated.
std::string withInflatingText(const std::string& png) {
    std::string text(8'000'000, 'a');
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(),
              Z_BEST_COMPRESSION);
    packed.resize(size);
    std::string chunks;
    for (const char* type : {"zTXt", "iTXt"}) {
        const std::string head =
            std::string(type) + (type[0] == 'z' ? std::string("Comment\0\0", 9) : std::string("Comment\0\1\0\0\0", 12));
        const std::string body = head + packed;
        const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        const auto bigEndian = [](uint32_t value) {
            return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        };
        chunks += times(25, bigEndian(uint32_t(body.size() - 4)) + body + bigEndian(crc));
    }
    const size_t afterHeader = 8 + 25;
    return std::string(png).insert(afterHeader, chunks);
}

using HostilePictures = EngineTest;

TEST_F(HostilePictures, PicturesAboveTheLargestSizeAreRefusedBeforeTheyAreDecoded) {
    const fs::path scratch = tempFolder() / "scratch.jpg";
    const struct {
        std::string bytes;
        bool decoded;
    } cases[] = {
        {blackPng(16000, 16000), false},
        {blackPng(4097, 1), false},
        {blackPng(1, 4097), false},
        {blackPng(4096, 2), true},
        {blackPng(2, 4096), true},
        {jpegClaiming(8, 8, scratch), true},
        {jpegClaiming(16000, 16000, scratch), false},
        {"BM" + std::string(60, '\x7f'), false},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>", false},
        // A JPEG's frame header of 257 x 257, and inside it a picture that another decoder reads at another size.
        {jpegThenSvg(300), false},
        {"\x89PNG\r\n\x1a\n<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>", false},
    };
    for (const auto& [bytes, decoded] : cases) {
        const auto image = engine::Image::decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        EXPECT_EQ(image.has_value(), decoded) << bytes.size() << " bytes";
    }

    // As a notice's picture would be, from the download folder and then again from the cache of textures.
    test::DeviceFiles::put(writableFolder() / "content/notice/huge.png", blackPng(16000, 16000));
    for (int opening = 0; opening < 2; ++opening) {
        engine::Sprite* sprite = engine::Sprite::create("content/notice/huge.png");
        EXPECT_TRUE(!sprite || !sprite->texture());
        EXPECT_EQ(takeMissing(), std::vector<std::string>{"file content/notice/huge.png"});
    }
}

// Each scan of a progressive JPEG is a pass over all of its pixels, so a picture of a few hundred kilobytes could hold
// minutes of work on the main thread.
TEST_F(HostilePictures, APictureWhoseScansWouldTakeTooLongIsRefusedBeforeTheyAreDecoded) {
    const std::string ordinary = progressiveJpeg(256, 256, 3);
    const struct {
        const char* what;
        std::string bytes;
        bool decoded;
    } cases[] = {
        {"ordinary", ordinary, true},
        {"ordinary, of the largest side", progressiveJpeg(4096, 4096, 3), true},
        {"many scans, small", progressiveJpeg(512, 512, 1, 250), true},
        {"too many scans", progressiveJpeg(512, 512, 1, 300), false},
        {"too many scans for its size", progressiveJpeg(4096, 4096, 1, 100), false},
        {"many scans for its size", progressiveJpeg(4096, 4096, 1, 60), true},
        {"a scan sent again", withLastScanRepeated(ordinary, 1), false},
        {"a scan sent again thousands of times", withLastScanRepeated(progressiveJpeg(4096, 4096, 3), 3000), false},
        {"text that inflates, in a PNG", withInflatingText(flatPng(64, 64, true)), true},
    };
    for (const auto& [what, bytes, decoded] : cases) {
        bool tooLarge = false;
        const auto image = engine::Image::decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                                 engine::Image::kMostPixels, &tooLarge);
        EXPECT_EQ(image.has_value(), decoded) << what;
        if (image) EXPECT_GT(image->pixel(0, 0).r, 150) << what;
    }
}

/// A small PNG with a chunk of this type after its header that claims a gigabyte, and ends with the file.
std::string pngClaimingAGigabyte(const std::string& type) {
    const std::string png = flatPng(8, 8);
    const size_t afterHeader = 8 + 25;
    return png.substr(0, afterHeader) + std::string("\x40\0\0\0", 4) + type + png.substr(afterHeader);
}

long statusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

/// How much address space decoding takes at most beyond what the process had, measured in a process of its own, whose
/// peak starts where it stands.
long kilobytesTakenToDecode(const std::string& bytes) {
    int rise[2];
    if (pipe(rise) != 0) return -1;
    const pid_t decoder = fork();
    if (decoder == 0) {
        close(rise[0]);
        const long before = statusKilobytes("VmPeak");
        engine::Image::decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        const long taken = statusKilobytes("VmPeak") - before;
        _exit(write(rise[1], &taken, sizeof taken) == sizeof taken ? 0 : 1);
    }
    close(rise[1]);
    long taken = -1;
    if (read(rise[0], &taken, sizeof taken) != sizeof taken) taken = -1;
    close(rise[0]);
    waitpid(decoder, nullptr, 0);
    return taken;
}

// The decoders allocate what a header claims before they find how little follows: whatever a picture claims, decoding
// one of a few pixels takes little.
TEST_F(HostilePictures, DecodingTakesNoMoreMemoryThanThePixelsWhateverThePictureClaims) {
    constexpr long kMostKilobytes = 64 * 1024;
    const fs::path scratch = tempFolder() / "scratch.jpg";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text", pngClaimingAGigabyte("tEXt")},
        {"compressed text", pngClaimingAGigabyte("zTXt")},
        {"international text", pngClaimingAGigabyte("iTXt")},
        {"Exif", pngClaimingAGigabyte("eXIf")},
        {"a suggested palette", pngClaimingAGigabyte("sPLT")},
        {"a calibration", pngClaimingAGigabyte("pCAL")},
        {"a scale", pngClaimingAGigabyte("sCAL")},
        {"text that inflates", withInflatingText(flatPng(64, 64, true))},
        {"a PNG's side", blackPng(16000, 16000)},
        {"a JPEG's side", jpegClaiming(16000, 16000, scratch)},
    };
    for (const auto& [what, bytes] : cases) {
        const long taken = kilobytesTakenToDecode(bytes);
        EXPECT_GE(taken, 0) << what;
        EXPECT_LT(taken, kMostKilobytes) << what << " of " << bytes.size() << " bytes";
    }
}

TEST_F(HostilePages, APagesPicturesTakeABoundedAmountInAllAndThoseBeyondSayNotShown) {
    // Each is half of the pixels that a page may take.
    constexpr int kPictures = 6;
    std::string html = "<body style='margin:0'>";
    for (int i = 0; i < kPictures; ++i) {
        const std::string name = "p" + std::to_string(i);
        putDownloaded("gallery/" + name + ".png", flatPng(4096, 2048, true));
        html += "<img id=" + name + " src=" + name + ".png width=120 height=40> ";
    }
    putDownloaded("gallery/index.html", html);

    const fs::path folder = writableFolder() / "gallery";
    // What its pictures take is what is judged here, not how long decoding them takes.
    std::optional<LongerTrials> longer(std::in_place);
    const desktop::WebPage page(folder / "index.html", folder, 640, 200);
    longer.reset();
    const desktop::Painting painting({640, 200}, 1);
    page.paint(painting.cairo.get(), 0);
    const engine::Image painted = painting.image();
    for (int i = 0; i < kPictures; ++i) {
        const desktop::Box box = page.anchorBox("p" + std::to_string(i)).value();
        const engine::Color4 corner = painted.pixel(int(box.x) + 1, int(box.y) + 1);
        EXPECT_EQ(corner.r > 200 && corner.g < 60, i < 2) << i;
        bool lettered = false;
        for (int y = int(box.y); y < int(box.y + box.height); ++y) {
            for (int x = int(box.x); x < int(box.x + box.width); ++x) {
                const engine::Color4 pixel = painted.pixel(x, y);
                lettered |= pixel.r > 200 && pixel.g > 160 && pixel.b > 100;
            }
        }
        EXPECT_EQ(lettered, i >= 2) << i << ": \"Not shown\" stands in its place";
    }
    EXPECT_EQ(takeMissing(), std::vector<std::string>{});
    show(engine::Sprite::createWithTexture(engine::Texture::create(painted)), {0, 760});
    saveScreen("page-pictures-past-the-bound");
}

}  // namespace
