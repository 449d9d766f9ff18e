// What a server that means harm sends, and what the player sees of it.

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <csignal>

#include "Classes/app/MainLogic.h"
#include "Classes/app/cClientConfig.h"
#include "Classes/model/GameData.h"
#include "Classes/model/SysMessage.h"
#include "Classes/net/KxProtocol.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/web/cWebViewManager.h"
#include "engine/io/FileSystem.h"
#include "engine/io/OpeningNote.h"
#include "engine/io/UserDefaults.h"
#include "engine/render/Image.h"
#include "tests/peers/Device.h"
#include "tests/support/journey/Journey.h"

namespace {

using nlohmann::json;
using Hostile = Journey;

/// Passes every reply of `method` through `change`.
sandbox::Rewriter rewriting(const std::string& method, std::function<void(json&)> change) {
    // Captures by copy, since the server calls this long after `rewriting` has returned and its
    // arguments are gone.
    return [=](const std::string& sent, const std::string& text) {
        // Replies of other methods go through byte for byte, without being parsed and written out
        // again.
        if (sent != method) return text;
        json reply = json::parse(text);
        change(reply);
        return reply.dump();
    };
}

/// Stands for whatever fault of a decoder or a parser ends the game as a file opens.
constexpr char kDeadly[] = "whoever opens this file dies";

// One case of the suite. An empty `fetched` means that there is no page to look at, as for the
// picture.
struct DeadlyFile {
    const char* kind;
    /// What a server sent earlier, by name below the writable root.
    std::map<std::string, std::string> files;
    /// What the fetched file holds, and so what the player sees once it came again.
    std::string fetched;
    /// Or only the process that lays its page out apart, which the game answers as it would its own end.
    bool endsTheGame = true;

    // GoogleTest finds this by the argument's type and names a case by its kind instead of dumping
    // the bytes.
    friend void PrintTo(const DeadlyFile& file, std::ostream* out) { *out << file.kind; }
};

// Both visits of a case listen for files being opened, and whichever process opens one holding
// `kDeadly` is killed on the spot.
class DeadlyFiles : public Journey, public testing::WithParamInterface<DeadlyFile> {
protected:
    static std::string below(const std::string& name) { return engine::FileSystem::instance().writableRoot() + name; }

    /// Also cleans up behind itself, since the process that it kills cannot, unless that is one the game began.
    void dieOnDeadlyFiles() {
        // The process id is taken as the listener is installed, so a child that inherits the
        // listener still compares itself with the game.
        engine::OpeningNote::setListener([this, game = getpid()](const std::string& path) {
            // A file that cannot be read counts as empty, and so kills nobody.
            if (engine::readFile(path).value_or("").find(kDeadly) == std::string::npos) return;
            // A child leaves the temporary folder alone, because the game goes on using it.
            if (getpid() != game) std::raise(SIGKILL);
            std::error_code ignored;
            // SIGKILL runs no destructors, so the folder has to go first, and the overload with an
            // error code keeps a failed removal from throwing before the kill.
            std::filesystem::remove_all(tempFolder(), ignored);
            std::raise(SIGKILL);
        });
    }
    // The listener holds `this`, so it must not outlive the fixture.
    ~DeadlyFiles() override { engine::OpeningNote::setListener({}); }

