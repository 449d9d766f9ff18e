/*
 * Links the pack into a private copy, sets an inotify watch on each layout folder there and
 * gathers the names of the JSON files opened through it. A watch's id maps to a folder prefix,
 * which `poll` joins with the file name in an event. `save` drains the queue once more before it
 * writes the set, so names come out sorted and without repeats.
 */
#include "tests/support/journey/LayoutWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr char kLayoutFolder[] = "content/ui";

}  // namespace

LayoutWatch::LayoutWatch(const fs::path& pack, const fs::path& copy)
    : m_events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_events < 0) throw std::runtime_error(std::string("inotify: ") + std::strerror(errno));
    // Hard links need `copy` to be on the same file system as `pack`; otherwise this throws.
    fs::copy(pack, copy, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const auto watch = [&](const fs::path& folder) {
        const int id = inotify_add_watch(m_events, folder.c_str(), IN_OPEN | IN_ONLYDIR);
        if (id < 0) throw std::runtime_error("cannot watch " + folder.string() + ": " + std::strerror(errno));
        m_folders[id] = folder.lexically_relative(copy).string() + "/";
    };
    watch(copy / kLayoutFolder);
    // An inotify watch covers one folder and not those below it, so every subfolder needs its own.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy / kLayoutFolder)) {
        if (entry.is_directory()) watch(entry.path());
    }
}

LayoutWatch::~LayoutWatch() {
    close(m_events);
}

void LayoutWatch::poll() {
    alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
    // The descriptor does not block: on an empty queue `read` returns -1, which ends the loop.
    for (ssize_t length; (length = read(m_events, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            // The name is padded with zeros, and absent from events about the watched folder itself.
            const char* const nameStart = buffer.data() + at + sizeof event;
            const std::string name(nameStart, strnlen(nameStart, event.len));
            at += static_cast<ssize_t>(sizeof event + event.len);
            // Noted before the filter below, since an overflow event carries no name and would be
            // skipped there.
            m_overflowed |= (event.mask & IN_Q_OVERFLOW) != 0;
            // Listing a folder raises open events too, as the constructor's own walk does.
            if ((event.mask & IN_ISDIR) || !name.ends_with(".json")) continue;
            if (const auto folder = m_folders.find(event.wd); folder != m_folders.end()) {
                m_opened.insert(folder->second + name);
            }
        }
    }
}

void LayoutWatch::save(const fs::path& file) {
    poll();
    // A lost event could hide a layout that was opened: better no record than a short one.
    if (m_overflowed) {
        ADD_FAILURE() << "The layout watch fell behind; " << file << " is not written.";
        return;
    }
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    for (const std::string& layout : m_opened) out << layout << '\n';
}
