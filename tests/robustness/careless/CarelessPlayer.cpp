/*
 * Plays the game at random from a repeatable seed and fails when one input buys twice, a request
 * is malformed, something is missing or the hub cannot be found again. play() alternates between
 * finding the way to a known place and a burst of random actions. These actions run through
 * input(), which counts them, lets time pass and then checks the requests that the server has
 * received. Spoilt connections are shared state: m_badInputsLeft counts down in input(), and
 * mendConnection() restores everything at zero. The diary gathers notes on the way, so that a
 * failure can tell what led to it.
 */
#include "tests/robustness/careless/CarelessPlayer.h"

#include "Classes/app/AppDelegate.h"
#include "Classes/app/MainLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/view/common/cLoadingLayer.h"
#include "engine/input/BackKey.h"
#include "engine/input/TextInput.h"
#include "sandbox/core/Game.h"
#include "sandbox/services/ActivityService.h"

using engine::Point;
using sandbox::Fault;

namespace {

constexpr int kInputsPerVisit = 100;
constexpr int kMostInputsHome = 600;
constexpr int kInputsBetweenPictures = 150;
// Lines, not inputs: a tap that finds a target writes at least two, so the diary reaches back over
// 20 such taps at most.
constexpr std::size_t kDiaryLines = 40;
/// On the hour, when a round of activities starts.
constexpr std::int64_t kOpeningTime = 1'800'000'000;
/// The length of a frame on a struggling phone, which also makes waiting cheap.
constexpr float kLongFrame = 0.25f;

/// The commands that cost the player something each time.
const std::set<std::string> kPurchases{"AddKillForPlayerCard",
                                       "PleaseGod",
                                       "RefineryPlayerCard",
                                       "StrengtheningPlayerCard",
                                       "TerminationPlayerCard",
                                       "addChallengeChance",
                                       "agreeTrade",
                                       "clearChallengeCD",
                                       "create11IntOrderNo",
                                       "create32StrOrderNo",
                                       "exchangeSand",
                                       "fitPlayerCard",
                                       "fusionForCardChip",
                                       "fusionForChip",
                                       "getOrder",
                                       "lightsPlayerDestiny",
                                       "openAllFormation",
                                       "peachHookAccelerate",
                                       "sendGift",
                                       "shop",
                                       "trade",
                                       "useTreasure"};

/// A draw goes out when its ceremony ends, seconds after the tap, and so may meet the purchase of a later input. It is
/// counted apart from the others.
const std::set<std::string> kPurchasesAfterCeremony{"PleaseGod"};

/// Parts of the names of commands. Downloads are spared: they carry no checksum, so a garbled one is believed.
constexpr std::array kGarbledCommands{"get", "Player", "Card", "Map", "Battle", "Trade"};

// Among them are 2147483648, one more than a signed 32-bit integer holds, bytes that are not valid
// UTF-8, a combining accent with a right-to-left override, and a text far longer than a name.
const std::vector<std::string> kAwkwardTexts{"0",
                                             "-1",
                                             "7",
                                             "1e9",
                                             "2147483648",
                                             "99999999999999999999",
                                             " ",
                                             "%s%n%d",
                                             "'; DROP TABLE player; --",
                                             "\"}\\",
                                             "{color}<b>&amp;</",
                                             "!DP!int!P!1",
                                             "a&b$c_d:e#f|g",
                                             "../../x",
                                             "龍の勇者",
                                             "🐉🔥",
                                             "e\u0301\u202e",
                                             "\xff\xc3",
                                             "one\ntwo\t",
                                             std::string(600, 'W'),
                                             "rival",
                                             "WELCOME"};

// A variable that is set but does not start with a number makes std::stoi throw, which ends the
// test instead of quietly using the default.
int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

// Matches parts of names in any case, so "btnClose" counts, but so does "background". That is good
// enough for a weight in aim(), which needs a tendency and no certainty.
bool looksLikeWayOut(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    constexpr std::array kWords{"back", "cancel", "close", "home", "return", "skip", "top_button"};
    return std::ranges::any_of(kWords, [&](const char* word) { return name.find(word) != name.npos; });
}

bool isWaiting() {
    return engine::Director::instance().isChangingScene() || g_GetLoadingNode()->IsStarted();
}

// Takes the first uncovered target of that name. One that is on screen but covered counts as out
// of reach, as a tap on it would land on something else.
std::optional<Point> reachable(const std::string& name) {
    for (const Tappable& target : targetsOnScreen()) {
        if (target.name == name && !target.covered) return target.area.center();
    }
    return std::nullopt;
}

// Both must be uncovered: with a popup over one of them the count is 1, and findWay() goes on
// closing things.
bool isAtHub() {
    const std::vector<Tappable> targets = targetsOnScreen();
    return std::ranges::count_if(targets, [](const Tappable& target) {
               return !target.covered && (target.name == "moreBtn" || target.name == "heroiconPanel");
           }) == 2;
}

}  // namespace

