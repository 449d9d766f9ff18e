// Everything that is saved must outlast a kill and a full disk: the next start finds the old state or the new one.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "tests/kills/Subjects.h"

namespace {

using namespace test;
using Clock = std::chrono::steady_clock;
using testing::AnyOf;

constexpr int kKills = 40;
constexpr int kFullDisks = 12;

/// What a child process tells the test, through memory that they share.
struct Report {
    std::atomic<bool> saving;
    std::atomic<int> lastSaved;
    std::atomic<Clock::duration> saveTime;
};

/// Each save runs in a child, as a new start of the program would. The test's own process only reads.
class Interruption : public testing::TestWithParam<SubjectKind> {
protected:
    void SetUp() override {
        ASSERT_NE(report, MAP_FAILED);
        engine::setLogSink([](std::string_view) {});
    }
    ~Interruption() override { munmap(report, sizeof(Report)); }

    /// Starts a child that saves the generations from `first` to `last`, with no file larger than `room`.
    pid_t startSaving(int first, int last, rlim_t room = RLIM_INFINITY) {
        report->saving = false;
        report->lastSaved = first - 1;
        const pid_t child = fork();
        if (child != 0) return child;

        engine::failWritesPastTheSizeLimit();  // as the game does when it starts
        for (int generation = first; generation <= last; ++generation) {
            subject->prepare(generation);
            const rlimit limit{room, room};
            if (room != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &limit);
            report->saving = true;
            const auto start = Clock::now();
            if (!subject->save(generation)) break;
            report->saveTime = Clock::now() - start;
            report->lastSaved = generation;
        }
        std::fflush(stdout);
        _exit(HasFailure());
    }

    /// Whether the child that saved this generation reported success.
    bool saveOnce(int generation, rlim_t room = RLIM_INFINITY) {
        int status = -1;
        waitpid(startSaving(generation, generation, room), &status, 0);
        EXPECT_EQ(status, 0);
        return report->lastSaved == generation;
    }

    /// Waits until the child is saving; false when it has ended instead.
    bool isSaving(pid_t child) const {
        while (!report->saving) {
            if (waitpid(child, nullptr, WNOHANG) != 0) return false;
            std::this_thread::yield();
        }
        return true;
    }

    double randomFraction() { return std::uniform_real_distribution()(random); }

    const std::unique_ptr<Subject> subject = GetParam().make();
    Report* const report =
        static_cast<Report*>(mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::mt19937 random{1};
};

TEST_P(Interruption, AKillLeavesTheOldStateOrTheNew) {
    ASSERT_TRUE(saveOnce(1));
    int stored = 1;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        const auto delay = report->saveTime.load() * 1.5 * randomFraction();
        const pid_t child = startSaving(stored + 1, std::numeric_limits<int>::max() - 1);
        ASSERT_GT(child, 0);
        ASSERT_TRUE(isSaving(child));
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::filesystem::remove(zipScratch(child));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed after kill " << kill;

        stored = subject->stored();
        EXPECT_THAT(stored, AnyOf(report->lastSaved.load(), report->lastSaved + 1));
    }
    EXPECT_TRUE(saveOnce(stored + 1));
    EXPECT_EQ(subject->stored(), stored + 1);
}

TEST_P(Interruption, AFullDiskIsReportedAndKeepsTheOldState) {
    ASSERT_TRUE(saveOnce(1));
    int failures = 0;
    for (int generation = 2; generation < 2 + kFullDisks && !HasFailure(); ++generation) {
        const auto room = static_cast<rlim_t>(generation == 2 ? 0 : kContentSize * 1.2 * randomFraction());
        const bool saved = saveOnce(generation, room);
        EXPECT_EQ(subject->stored(), saved ? generation : generation - 1) << room << " bytes of room";
        if (saved) continue;
        ++failures;
        EXPECT_TRUE(saveOnce(generation)) << "there is room again";
        EXPECT_EQ(subject->stored(), generation);
    }
    EXPECT_GT(failures, 1);
}

INSTANTIATE_TEST_SUITE_P(Saves, Interruption, testing::ValuesIn(subjectKinds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
