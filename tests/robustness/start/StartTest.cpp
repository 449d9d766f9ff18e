// A start that cannot go on says so to a player who reads no terminal, in a box with the words that the terminal
// has, and says what to do: when it finds no room for its files, no game files, no way to draw, or a server of its own
// that cannot start.

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "desktop/StartFailure.h"
#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr char kBoxTitle[] = "Velmora cannot start";

struct Ended {
    int status = -1;
    std::string errors;
};

/// An X display of the test's own. Like many, its server has none of the old bitmap fonts but the two built in, which
/// the system's box cannot write with: the box is the game's own, whose picture the test can draw too.
class OwnDisplay {
public:
    /// With `withGl` false, the server offers no GL to its clients, as on a machine whose drivers are missing.
    explicit OwnDisplay(bool withGl = true) {
        int ready[2];
        if (pipe(ready) != 0) return;
        m_server = fork();
        if (m_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", "-fp",
                   "built-ins", withGl ? "+extension" : "-extension", "GLX", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        char c = 0;
        while (m_server > 0 && read(ready[0], &c, 1) == 1 && c != '\n') m_number += c;
        close(ready[0]);
    }
    ~OwnDisplay() {
        if (m_server <= 0) return;
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
    std::string name() const { return m_number.empty() ? "" : ":" + m_number; }

    /// Waits for the window of that title; its id, or empty when none came.
    std::string waitForWindow(const std::string& title) const {
        return output("timeout 60 xdotool search --sync --name '^" + title + "$' 2>/dev/null | head -n 1");
    }
    /// What the window shows, as a player would see it; empty when it cannot be read.
    engine::Image picture(const std::string& window) const {
        const std::string file = output("import -window " + window + " -depth 8 ppm:- 2>/dev/null", false);
        int width = 0;
        int height = 0;
        int header = 0;
        if (std::sscanf(file.c_str(), "P6 %d %d 255%n", &width, &height, &header) != 2 || width <= 0 || height <= 0 ||
            file.size() != header + 1 + std::size_t(width) * std::size_t(height) * 3)
            return {};
        engine::Image image(width, height);
        const auto* rgb = reinterpret_cast<const uint8_t*>(file.data()) + header + 1;
        for (int i = 0; i < width * height; ++i, rgb += 3)
            image.setPixel(i % width, i / width, {rgb[0], rgb[1], rgb[2], 255});
        return image;
    }
    /// Presses Return in the window. It may be gone before the key is let go, which the press does not care about.
    void answer(const std::string& window) const {
        std::system(("DISPLAY=" + name() + " xdotool key --window " + window + " Return >/dev/null 2>&1").c_str());
    }

private:
    /// What a command prints, run against this display; without the last line break when `line`.
    std::string output(const std::string& command, bool line = true) const {
        const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(("DISPLAY=" + name() + " " + command).c_str(), "r"),
                                                            &pclose);
        std::string text;
        char buffer[65536];
        for (size_t count; pipe && (count = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
            text.append(buffer, count);
        }
        if (line && !text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    pid_t m_server = -1;
    std::string m_number;
};

/// How the game's own program is started. Without a display, it runs offscreen.
struct Start {
    fs::path dataFolder;
    std::string display;
    /// No file may hold a byte, as on a full disk.
    bool fullDisk = false;
    /// It plays on the server inside it, as it does unless told of another.
    bool ownServer = false;
    std::vector<std::pair<std::string, std::string>> environment;
};

/// The program, started, and what it has said on its standard error so far.
class Started {
public:
    explicit Started(const Start& how) {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "velmora";
        int errors[2];
        if (pipe(errors) != 0) return;
        m_child = fork();
        if (m_child == 0) {
            dup2(errors[1], STDERR_FILENO);
            close(errors[0]);
            std::signal(SIGXFSZ, SIG_DFL);  // as a player's shell leaves it: the game itself must take the limit
            if (how.fullDisk) {
                const rlimit none{0, 0};
                setrlimit(RLIMIT_FSIZE, &none);
            }
            setenv("SDL_VIDEODRIVER", how.display.empty() ? "offscreen" : "x11", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (how.display.empty()) unsetenv("DISPLAY");
            if (!how.display.empty()) setenv("DISPLAY", how.display.c_str(), 1);
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("SDL_VIDEO_X11_FORCE_EGL");  // the usual way to the display's GL, whatever runs the test
            for (const auto& [name, value] : how.environment) setenv(name.c_str(), value.c_str(), 1);
            // The list is never asked for: the start ends before.
            if (how.ownServer) {
                execl(program.c_str(), program.c_str(), "--data-dir", how.dataFolder.c_str(), "--frames", "1", nullptr);
            } else {
                execl(program.c_str(), program.c_str(), "--server-list", "http://127.0.0.1:9/list", "--data-dir",
                      how.dataFolder.c_str(), "--frames", "1", nullptr);
            }
            _exit(127);
        }
        close(errors[1]);
        m_errors = errors[0];
    }
    ~Started() {
        if (m_child > 0 && !m_ended) {
            kill(m_child, SIGKILL);
            waitpid(m_child, nullptr, 0);
        }
        if (m_errors >= 0) close(m_errors);
    }

    /// What it has said so far, without waiting for more.
    const std::string& errors() {
        pollfd ready{m_errors, POLLIN, 0};
        char buffer[4096];
        for (ssize_t count; poll(&ready, 1, 0) == 1 && (count = read(m_errors, buffer, sizeof buffer)) > 0;) {
            m_said.append(buffer, count);
        }
        return m_said;
    }

    /// Once it has ended; it is ended after a while if it never does.
    Ended waitForEnd() {
        Ended ended;
        using namespace std::chrono;
        for (const auto deadline = steady_clock::now() + seconds(60); waitpid(m_child, &ended.status, WNOHANG) == 0;) {
            if (steady_clock::now() > deadline) kill(m_child, SIGKILL);
            std::this_thread::sleep_for(milliseconds(20));
        }
        m_ended = true;
        char buffer[4096];
        for (ssize_t count; (count = read(m_errors, buffer, sizeof buffer)) > 0;) m_said.append(buffer, count);
        ended.errors = m_said;
        return ended;
    }

private:
    pid_t m_child = -1;
    int m_errors = -1;
    std::string m_said;
    bool m_ended = false;
};

/// What the terminal was told to do: the lines after the program's first, up to one of its own again, if any.
std::string adviceOf(const std::string& errors) {
    const auto first = errors.find("velmora: ");
    if (first == std::string::npos) return {};
    const auto begin = errors.find('\n', first);
    if (begin == std::string::npos) return {};
    auto end = errors.find("\nvelmora: ", begin);
    if (end == std::string::npos) end = errors.size();
    std::string advice = errors.substr(begin + 1, end - begin - 1);
    while (!advice.empty() && advice.back() == '\n') advice.pop_back();
    return advice;
}

/// Empty where the two pictures are alike; otherwise where they first differ.
std::string differenceOf(const engine::Image& shown, const engine::Image& expected) {
    if (shown.width() != expected.width() || shown.height() != expected.height()) {
        return "the box is " + std::to_string(shown.width()) + " x " + std::to_string(shown.height()) +
               " pixels, and the words make one of " + std::to_string(expected.width()) + " x " +
               std::to_string(expected.height());
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == expected.pixel(x, y)) continue;
            return "the pixel at (" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                   testing::PrintToString(shown.pixel(x, y)) + " where the words have " +
                   testing::PrintToString(expected.pixel(x, y));
        }
    }
    return {};
}

/// Starts the program on a display of its own and reads the box that comes, which shows the words that the terminal
/// was given; presses Return in it, and returns once the program has ended.
Ended startAndReadTheBox(Start how, const OwnDisplay& display) {
    how.display = display.name();
    Started started(how);
    const std::string window = display.waitForWindow(kBoxTitle);
    if (window.empty()) {
        ADD_FAILURE() << "no window titled \"" << kBoxTitle << "\" came";
        return started.waitForEnd();
    }
    // The terminal is told before the box is shown.
    const std::string advice = adviceOf(started.errors());
    EXPECT_NE(advice, "") << started.errors();
    const engine::Image words = desktop::ownBoxPicture(advice);
    EXPECT_FALSE(words.empty()) << "the words cannot be drawn here";
    // The window may be drawn a little after it came.
    std::string difference = "the box cannot be read";
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + seconds(30); !difference.empty() && steady_clock::now() < deadline;
         std::this_thread::sleep_for(milliseconds(50))) {
        const engine::Image shown = display.picture(window);
        difference = shown.empty() ? "the box cannot be read" : differenceOf(shown, words);
    }
    EXPECT_EQ(difference, "") << "the box does not show \"" << advice << "\"";
    display.answer(window);
    Ended ended = started.waitForEnd();
    EXPECT_THAT(ended.errors, Not(HasSubstr("no window could say so")));
    return ended;
}

class StartTest : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/velmora-start-XXXXXX";
        m_scratch = mkdtemp(name);
        data = m_scratch / "data";
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(m_scratch); }