// Drops the request to leave the app, which a random tap may well cause, so that the run goes on.
// Everything else reaches the real host.
void CarelessPlayer::StayingHost::send(const std::string& command, const std::string& payload) {
    if (command != "GAME_EXIT") m_real.send(command, payload);
}

// A visit

void CarelessPlayer::play(const Area& area, int game, int inputs) {
    // The environment wins over the caller, so a run can be made longer or given another seed
    // without a rebuild.
    inputs = fromEnvironment("VELMORA_CARELESS_INPUTS", inputs);
    const int seed = fromEnvironment("VELMORA_CARELESS_SEED", 1);
    const std::string title = area.name + " " + std::to_string(game) + " " + std::to_string(seed);
    // Area, game and seed together decide the random sequence, so each game of an area plays
    // differently and yet the same way when repeated. The server's seed and time are drawn from it
    // too, so an extra draw anywhere changes all that follows.
    std::seed_seq seeds(title.begin(), title.end());
    m_random.seed(seeds);
    server().setSeed(m_random());
    server().setTime(kOpeningTime + below(3) * sandbox::Activity::kSeconds);
    launch();
    m_stayingHost.emplace(host());
    tap("btShowServers");
    tap(area.server);

    // The last visit is not tidied up after, so that the game also shuts down from wherever it happens to be.
    for (std::size_t visit = 0; m_inputs < inputs; ++visit) {
        refill(area.account);
        // An area without entrances asks only that somebody is logged in, whoever it is. The
        // others start from the hub with their own account.
        if (area.entrances.empty()) {
            findWay(area, [] { return g_GetPlayerId() != 0; });
        } else {
            findWay(area, [&] { return isAtHub() && !isStranger(area); });
            // Game and visit both move the choice on: with 3 entrances, game 1 starts at entrance
            // 1, then takes 2, then 0. Parallel games thus begin in different places.
            enter(area.entrances[(game + visit) % area.entrances.size()]);
        }
        // The total is checked only between visits, and the steps homewards and through the
        // entrance count as well, so a run usually ends somewhat above the number asked for.
        for (int i = 0; i < kInputsPerVisit; ++i) actCarelessly();
    }
    mendConnection();

    std::set<std::string> commands;
    for (const sandbox::Request& request : server().requests()) {
        if (request.service != "file") commands.insert(request.method);
    }
    std::cout << m_inputs << " inputs sent " << commands.size() << " kinds of request:";
    for (const std::string& command : commands) std::cout << ' ' << command;
    std::cout << std::endl;
}

