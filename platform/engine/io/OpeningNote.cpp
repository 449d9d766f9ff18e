#include "engine/io/OpeningNote.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Notes {
    std::mutex mutex;
    /// What each opening under way would set aside; two may name one folder.
    std::multiset<std::string> open;
    /// The contents opened whole in this run.
    std::set<std::string> opened;
    std::function<void(const std::string&)> listener;
};

Notes& notes() {
    return immortal<Notes>();
}

/// The path relative to the writable root, or nothing when it does not lie below it.
std::string belowRoot(const std::string& path) {
    const std::string root = FileSystem::instance().writableRoot();
    if (root.empty() || path.empty()) return {};
    const fs::path relative = fs::path(path).lexically_normal().lexically_relative(fs::path(root).parent_path());
    const std::string name = relative.string();
    return name != "." && staysBelowRoot(name) ? name : std::string();
}

/// Names a file's content well enough to tell a new download under the same name from the one opened before.
std::string contentOf(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return {};
    const auto changed = fs::last_write_time(path, error);
    if (error) return {};
    return path + '\n' + std::to_string(size) + '\n' + std::to_string(changed.time_since_epoch().count());
}

/// A crash of the program, not of the machine, is what the note outlasts, so it is replaced whole but not synced:
/// a first opening should cost no more than a small write.
void writeNote(const std::multiset<std::string>& open) {
    const std::string path = FileSystem::instance().writableRoot() + OpeningNote::kFileName;
    if (open.empty()) {
        ::unlink(path.c_str());
        return;
    }
    std::string text;
    for (const std::string& name : open) text += name + '\n';
    const std::string temporary = path + ".saving";
    if (!(std::ofstream(temporary, std::ios::binary | std::ios::trunc) << text) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        log("OpeningNote: cannot write %s", path.c_str());
    }
}

}  // namespace

OpeningNote::OpeningNote(const std::string& path, const std::string& setAside) {
    const std::string content = belowRoot(path).empty() ? std::string() : contentOf(path);
    const std::string named = belowRoot(setAside.empty() ? path : setAside);
    if (content.empty() || named.empty()) return;
    std::function<void(const std::string&)> listener;
    {
        Notes& all = notes();
        const std::lock_guard lock(all.mutex);
        if (all.opened.contains(content)) return;
        m_setAside = named;
        m_content = content;
        all.open.insert(named);
        writeNote(all.open);
        listener = all.listener;
    }
    if (listener) listener(path);
}

OpeningNote::~OpeningNote() {
    if (m_setAside.empty()) return;
    Notes& all = notes();
    const std::lock_guard lock(all.mutex);
    all.open.erase(all.open.find(m_setAside));
    all.opened.insert(m_content);
    writeNote(all.open);
}

void OpeningNote::setAsideUnfinished() {
    FileSystem& files = FileSystem::instance();
    files.reserve(kFileName);
    const std::string root = files.writableRoot();
    const auto note = readFile(root + kFileName);
    if (!note) return;
    std::istringstream lines(*note);
    for (std::string name; std::getline(lines, name);) {
        if (!staysBelowRoot(name) || files.touchesReserved(name)) continue;
        log("OpeningNote: %s never finished opening, and is set aside to be fetched afresh", name.c_str());
        std::error_code ignored;
        fs::remove_all(root + name, ignored);
    }
    const std::lock_guard lock(notes().mutex);
    writeNote(notes().open);
}

void OpeningNote::setListener(std::function<void(const std::string& path)> listener) {
    const std::lock_guard lock(notes().mutex);
    notes().listener = std::move(listener);
}

}  // namespace engine