    static void expectFailure(const Ended& ended) {
        EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == EXIT_FAILURE) << ended.status;
    }

    fs::path scratch() const { return m_scratch; }
    fs::path data;

private:
    fs::path m_scratch;
};

class FullDisk : public StartTest {
protected:
    void expectAdvice(const Ended& ended) const {
        expectFailure(ended);
        EXPECT_THAT(ended.errors, HasSubstr("cannot save its files in " + data.string()));
        EXPECT_THAT(ended.errors, HasSubstr("Free some space on that disk, or start Velmora with --data-dir"));
    }
};

TEST_F(FullDisk, WithoutADisplayTheStartSaysWhereAndWhatToDoOnTheTerminal) {
    const Ended ended = Started({.dataFolder = data, .fullDisk = true}).waitForEnd();
    expectAdvice(ended);
    EXPECT_THAT(ended.errors, HasSubstr("no window could say so: there is no display"));
}

// The game on its own server writes the server's files first, and a full disk is told as such there too, rather than
// as a fault of that server.
TEST_F(FullDisk, OnADisplayTheStartSaysSoInAWindowThatWaitsForOKWithTheServerInsideOrElsewhere) {
    const OwnDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "Xvfb did not start";
    for (const bool ownServer : {false, true}) {
        SCOPED_TRACE(ownServer ? "its own server" : "a server elsewhere");
        expectAdvice(startAndReadTheBox({.dataFolder = data, .fullDisk = true, .ownServer = ownServer}, display));
    }
}