    /// Where each kind is first opened.
    void open() {
        if (GetParam().fetched.empty()) return closeDailyPaper();
        cWebViewManager::getInstance()->ShowWeb(g_GetHtmlName("news_gift"));
        waitFor([&] { return host().webView().path().ends_with("news_gift/index.html"); }, "the page");
    }
};

// The earlier visit finds the files already on the device and ends as the parameter says. The
// second login runs under the same listener, so opening the same bytes once more would kill the
// test itself.
TEST_P(DeadlyFiles, OneThatEndsTheGameAsItOpensIsOpenedOnceAndTheNextStartReachesTheHub) {
    earlierVisit(
        [&] {
            for (const auto& [name, bytes] : GetParam().files) test::DeviceFiles::put(below(name), bytes);
            dieOnDeadlyFiles();
            submitLogin("veteran");
            waitForWidget("daily_paper_Panel");
            settle();
            open();
        },
        GetParam().endsTheGame ? Ending::IsKilled : Ending::Quits);
    // The note outlasts the visit only when the game itself died. When just the page's process
    // dies, the game lives on and no note may be left behind.
    ASSERT_EQ(std::filesystem::exists(below(engine::OpeningNote::kFileName)), GetParam().endsTheGame);

    // Installed again because the earlier visit ran in a process of its own, and its listener
    // ended with it.
    dieOnDeadlyFiles();
    logIn();
    open();
    for (const auto& [name, bytes] : GetParam().files) {
        // A file that is gone also differs from the old bytes, so both removal and replacement
        // pass. For the sheet this covers the page too, although only its style sheet is deadly.
        EXPECT_NE(engine::readFile(below(name)), bytes) << name << " is as the server sent it";
    }
    if (!GetParam().fetched.empty()) EXPECT_THAT(host().webView().text(), testing::HasSubstr(GetParam().fetched));
    EXPECT_FALSE(std::filesystem::exists(below(engine::OpeningNote::kFileName)));
}

// The picture leaves out the last two fields and so gets an empty `fetched` and `endsTheGame`
// true. The kind becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Hostile, DeadlyFiles,
                         testing::Values(DeadlyFile{"picture", {{g_GetNoticeName("fair.png"), kDeadly}}},
                                         DeadlyFile{"page", {{g_GetHtmlName("news_gift/index.html"), kDeadly}}, "gift"},
                                         DeadlyFile{"sheet",
                                                    {{g_GetHtmlName("news_gift/index.html"),
                                                      "<link rel=stylesheet href=a.css>Old"},
                                                     {g_GetHtmlName("news_gift/a.css"), kDeadly}},
                                                    "gift",
                                                    false}),
                         [](const auto& info) { return std::string(info.param.kind); });

std::string below(const std::string& name) {
    return engine::FileSystem::instance().writableRoot() + name;
}

/// The player's own copies of the game's tables, as the game names them under the writable root.
std::vector<std::string> tableCopies() {
    std::vector<std::string> names{"content/table/enum.json"};
    for (const char* table : gameTable::kNames) names.push_back(std::string("content/table/") + table + ".json");
    return names;
}

TEST_F(Hostile, TheCrashGuardRemovesNothingOfThePlayersWhateverItsNoteNames) {
    constexpr char kNowList[] = "config/version/version_now.ver";
    constexpr char kPicture[] = "content/notice/fair.png";
    earlierVisit(
        [&] {
            // The login comes first because the table copies must exist below, where `value()`
            // throws on a file that is absent.
            logIn();
            engine::UserDefaults::instance().setText("left by the player", "kept");
            test::DeviceFiles::put(below(kNowList), R"({"name":[],"version":[]})");
            // Spaces that a table's reader passes over, and that a copy made afresh would not have.
            for (const std::string& table : tableCopies()) {
                test::DeviceFiles::put(below(table), engine::readFile(below(table)).value() + "\n\n");
            }
            // As an end of the game would leave the note while these opened: files that a server named with a line
            // break before one of the client's own names, and pages in the folders that hold the client's files.
            const std::pair<std::string, std::string> openings[] = {
                {kPicture, ""},
                {"news\nsettings.txt", ""},
                {"news\ncontent/table/firstName.json", ""},
                {"news\nconfig/index.html", "news\nconfig"},
                {"content/table/index.html", "content/table"},
                {"config/index.html", "config"},
                {"content/index.html", "content"},
            };
            // Holds every note until the kill, so that all seven openings are still under way when
            // the process ends.
            std::vector<std::unique_ptr<engine::OpeningNote>> open;
            for (const auto& [name, setAside] : openings) {
                // The line break is part of the file's name. Read line by line, a note of
                // "news\nsettings.txt" would have "settings.txt" as a line of its own.
                test::DeviceFiles::put(below(name), "being opened");
                // An empty second name is passed on as it is, since `below("")` would name the
                // whole writable root.
                open.push_back(
                    std::make_unique<engine::OpeningNote>(below(name), setAside.empty() ? "" : below(setAside)));
            }
            std::error_code ignored;
            std::filesystem::remove_all(tempFolder(), ignored);
            // No destructor runs after this signal, so the notes in `open` are never closed and
            // their file stays on disk.
            std::raise(SIGKILL);
        },
        Ending::IsKilled);
    ASSERT_TRUE(std::filesystem::exists(below(engine::OpeningNote::kFileName)));
    std::map<std::string, std::string> before;
    // Taken before the next login, which is what acts on the note. A table missing here fails the
    // comparison later, as an absent file never equals "missing".
    for (const std::string& name : tableCopies()) before[name] = engine::readFile(below(name)).value_or("missing");
    before[kNowList] = engine::readFile(below(kNowList)).value_or("missing");

    logIn();
    EXPECT_EQ(engine::UserDefaults::instance().text("left by the player"), "kept");
    for (const auto& [name, bytes] : before) EXPECT_EQ(engine::readFile(below(name)), bytes) << name;
    EXPECT_NE(engine::readFile(below(kPicture)), "being opened") << "the download that was opening comes afresh";
    EXPECT_FALSE(std::filesystem::exists(below(engine::OpeningNote::kFileName)));
}

