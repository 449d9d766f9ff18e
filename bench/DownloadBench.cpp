// The largest file that a download may bring, over loopback to a file: through the download queue, and with nothing
// but libcurl.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Scheduler.h"
#include "tavixsupport/file/cFileSupport.h"
#include "tavixsupport/http/KxHttpClientEx.h"
#include "tests/peers/Device.h"
#include "tests/peers/Loopback.h"
#include "tests/peers/PlainDownloadLogic.h"
#include "velmora/Settings.h"

namespace {

using namespace nsTavixsuport;

constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kFileSize = velmora::settings::kMostDownloadBytes;
constexpr char kName[] = "large.bin";
/// What the client asks libcurl for, too.
constexpr long kReceiveBuffer = 512 * 1024;

/// The server, and the folder to download into.
struct Setting {
    Setting() {
        server.Get(std::string("/") + kName, [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(kFileSize, "x/y", [this](size_t, size_t left, httplib::DataSink& sink) {
                return sink.write(block.data(), std::min(left, block.size()));
            });
        });
        server.start();
    }

    void checkAndRemoveFile(benchmark::State& state) const {
        state.PauseTiming();
        std::error_code error;
        const bool whole = std::filesystem::file_size(path, error) == kFileSize;
        std::filesystem::remove(path);
        state.ResumeTiming();
        if (!whole) state.SkipWithError("the file is not whole");
    }

    const std::string block = test::noise(kMegabyte);
    test::DeviceFiles device;
    const std::string path = device.writable(kName);
    test::LoopbackServer server;
};

struct Waiter : engine::Object, cLoadDelegate {
    bool OnSuccess(cLoadDelegate*, const strResInfo&) override { return answered = true; }
    bool OnError(cLoadDelegate*, const strResInfo&, unsigned) override { return answered = true; }

    bool answered = false;
};

double residentMegabytes() {
    size_t totalPages = 0;
    size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * getpagesize()) / kMegabyte;
}

/// The purge that ends an earlier benchmark's stage stops every timer, the download queue's among them.
void restartQueue() {
    KxHttpClientEx::destroyInstance();
    cResourceManager* manager = g_GetResouceManager();
    engine::Scheduler::instance().schedule({manager, &cResourceManager::update});
}

void throughTheQueue(benchmark::State& state) {
    restartQueue();
    const Setting setting;
    const test::PlainDownloadLogic logic(setting.server.url("/"));
    Waiter waiter;
    const double before = residentMegabytes();
    double peak = before;
    for (auto _ : state) {
        waiter.answered = false;
        g_GetResouceManager()->LoadRescouce(&waiter, kName);
        const bool ended = test::tickUntil([&] {
            peak = std::max(peak, residentMegabytes());
            return waiter.answered;
        });
        if (!ended) return state.SkipWithError("the download did not end");
        setting.checkAndRemoveFile(state);
    }
    state.counters["grownMB"] = peak - before;
}

void withPlainCurl(benchmark::State& state) {
    const Setting setting;
    for (auto _ : state) {
        {
            const FileHandle file(std::fopen(setting.path.c_str(), "wb"));
            if (!file) return state.SkipWithError("cannot write the file");
            // What a careful program gives a large file: a buffer big enough that few chunks cost a system call.
            std::setvbuf(file.get(), nullptr, _IOFBF, kMegabyte);
            const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
            curl_easy_setopt(curl.get(), CURLOPT_URL, setting.server.url(std::string("/") + kName).c_str());
            curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
            curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
            curl_easy_setopt(curl.get(), CURLOPT_BUFFERSIZE, kReceiveBuffer);
            curl_easy_perform(curl.get());
        }
        setting.checkAndRemoveFile(state);
    }
}

// The client transfers on a worker thread, so the CPU time is the whole process's, the server's in it for both.
BENCHMARK(throughTheQueue)
    ->Name("Download/Client")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(withPlainCurl)
    ->Name("Download/Curl")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