/// Without this the player would soon be too poor to do any harm.
void CarelessPlayer::refill(const std::string& account) {
    if (account != "veteran") return;
    server().arrange(account, [](sandbox::Player& player) {
        // The larger value is kept, so a player who has earned more than this loses nothing.
        // Stamina and energy are simply set to their maximum.
        player.gold = std::max(player.gold, 500'000);
        player.money = std::max(player.money, 5'000);
        player.stamina.value = sandbox::kMaxStamina;
        player.energy.value = sandbox::kMaxEnergy;
    });
}

void CarelessPlayer::enter(const std::vector<std::string>& entrance) {
    for (const std::string& name : entrance) {
        // A popup may come between, and the visit is then spent elsewhere.
        const auto place = reachable(name);
        if (!place) return note("no way to " + name);
        input("enter by " + name, [&] { click(*place); });
        settle();
        pass(1);
    }
}

void CarelessPlayer::actCarelessly() {
    static constexpr struct {
        const char* name;
        void (CarelessPlayer::*action)();
        int perThousand;
    } kHabits[] = {{"tap", &CarelessPlayer::tapTarget, 640},
                   {"stray tap", &CarelessPlayer::tapAnywhere, 70},
                   {"double tap", &CarelessPlayer::tapTwice, 80},
                   {"two fingers", &CarelessPlayer::tapWithTwoFingers, 60},
                   {"long press", &CarelessPlayer::holdAndWait, 20},
                   {"swipe", &CarelessPlayer::swipe, 70},
                   {"typing", &CarelessPlayer::typeAwkwardly, 10},
                   {"back key", &CarelessPlayer::goBack, 15},
                   {"background", &CarelessPlayer::leaveAndReturn, 10},
                   {"bad connection", &CarelessPlayer::spoilConnection, 23},
                   {"logout", &CarelessPlayer::loseSession, 2}};

    // While a text field has the keyboard, half of the inputs are typing. By the table alone it
    // would be 1 in 100, and forms would hardly ever be filled in.
    if (engine::TextInput::instance().receiver() && oneIn(2)) return input("typing", [&] { typeAwkwardly(); });
    int roll = below(1000);
    // The roll from 0 to 999 is reduced by each share until it turns negative: 715 becomes 75
    // after "tap", 5 after "stray tap" and -75 at "double tap", which is chosen. The shares must
    // add up to 1000, or a high roll would find no habit and the pointer would run past the table.
    const auto* habit = std::ranges::find_if(kHabits, [&](const auto& each) { return (roll -= each.perThousand) < 0; });
    input(habit->name, [&] { (this->*habit->action)(); });
}

void CarelessPlayer::findWay(const Area& area, const std::function<bool()>& hasArrived) {
    // Replies held back by an earlier input would otherwise keep the game waiting, and the way
    // home would look blocked.
    mendConnection();
    for (int tries = 0; tries < kMostInputsHome; ++tries) {
        settle();
        // Asked before each step, so a player who has already arrived spends no input.
        if (hasArrived()) return;
        input("homewards", [&] { stepHomewards(area); });
        pass(kLongFrame);
    }
    giveUp("there is no way back to the hub");
}

void CarelessPlayer::stepHomewards(const Area& area) {
    // The order matters. An open web view takes the touches first, so it has to go before anything
    // below it can be tapped, and a wrong account is left before its hub can be taken for the
    // right one.
    if (host().webView().isOpen()) return goBack();
    engine::TextInput::instance().finish();
    if (isStranger(area)) return MainLogic_LogOut();
    if (reachable("loginBtn") && !sees("tbSure")) return submitLogin(area.account);
    if (const auto start = reachable("btEnterGame")) return click(*start);
    // One tap in ten ignores the names, which gets the player out of screens whose exit has no
    // telling name or where aiming goes round in circles.
    click(oneIn(10) ? anywhere() : aim(/*homewards=*/true));
}

/// Random typing on the login form opens new accounts.
bool CarelessPlayer::isStranger(const Area& area) {
    // Id 0 means that nobody is logged in, which is no stranger. The account's own id is looked up
    // on first need and kept, with 0 standing for not yet known.
    if (area.entrances.empty() || g_GetPlayerId() == 0) return false;
    if (m_ownId == 0) m_ownId = server().player(area.account).id;
    return g_GetPlayerId() != m_ownId;
}

// Inputs

void CarelessPlayer::tapTarget() {
    click(aim());
}

void CarelessPlayer::tapAnywhere() {
    click(anywhere());
}

/// Both taps come before any reply can, so they are one wish.
void CarelessPlayer::tapTwice() {
    const Point point = aim();
    holdReplies();
    for (int taps = 0; taps < 2; ++taps) {
        touchDown(point);
        touchUp(point);
        step(below(3));
    }
}

void CarelessPlayer::tapWithTwoFingers() {
    const Point first = aim();
    // One time in four both fingers land on the very same point.
    const Point second = oneIn(4) ? first : aim();
    holdReplies();
    touchDown(first, 0);
    touchDown(second, 1);
    // The finger that lifts first, 0 or 1. With 1, the second point is released as finger 1, and
    // later the first point as finger 0, so each finger ends where it began.
    const int early = below(2);
    touchUp(early == 0 ? first : second, early);
    step(below(3));
    touchUp(early == 0 ? second : first, 1 - early);
}

/// The screen may change under the finger.
void CarelessPlayer::holdAndWait() {
    const Point point = aim();
    touchDown(point);
    pass(1 + below(3));
    // As when the system takes the touch away: the finger then still lifts, although its touch has
    // already been cancelled.
    if (oneIn(4)) engine::TouchDispatcher::instance().cancelAll();
    touchUp(point);
}

void CarelessPlayer::swipe() {
    const Point from = oneIn(3) ? anywhere() : aim();
    const Point to = anywhere();
    // An open web view is scrolled by -10 to 10 instead. The two points have been drawn by then,
    // so the random sequence and the touch counts have moved on all the same.
    if (host().webView().isOpen()) return host().webView().onWheel(below(21) - 10);
    EngineTest::drag(from, to, 1 + below(4));
}

void CarelessPlayer::typeAwkwardly() {
    auto& keyboard = engine::TextInput::instance();
    for (int erased = oneIn(2) ? below(30) : 0; erased > 0; --erased) keyboard.deleteBackward();
    const std::string& text = kAwkwardTexts[below(std::ssize(kAwkwardTexts))];
    // Cut to 30 bytes and escaped, so that neither the 600 letters nor the line breaks spoil the
    // diary.
    note(testing::PrintToString(text.substr(0, 30)));
    oneIn(8) ? keyboard.setComposition(text) : keyboard.insertText(text);
    // One time in three the keyboard stays open, and the next inputs meet a field that is still
    // being edited.
    if (!oneIn(3)) keyboard.finish();
}

void CarelessPlayer::goBack() {
    // The web view is asked first, and the game sees the key only when the web view has no use for
    // it.
    if (!host().webView().onBackKey()) engine::BackKey::instance().press();
}

void CarelessPlayer::leaveAndReturn() {
    AppDelegate::enterBackground();
    // The server's clock moves on while the game is in the background: mostly by less than a
    // minute, one time in four by up to an hour.
    server().advanceTime(below(oneIn(4) ? 3600 : 60));
    AppDelegate::enterForeground();
}

/// A reply that is cut short is left out: the client sends its command again, and the protocol has no request ids.
void CarelessPlayer::spoilConnection() {
    // Has to come first, as it clears the counter that the next line sets, and it keeps faults of
    // two spells from piling up. The input that spoils the connection is counted too: with 3, two
    // more inputs follow before it is mended.
    mendConnection();
    m_badInputsLeft = 3 + below(8);
    switch (below(4)) {
        case 0: note("slow"); return holdReplies();
        case 1:
            note("garbled");
            return server().inject({Fault::Kind::Damage, kGarbledCommands[below(kGarbledCommands.size())]});
        case 2: note("dropped"); return server().inject({.kind = Fault::Kind::Drop, .times = 1 + below(3)});
        default: note("down"); server().inject({.kind = Fault::Kind::Answer500, .times = Fault::kUntilCleared});
    }
}

void CarelessPlayer::loseSession() {
    if (oneIn(2)) {
        AppDelegate::handleHostCommand("JNI_LOGIN_OUT", "");
    } else {
        note("account used elsewhere");
        server().push(g_GetPlayerId(), R"({"type": 7, "msg": "Your account has logged in somewhere else."})");
        receivePushes();
    }
}

// Fingers and time

void CarelessPlayer::touchDown(Point point, int finger) {
    // The web view has the first claim on a press, and what it takes never reaches the game.
    if (!host().webView().onPress(point)) press(point, finger);
}

void CarelessPlayer::touchUp(Point point, int finger) {
    // The game gets the release in any case, since the web view may have opened after the finger
    // went down, and that touch must still end.
    if (host().webView().isOpen()) host().webView().onDrag(engine::TouchPhase::Ended, point);
    release(point, finger);
}

void CarelessPlayer::click(Point point) {
    touchDown(point);
    if (oneIn(2)) wait(kFrame);
    touchUp(point);
}

void CarelessPlayer::pass(float seconds) {
    // Time goes by in steps of a quarter second, so pass(1) makes four. The server's clock takes
    // whole seconds only, and the rest is carried over: after three calls of pass(0.25) it has not
    // moved, and the fourth moves it by 1.
    for (float passed = 0; passed < seconds; passed += kLongFrame) {
        wait(kFrame);
        engine::Director::instance().step(kLongFrame);
        m_unreportedSeconds += kLongFrame;
    }
    const int whole = static_cast<int>(m_unreportedSeconds);
    server().advanceTime(whole);
    m_unreportedSeconds -= whole;
}

/// Until the connection is mended, which is after this input unless it has been spoilt for longer.
void CarelessPlayer::holdReplies() {
    // The larger count stays, so a double tap during a longer spell does not cut that spell short.
    m_badInputsLeft = std::max(m_badInputsLeft, 1);
    server().inject({.kind = Fault::Kind::Delay, .times = Fault::kUntilCleared});
    setTimeWaitsForNetwork(false);
}

void CarelessPlayer::mendConnection() {
    // Undoes whatever holdReplies() and spoilConnection() have set, and does no harm when nothing
    // is spoilt, so callers need not ask first.
    m_badInputsLeft = 0;
    server().clearFaults();
    setTimeWaitsForNetwork(true);
}

// Choosing

Point CarelessPlayer::anywhere() {
    const engine::Size window = engine::Director::instance().windowSize();
    return {static_cast<float>(below(window.width)), static_cast<float>(below(window.height))};
}

Point CarelessPlayer::aim(bool homewards) {
    const std::vector<Tappable> targets = targetsOnScreen();
    if (targets.empty()) return anywhere();

    std::vector<double> weights;
    for (const Tappable& target : targets) {
        // The rows of a list share a name, and so also their attraction.
        const auto namesakes = std::ranges::count(targets, target.name, &Tappable::name);
        // Names that were tapped often lose their pull, so the player keeps finding new things.
        // Four rows of one name, tapped 3 times so far, weigh 1 / sqrt(4 * 4) = 0.25 each, against
        // 1 for a single new button. Covered targets keep a fiftieth, as a tap there tests what
        // lies on top. Exits are shunned during a visit and sought on the way home.
        double weight = 1 / std::sqrt((1.0 + m_touches[target.name]) * namesakes);
        if (target.covered) weight /= 50;
        if (looksLikeWayOut(target.name)) weight *= homewards ? 30 : 0.3;
        weights.push_back(weight);
    }
    const Tappable& target = targets[std::discrete_distribution<>(weights.begin(), weights.end())(m_random)];
    ++m_touches[target.name];
    note(target.name);
    if (!oneIn(4)) return target.area.center();
    // One time in four the tap is off centre, at 0 to 99 percent of the width and height, which
    // also tries the edges.
    return target.area.origin +
           Point{target.area.size.width * below(100), target.area.size.height * below(100)} * 0.01f;
}

// Watching

void CarelessPlayer::input(const std::string& kind, const std::function<void()>& action) {
    note(std::to_string(++m_inputs) + " " + kind);
    action();
    // Mended before the waiting below, so that replies held back for this input alone still arrive
    // within it.
    if (m_badInputsLeft > 0 && --m_badInputsLeft == 0) mendConnection();

    // Mostly the player waits for the answer, and now and then long enough for the game to lose patience.
    wait(below(3) * kFrame);
    if (m_badInputsLeft == 0 && !oneIn(5)) {
        // At most 20 long frames, which is 5 seconds of game time. After that the player goes on
        // tapping even if the game still waits.
        for (int frames = 0; frames < 20 && isWaiting(); ++frames) pass(kLongFrame);
    }
    if (oneIn(2)) pass(oneIn(8) ? 2 : kLongFrame);
    if (m_badInputsLeft > 0 && isWaiting() && oneIn(25)) pass(50);

    // Comes after all the waiting, so that requests the game sent meanwhile are counted with the
    // input that caused them.
    expectOnePurchaseAtMost();
    if (m_inputs % kInputsBetweenPictures == 0) capture();
    if (const auto missing = takeMissing(); !missing.empty()) giveUp("missing " + missing.front());
}

void CarelessPlayer::note(const std::string& what) {
    // Read once, at the first note. Being set is enough, whatever the value.
    static const bool traces = std::getenv("VELMORA_CARELESS_TRACE");
    if (traces) std::cout << what << std::endl;
    m_diary.push_back(what);
    if (m_diary.size() > kDiaryLines) m_diary.pop_front();
}

void CarelessPlayer::expectOnePurchaseAtMost() {
    std::vector<std::string> purchases, draws;
    for (const sandbox::Request& request : server().requestsAfter(m_requestsSeen)) {
        // Counted before anything is skipped, or heartbeats and downloads would come up again
        // after the next input.
        ++m_requestsSeen;
        if (request.method == sandbox::kHeartbeat || request.service == "file") continue;
        note("> " + request.method + (request.errorCode == 0 ? "" : " failed " + request.error));
        if (request.isDefect()) giveUp("malformed request " + testing::PrintToString(request.params));
        // A purchase that the server refused has cost nothing, so trying again is allowed.
        if (request.errorCode != 0 || !kPurchases.contains(request.method)) continue;
        (kPurchasesAfterCeremony.contains(request.method) ? draws : purchases).push_back(request.method);
    }
    // Each group is judged alone: one "shop" with one "PleaseGod" passes, while "shop" with
    // "trade" fails, although the names differ.
    for (const auto* bought : {&purchases, &draws}) {
        if (bought->size() > 1) giveUp("one input bought " + testing::PrintToString(*bought));
    }
}

void CarelessPlayer::giveUp(const std::string& why) {
    std::string message = why + ", after:\n";
    // Compares addresses, not texts, as an earlier line may read the same as the last one and
    // still needs its separator.
    for (const std::string& line : m_diary) message += line + (&line == &m_diary.back() ? "" : " | ");
    fail(message);
}
