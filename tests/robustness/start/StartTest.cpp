// A start that finds no room for its files says so to a player who reads no terminal, and says what to do.

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr char kBoxTitle[] = "Velmora cannot start";

struct Ended {
    int status = -1;
    std::string errors;
};

/// An X display of the test's own. Like many, its server has none of the old bitmap fonts.
class OwnDisplay {
public:
    OwnDisplay() {
        int ready[2];
        if (pipe(ready) != 0) return;
        m_server = fork();
        if (m_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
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

    /// Waits for the window of that title and presses Return in it; false when none came. The window may be gone
    /// before the key is let go, which the press does not care about.
    bool answer(const std::string& title) const {
        const std::string search = "DISPLAY=" + name() + " timeout 10 xdotool search --sync --name '^" + title + "$'";
        if (std::system((search + " >/dev/null 2>&1").c_str()) != 0) return false;
        std::system((search + " key --window %1 Return >/dev/null 2>&1").c_str());
        return true;
    }

private:
    pid_t m_server = -1;
    std::string m_number;
};

/// Runs the game's own program, which may write no byte, as on a full disk. Without a display, it runs offscreen.
pid_t startWithAFullDisk(const fs::path& dataFolder, const std::string& display, int& errorsOut) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "velmora";
    int errors[2];
    if (pipe(errors) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        setenv("SDL_VIDEODRIVER", display.empty() ? "offscreen" : "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (display.empty()) unsetenv("DISPLAY");
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        // The list is never asked for: the start ends before.
        execl(program.c_str(), program.c_str(), "--server-list", "http://127.0.0.1:9/list", "--data-dir",
              dataFolder.c_str(), "--frames", "1", nullptr);
        _exit(127);
    }
    close(errors[1]);
    errorsOut = errors[0];
    return child;
}

/// What the program said, once it ended; it is ended after a while if it never does.
Ended waitForEnd(pid_t child, int errors) {
    Ended ended;
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + seconds(20); waitpid(child, &ended.status, WNOHANG) == 0;) {
        if (steady_clock::now() > deadline) kill(child, SIGKILL);
        std::this_thread::sleep_for(milliseconds(20));
    }
    char buffer[4096];
    for (ssize_t count; (count = read(errors, buffer, sizeof buffer)) > 0;) ended.errors.append(buffer, count);
    close(errors);
    return ended;
}

class FullDisk : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/velmora-start-XXXXXX";
        m_scratch = mkdtemp(name);
        data = m_scratch / "data";
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(m_scratch); }

    void expectAdvice(const Ended& ended) const {
        EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == EXIT_FAILURE) << ended.status;
        EXPECT_THAT(ended.errors, HasSubstr("cannot save its files in " + data.string()));
        EXPECT_THAT(ended.errors, HasSubstr("Free some space on that disk, or start Velmora with --data-dir"));
    }

    fs::path data;

private:
    fs::path m_scratch;
};

TEST_F(FullDisk, WithoutADisplayTheStartSaysWhereAndWhatToDoOnTheTerminal) {
    int errors = -1;
    const Ended ended = waitForEnd(startWithAFullDisk(data, "", errors), errors);
    expectAdvice(ended);
    EXPECT_THAT(ended.errors, HasSubstr("no window could say so: there is no display"));
}

TEST_F(FullDisk, OnADisplayTheStartSaysSoInAWindowThatWaitsForOK) {
    const OwnDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "Xvfb did not start";
    int errors = -1;
    const pid_t child = startWithAFullDisk(data, display.name(), errors);
    const bool answered = display.answer(kBoxTitle);
    const Ended ended = waitForEnd(child, errors);
    EXPECT_TRUE(answered) << "no window titled \"" << kBoxTitle << "\" came\n" << ended.errors;
    expectAdvice(ended);
    EXPECT_THAT(ended.errors, Not(HasSubstr("no window could say so")));
}

}  // namespace
