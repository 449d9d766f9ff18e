/*
 * Plays the daily paper through the game's own screens against the sandbox server: logging in,
 * opening articles in the web view, following links and watching a running activity. The fixture's
 * helpers open a page, wait until the web view's path holds the expected folder, and close it
 * again, so that each test can go on from the paper. Tests arrange the server or move its clock,
 * act on the screen, then check both the widgets and the requests the server has recorded. A
 * helper class works below that level and stops page trials with signals.
 */
#include <signal.h>

#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/notice/cNoticeLogic.h"
#include "Classes/net/Reply.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/notice/cVelmoraDailyNode.h"
#include "desktop/host/PageTrial.h"
#include "tests/journeys/activity/ActivityJourney.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr char kPaper[] = "daily_paper_Panel";
constexpr char kHeadline[] = "big_news_tittleLabel";

/// Holds each process that a page is tried in for a while before letting it go on, as a loaded machine would.
class SlowTrials {
public:
    explicit SlowTrials(std::chrono::milliseconds hold) {
        desktop::setTrialListener([this, hold](pid_t child) {
            const std::scoped_lock lock(m_mutex);
            // Only a child that took SIGSTOP goes on the list, since only such a child has to be
            // continued later. The count rises either way, so it tells how often the listener was
            // called.
            if (kill(child, SIGSTOP) == 0) m_held.emplace_back(child, std::chrono::steady_clock::now() + hold);
            ++m_count;
        });
        // Looks at the list about every 5 ms, so a child held for 500 ms goes on shortly after
        // that time and not exactly on it.
        m_releaser = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                release(std::chrono::steady_clock::now());
            }
        });
    }
    // The listener and the thread both keep the address of this object, so it must stay where it
    // was made.
    SlowTrials(const SlowTrials&) = delete;
    SlowTrials& operator=(const SlowTrials&) = delete;
    ~SlowTrials() {
        // The order matters. First the listener that captures this is replaced, then assigning an
        // empty jthread asks the old thread to stop and joins it, and last the list is released
        // with a time that no entry can exceed. Without that last step a child still on hold would
        // stay stopped.
        desktop::setTrialListener({});
        m_releaser = {};
        release(std::chrono::steady_clock::time_point::max());
    }

    int count() {
        const std::scoped_lock lock(m_mutex);
        return m_count;
    }

private:
    void release(std::chrono::steady_clock::time_point now) {
        const std::scoped_lock lock(m_mutex);
        // The time is compared first, so that the && sends no SIGCONT to a child whose hold is
        // still running.
        std::erase_if(m_held, [now](const auto& held) { return held.second <= now && kill(held.first, SIGCONT) >= 0; });
    }

    std::mutex m_mutex;
    std::vector<std::pair<pid_t, std::chrono::steady_clock::time_point>> m_held;
    int m_count = 0;
    // Declared last and therefore destroyed first, because the thread uses the mutex and the list
    // above.
    std::jthread m_releaser;
};

class Paper : public ActivityJourney {
protected:
    void tapInside(const std::string& panel) { tap(waitForWidget(panel)->worldCenter()); }

    // Waits for the page, saves a picture of it if a name is given, and closes it by a press and a
    // release on its close button. It returns only when the view reports itself closed, so that
    // the next tap meets the paper and not the page.
    void expectWebPage(const std::string& folder, const std::string& picture = {}) {
        waitForWebPage(folder);
        if (!picture.empty()) saveScreen(picture, host().webView().paint());
        host().webView().onPress(host().webView().closeButtonPosition());
        host().webView().onDrag(engine::TouchPhase::Ended, host().webView().closeButtonPosition());
        waitFor([&] { return !host().webView().isOpen(); }, "the page to close");
    }

    void waitForWebPage(const std::string& folder) {
        waitFor([&] { return host().webView().isOpen() && host().webView().path().find(folder) != std::string::npos; },
                folder);
        wait(0.2f);
    }

