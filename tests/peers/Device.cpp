/*
 * Gives tests a private place on disk, small zip archives, a host that keeps what it is sent, and
 * repeatable filler bytes. Creating a DeviceFiles points the engine's FileSystem at a new
 * temporary folder, and destroying it deletes that folder with all that was written there.
 */
#include "tests/peers/Device.h"

#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <random>

#include "engine/io/FileSystem.h"

namespace test {

namespace fs = std::filesystem;

DeviceFiles::DeviceFiles() : m_folder(fs::temp_directory_path() / "velmora-XXXXXX") {
    // mkdtemp fills in the X's within m_folder itself, so the paths built from it are right only
    // after this call.
    if (!mkdtemp(m_folder.data())) throw std::runtime_error("no temporary folder");
    fs::create_directories(packaged(""));
    engine::FileSystem::instance().setPackagedRoot(packaged(""));
    engine::FileSystem::instance().setWritableRoot(writable(""));
}

DeviceFiles::~DeviceFiles() {
    fs::remove_all(m_folder);
}

void DeviceFiles::put(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string zipScratch(int process) {
    return fs::temp_directory_path() / ("velmora-" + std::to_string(process) + ".zip");
}

std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    // The process id keeps test processes that run side by side from writing the same archive.
    const std::string path = zipScratch(getpid());
    const zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    std::string bytes = engine::readFile(path).value();
    fs::remove(path);
    return bytes;
}

void RecordingHost::send(const std::string& command, const std::string& payload) {
    const std::lock_guard lock(m_mutex);
    m_sent.push_back(payload.empty() ? command : command + " " + payload);
}

std::vector<std::string> RecordingHost::take() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_sent, {});
}

std::string noise(size_t size) {
    // Default-seeded on each call, so noise(10) equals the first 10 bytes of noise(20).
    std::minstd_rand random;
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random() >> 8); });
    return bytes;
}

}  // namespace test
