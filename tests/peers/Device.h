#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/Host.h"

namespace test {

/// Empty packaged and writable roots in a temporary folder, for as long as this lives.
class DeviceFiles {
public:
    DeviceFiles();
    ~DeviceFiles();

    /// The folder that holds both roots.
    std::string outside(const std::string& name) const { return m_folder + "/" + name; }
    std::string packaged(const std::string& name) const { return outside("package/" + name); }
    std::string writable(const std::string& name) const { return outside("data/" + name); }

    /// Writes a file, with its folders.
    static void put(const std::string& path, const std::string& bytes);

private:
    std::string m_folder;
};

/// A host that only writes down what it is sent, as "command payload".
class RecordingHost : public host::Host {
public:
    RecordingHost() { host::install(this); }
    ~RecordingHost() override { host::install(nullptr); }

    void send(const std::string& command, const std::string& payload) override;
    std::string platformTag() override { return tag; }
    void log(const std::string&, const std::string&) override {}

    /// What was sent since the last call.
    std::vector<std::string> take();

    std::string tag = "tmk";

private:
    std::mutex m_mutex;
    std::vector<std::string> m_sent;
};

/// The bytes of a zip archive of (name, content) entries.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries);
/// The file in which `zipOf` builds its archive in that process. One that is killed meanwhile leaves it behind.
std::string zipScratch(int process);

/// Bytes that do not compress and do not repeat, the same each time.
std::string noise(size_t size);

}  // namespace test