    /// The links on the page on show that lead into the game.
    std::vector<std::string> gameLinks() {
        std::ifstream file(host().webView().path());
        const std::string page{std::istreambuf_iterator<char>(file), {}};
        // Captures a link target that begins with @Button: up to the closing quote and passes over
        // links of other kinds. The raw string needs its own delimiter because the pattern itself
        // contains a bracket followed by a quote.
        static const std::regex kGameLink(R"re(href="(@Button:[^"]*)")re");
        std::vector<std::string> links;
        for (auto found = std::sregex_iterator(page.begin(), page.end(), kGameLink); found != std::sregex_iterator();
             ++found)
            links.push_back((*found)[1]);
        return links;
    }

    void leaveTheHubAndReturn() {
        tap("adventureBtn");
        // Proves that the hub has been left. Without this wait, the later one for adventureBtn
        // could be met by the hub that was there before the jump.
        waitForWidget("enter_Button");
        cMapLogic::GetInstance()->JumpToMain(false);
        waitForWidget("adventureBtn");
        settle();
    }

    // Hands the logic a reply directly, with the list set into a successful answer. The list has
    // to be a complete JSON array, but its entries may be as odd as a test likes.
    void receiveIssue(const std::string& list) {
        cNoticeLogic::GetInstance()->DealGetDailyInfoMsg(
            Reply("", R"({"errorCode": 0, "msg": {"list": )" + list + "}}"));
        settle();
    }
};

TEST_F(Paper, OpensAfterLoginAndLeadsToItsArticles) {
    submitLogin("veteran");
    waitForText("The Lantern Fair has opened");
    settle();
    // The first paper comes up without this request. One is recorded only after the hub has been
    // left and entered again, as ComesBackByItselfOnlyOnANewDay shows.
    EXPECT_THAT(server().requests("getVossDaily"), IsEmpty());
    EXPECT_TRUE(sees("unactivity_news_Label"));
    EXPECT_FALSE(sees("unsmall_newsLabel"));
    saveScreen("paper");

    tapInside("big_news_Panel");
    expectWebPage("lantern_fair");
    // The same panel leads to different pages as its headline changes, so the second tap has to
    // wait for the second headline.
    waitForText("Duellists sighted");
    wait(1);
    tapInside("big_news_Panel");
    expectWebPage("news_duels", "paper-article");
    tapInside("ask_for_god_Panel");
    expectWebPage("news_summon");
    tapText("A gift for every reader");
    expectWebPage("news_gift");

    EXPECT_THAT(server().requests("getRewardMsg"), IsEmpty()) << "the presents wait for the paper to close";
    tap("confirm_Button");
    EXPECT_FALSE(sees(kPaper));
    EXPECT_THAT(server().requests("getRewardMsg"), SizeIs(1));
}

// Frames of game time outrun the clock, on which a page is tried apart: the journey's time waits for the trials, so
// that the page is there within a second of it however long they take.
TEST_F(Paper, APageIsWaitedForHoweverLongItsTrialsTakeOnTheClock) {
    submitLogin("veteran");
    waitForText("The Lantern Fair has opened");
    settle();
    // Made only after the login has settled, so that the hold falls on the trials that the next
    // tap brings about.
    SlowTrials slow(std::chrono::milliseconds(500));
    tapInside("big_news_Panel");
    waitFor([&] { return host().webView().path().find("lantern_fair") != std::string::npos; }, "the fair's page", 1);
    // Without this check the test would also pass if no trial had taken place at all.
    EXPECT_GE(slow.count(), 1);
}

TEST_F(Paper, EveryLinkOnItsPagesLeadsOn) {
    submitLogin("veteran");
    waitForText("The Lantern Fair has opened");
    settle();
    desktop::WebView& web = host().webView();
    const std::pair<std::string, std::function<void()>> pages[] = {
        {"lantern_fair", [&] { tapInside("big_news_Panel"); }},
        {"news_gift", [&] { tapText("A gift for every reader"); }},
        {"news_friends", [&] { tapText("Wanted: friends for the road"); }},
    };
    for (const auto& [folder, open] : pages) {
        open();
        waitForWebPage(folder);
        saveScreen("paper-" + folder, web.paint());
        // The links are read once, while the page is open. Following a link closes the page, so
        // from the second link on it has to be opened again first.
        for (const std::string& link : gameLinks()) {
            if (!web.isOpen()) {
                open();
                waitForWebPage(folder);
            }
            const auto position = web.linkPosition(link);
            ASSERT_TRUE(position) << link << " on " << folder;
            web.onPress(*position);
            web.onDrag(engine::TouchPhase::Ended, *position);
            wait(0.2f);
            settle();
            EXPECT_FALSE(web.isOpen()) << link << " on " << folder << " leads nowhere";
        }
        // A page without links into the game is still open here and would cover the paper when the
        // next one is to be opened.
        if (web.isOpen()) expectWebPage(folder);
    }
}

TEST_F(Paper, ComesBackByItselfOnlyOnANewDay) {
    logIn();
    leaveTheHubAndReturn();
    EXPECT_THAT(server().requests("getVossDaily"), SizeIs(1));
    EXPECT_FALSE(sees(kPaper));
    EXPECT_THAT(server().requests("getRewardMsg"), SizeIs(2));

    // The same way out and back left the paper shut a moment ago, so the new day alone makes the
    // difference.
    server().advanceTime(kSecondsPerDay);
    leaveTheHubAndReturn();
    EXPECT_TRUE(sees(kPaper));
}

TEST_F(Paper, IsNotForBeginners) {
    server().arrange("ann", [](sandbox::Player& ann) { ann.hero().level = 9; });
    logIn("ann");
    tap("daily_paperBtn");
    EXPECT_FALSE(sees(kPaper));
    EXPECT_THAT(server().requests("getVossDailyMsg"), IsEmpty());
}

TEST_F(Paper, TellsOfTheRunningActivity) {
    awaitRound(sandbox::ActivityKind::BossHunt);
    join();

    tap("daily_paperBtn");
    waitForText("On now");
    EXPECT_FALSE(sees("unactivity_news_Label"));
    wait(4.5f);
    saveScreen("paper-activity");
    tapText("On now");
    expectWebPage("great_hunt");
}

TEST_F(Paper, AnOpenPaperFollowsItsActivityThroughTheEndAndIntoTheNextRound) {
    awaitRound(sandbox::ActivityKind::Tower);
    join();
    tap("daily_paperBtn");
    waitForText("On now");

    // Forty seconds before the end, so that the round runs out within the wait of 60 while the
    // paper stays open.
    server().setTime(round.end() - 40);
    waitFor([] { return !seesText("On now"); }, "the end of the tower", 60);
    EXPECT_TRUE(seesText("Tower of Hours"));
    EXPECT_TRUE(seesText("Over"));
    saveScreen("paper-activity-over");

    // One full activity length after the start of this round, the next one is on, and the open
    // paper must turn to it by itself.
    server().setTime(round.start() + sandbox::Activity::kSeconds);
    waitForText("Field of Honour", 60);
    EXPECT_TRUE(seesText("On now"));
    EXPECT_FALSE(seesText("Tower of Hours"));
}

TEST_F(Paper, FetchesAndOpensNothingOutsideItsFolders) {
    logIn();
    tap("daily_paperBtn");
    // Counted after the paper has opened, so that the loop below looks only at requests made since
    // then.
    const size_t requestsBefore = server().requests().size();
    // The first two entries have paths that lead out of the paper's folders. Of the rest, "First"
    // and "Second" make the two messages expected below: the null adds none, and an entry without
    // a type still counts as a message.
    receiveIssue(R"([{"type": 0, "title": "Bait", "url": "../html/help", "download": "../html/great_hunt/banner"},
                     {"type": 1, "url": "/help", "download": "/fair"},
                     {"type": 2, "title": "First"}, null, {"title": "Second"},
                     {"type": 3, "title": "No activity"}])");
    EXPECT_EQ(textOf(kHeadline), "Bait");
    EXPECT_THAT(cNoticeLogic::GetInstance()->GetDailyInfo(eDailyType::Message), SizeIs(2));
    EXPECT_TRUE(sees("unactivity_news_Label"));
    saveScreen("paper-placeholders");

    tapInside("big_news_Panel");
    tapInside("ask_for_god_Panel");
    tapText("Second");
    EXPECT_FALSE(host().webView().isOpen());
    const auto requests = server().requests();
    for (size_t i = requestsBefore; i < requests.size(); ++i) EXPECT_NE(requests[i].service, "file");

    receiveIssue("[]");
    EXPECT_FALSE(sees(kHeadline));
    EXPECT_TRUE(sees("unsmall_newsLabel"));
}

}  // namespace
