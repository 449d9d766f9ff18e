// A start that finds no room for its files says so to a player who reads no terminal, and says what to do.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Ended {
    int status = -1;
    std::string errors;
};

/// Runs the game's own program, which may write no byte, as on a full disk.
Ended startWithAFullDisk(const fs::path& dataFolder) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "velmora";
    int errors[2];
    if (pipe(errors) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The list is never asked for: the start ends before.
        execl(program.c_str(), program.c_str(), "--server-list", "http://127.0.0.1:9/list", "--data-dir",
              dataFolder.c_str(), "--frames", "1", nullptr);
        _exit(127);
    }
    close(errors[1]);
    Ended ended;
    char buffer[4096];
    for (ssize_t count; (count = read(errors[0], buffer, sizeof buffer)) > 0;) ended.errors.append(buffer, count);
    close(errors[0]);
    waitpid(child, &ended.status, 0);
    return ended;
}

TEST(FullDisk, TheStartSaysInAMessageBoxWhereAndWhatToDo) {
    char name[] = "/tmp/velmora-start-XXXXXX";
    const fs::path scratch = mkdtemp(name);
    const fs::path data = scratch / "data";
    fs::create_directories(data);

    const Ended ended = startWithAFullDisk(data);
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == EXIT_FAILURE) << ended.status;
    EXPECT_THAT(ended.errors, HasSubstr("cannot save its files in " + data.string()));
    EXPECT_THAT(ended.errors, HasSubstr("Free some space on that disk, or start Velmora with --data-dir"));
    // Without a display the box cannot be shown, and that is said too.
    EXPECT_THAT(ended.errors, HasSubstr("no window could say so"));
    fs::remove_all(scratch);
}

}  // namespace