TEST_F(Hostile, APictureRefusedOnTheDeviceIsFetchedAfreshFromAnHonestServer) {
    constexpr char kPicture[] = "content/notice/fair.png";
    constexpr char kRefused[] = "no picture at all";
    earlierVisit([&] {
        test::DeviceFiles::put(below(kPicture), kRefused);
        submitLogin("veteran");
        waitForWidget("daily_paper_Panel");
        settle();
        EXPECT_THAT(takeMissing(), testing::Contains("file " + std::string(kPicture)));
        closeDailyPaper();
    });
    // The refused bytes must be gone by now, or the wait for the file below would be met by the
    // old copy.
    EXPECT_NE(engine::readFile(below(kPicture)), kRefused);

    submitLogin("veteran");
    waitForWidget("daily_paper_Panel");
    waitFor([&] { return std::filesystem::exists(below(kPicture)); }, "the picture");
    settle();
    // That the file exists does not show that it is a picture, so it is decoded as well.
    EXPECT_TRUE(engine::Image::load(kPicture).has_value()) << "the server's own picture";
    saveScreen("refused-picture-fetched-afresh");
}

TEST_F(Hostile, ALoginThatCannotBeShownSaysSoAndLeadsBackToTheLogin) {
    earlierVisit([&] {
        // A lone surrogate is no text at all, so the whole reply fails to parse.
        const auto unparsable = [](const std::string& sent, const std::string& text) {
            // In a raw string the backslash reaches the parser as written, as a JSON escape. This
            // reply bypasses `rewriting`, whose `dump` yields only well-formed JSON.
            return sent == "getPlayerLoginInfo" ? R"({"errorCode": 0, "msg": {"player": "\ud800"}})" : text;
        };
        const std::pair<const char*, sandbox::Rewriter> damages[] = {
            {"without-hero",
             rewriting("getPlayerLoginInfo", [](json& reply) { reply["msg"]["playercard"] = json::array(); })},
            {"text-code", rewriting("getPlayerLoginInfo", [](json& reply) { reply["errorCode"] = "1000"; })},
            {"unparsable", unparsable},
        };
        for (const auto& [what, damage] : damages) {
            SCOPED_TRACE(what);
            server().setRewriter(damage);
            submitLogin("veteran");
            waitForText(g_Text("login_info_unusable"));
            waitForWidget("btEnterGame");
            saveScreen(std::string("login-info-") + what);
            EXPECT_FALSE(MainLogic::getInstance()->IsPlayerValid());
            // Closes the notice, so that the next damage starts from the login again.
            tap("tbSure");
        }
    });
    logIn();
    EXPECT_NE(g_GetHeroCard(), nullptr);
}

TEST_F(Hostile, ARefusalShowsTheServersTextOverTheLogin) {
    // The code comes once as text and once as a number. Unlike the text code in the test before,
    // it comes with a `msg` that is itself text and can be shown.
    for (const json& code : {json("1000"), json(1000)}) {
        SCOPED_TRACE(code.dump());
        server().setRewriter(rewriting("getPlayerLoginInfo", [&](json& reply) {
            // Pairs that each begin with a string make a JSON object, which replaces the whole
            // reply, player data included.
            reply = {{"errorCode", code}, {"msg", "Your account is resting."}};
        }));
        submitLogin("veteran");
        waitForText("Your account is resting.");
        waitForWidget("btEnterGame");
        EXPECT_FALSE(MainLogic::getInstance()->IsPlayerValid());
        wait(3);
        EXPECT_TRUE(seesText("Your account is resting.")) << "it stays until the player has read it";
        tap("tbSure");
    }
}