/// A start that cannot go on for a reason other than room, and what the player must read of it.
struct Refusal {
    const char* name;
    /// Makes the reason, in the scratch folder beside the data folder.
    std::function<void(Start& how, const fs::path& scratch)> arrange;
    std::vector<std::string> told;
    bool withGl = true;

    friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }
};

class StartRefusal : public StartTest, public testing::WithParamInterface<Refusal> {};

TEST_P(StartRefusal, SaysWhyAndWhatToDoInAWindowThatWaitsForOK) {
    const OwnDisplay display(GetParam().withGl);
    if (display.name().empty()) GTEST_SKIP() << "Xvfb did not start";
    Start how{.dataFolder = data};
    GetParam().arrange(how, scratch());
    const Ended ended = startAndReadTheBox(how, display);
    expectFailure(ended);
    for (const std::string& words : GetParam().told) EXPECT_THAT(ended.errors, HasSubstr(words));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartRefusal,
    testing::Values(Refusal{"NoGamePackage",
                            [](Start& how, const fs::path& scratch) {
                                fs::create_directories(scratch / "empty");
                                how.environment.emplace_back("VELMORA_PACKAGE", scratch / "empty");
                            },
                            {"cannot find its game files in", "Install Velmora again, or build its package"}},
                    // The display offers GL, but the drivers that would draw with it are missing.
                    Refusal{"NoGlDriver",
                            [](Start& how, const fs::path& scratch) {
                                fs::create_directories(scratch / "no-drivers");
                                how.environment.emplace_back("LIBGL_DRIVERS_PATH", scratch / "no-drivers");
                            },
                            {"cannot open its window", "check that the graphics drivers are installed"}},
                    Refusal{"NoGlOnTheDisplay",
                            [](Start&, const fs::path&) {},
                            {"cannot open its window", "check that the graphics drivers are installed"},
                            false},
                    Refusal{"OwnServerCannotStart",
                            [](Start& how, const fs::path&) {
                                how.ownServer = true;
                                std::ofstream(how.dataFolder / "sandbox") << "a file where its folder should be";
                            },
                            {"cannot start the server that it plays on by itself",
                             "or with --server-list and the address"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