TEST_F(Hostile, APortThatNoSocketCanHaveIsRefused) {
    earlierVisit([&] {
        launch();
        waitForWidget("lbServerName");
        // A port has 16 bits, and 0 is none to connect to. Cut to 16 bits, 70000 would pass as
        // 4464 and -1 as 65535, so the check has to see the whole number.
        for (const int port : {70000, -1, 0}) {
            SCOPED_TRACE(port);
            server().setRewriter(rewriting("details", [port](json& reply) { reply["socketPort"] = port; }));
            tap("btEnterGame");
            waitForText(g_Text("server_details_unusable"));
            if (port == 70000) saveScreen("socket-port-refused");
            EXPECT_FALSE(sees("loginBtn"));
            // Without this the next port's wait could be met by the notice of the one before.
            waitFor([] { return !seesText(g_Text("server_details_unusable")); }, "the notice to go");
        }
    });
    logIn();
    EXPECT_TRUE(server().isConnected(g_GetPlayerId()));
}

TEST_F(Hostile, AFloodOfBroadcastsWaitsInABoundedQueueInTheOrderOfTheirTypes) {
    constexpr int kFlood = 3000;
    logIn();
    const auto broadcast = [this](const json& message) {
        server().push(g_GetPlayerId(), json{{"type", pushId::kBroadcast}, {"msg", json::array({message})}}.dump());
    };
    for (int id = 1; id <= kFlood; ++id) {
        // The types run from 2 to 8: id 1 gets 3, id 6 gets 8 and id 7 gets 2. Type 1 stays free
        // for the urgent one. With one entry for each showing, the flood would ask for 3,000,000.
        broadcast({{"id", id}, {"type", id % 7 + 2}, {"count", 1000}, {"context", "Flood " + std::to_string(id)}});
    }
    // Sent last, when the flood has already asked for far more than the queue holds, and it must
    // still get in.
    broadcast({{"id", kFlood + 1}, {"type", 1}, {"count", 1}, {"context", "Urgent"}});
    receivePushes();

    const auto& waiting = GameData::getInstance()->sysMessageList;
    ASSERT_NE(waiting, nullptr);
    EXPECT_LE(waiting->messages.size(), 1000u);
    EXPECT_TRUE(std::ranges::is_sorted(waiting->messages, SysMessageList::compare));
    // The back of the list is shown first, so the lowest type belongs there.
    EXPECT_EQ(waiting->messages.back().context, "Urgent");
    tap("moreBtn");
    waitForWidget("setBtn");
}

TEST_F(Hostile, ALongBroadcastShownManyTimesHoldsNoMoreThanTheTickerShows) {
    // Three bytes a letter, so that a cut at a whole number of bytes would split one.
    std::string letters;
    while (letters.size() < 256 * 1024) letters += "火";
    logIn();
    // The counts add up to 993, so a limit of 1000 entries alone would not help: 990 uncut copies
    // of the long text would take about 260 million bytes.
    server().push(
        g_GetPlayerId(),
        json{{"type", pushId::kBroadcast},
             {"msg", json::array({{{"id", 1}, {"type", 2}, {"count", 990}, {"speed", 100}, {"context", letters}},
                                  {{"id", 2}, {"type", 4}, {"count", 2}, {"context", "Later"}},
                                  {{"id", 3}, {"type", 3}, {"count", 1}, {"context", "Then"}}})}}
            .dump());
    receivePushes();

    const auto& waiting = GameData::getInstance()->sysMessageList;
    ASSERT_NE(waiting, nullptr);
    size_t bytes = 0;
    std::vector<int> order;
    for (const SysMessage& showing : waiting->messages) {
        bytes += showing.context.size();
        // Showings of one message in a row count once, so a message split by another would appear
        // twice in `order`.
        if (order.empty() || order.back() != showing.id) order.push_back(showing.id);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1})) << "the last is shown first, and is already on the ticker";
    // Shared among 990 showings this leaves each about 1034 bytes, so with the check below the cut
    // falls between 900 and that.
    EXPECT_LE(bytes, 1000u * 1024);
    const std::string& cut = waiting->messages.back().context;
    EXPECT_GT(cut.size(), 900u);
    EXPECT_EQ(cut.size() % 3, 0u) << "no letter is split";
    EXPECT_TRUE(letters.starts_with(cut));
    wait(2);
    saveScreen("broadcast-cut");
}

}  // namespace
