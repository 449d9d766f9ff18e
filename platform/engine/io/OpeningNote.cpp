#include "engine/io/OpeningNote.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <string_view>
#include <vector>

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

/// The note's first line. Each name follows as its length in bytes, a space, the name and a line break, so that no
/// byte of a name can end it early; a note of lines, as earlier versions wrote it, would split a name at a line break.
constexpr std::string_view kHeader = "opening note 2\n";

/// A crash of the program, not of the machine, is what the note outlasts, so it is replaced whole but not synced:
/// a first opening should cost no more than a small write.
void writeNote(const std::multiset<std::string>& open) {
    const std::string path = FileSystem::instance().writableRoot() + OpeningNote::kFileName;
    if (open.empty()) {
        ::unlink(path.c_str());
        return;
    }
    std::string text(kHeader);
    for (const std::string& name : open) text += std::to_string(name.size()) + ' ' + name + '\n';
    const std::string temporary = path + ".saving";
    if (!(std::ofstream(temporary, std::ios::binary | std::ios::trunc) << text) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        log("OpeningNote: cannot write %s", path.c_str());
    }
}

/// The names in a note, up to the first record that is not whole. A note without the header is of an earlier
/// version, and gives none.
std::vector<std::string> namesIn(std::string_view note) {
    std::vector<std::string> names;
    if (!note.starts_with(kHeader)) {
        log("OpeningNote: the note is of an earlier form, whose names cannot be told apart, and is left unread");
        return names;
    }
    note.remove_prefix(kHeader.size());
    while (!note.empty()) {
        size_t length = 0;
        const char* const last = note.data() + note.size();
        const auto [end, error] = std::from_chars(note.data(), last, length);
        const size_t start = end - note.data() + 1;
        if (error != std::errc() || end == last || *end != ' ' || length >= note.size() - start ||
            note[start + length] != '\n') {
            log("OpeningNote: the note is damaged after %zu names, and the rest is left unread", names.size());
            break;
        }
        names.emplace_back(note.substr(start, length));
        note.remove_prefix(start + length + 1);
    }
    return names;
}

/// Removes a file or folder below the writable root, when it is one that a download may have stored: never what
/// the client keeps for itself there. A control character is no reason to keep it, since a record holds its name
/// whole, and a file that an earlier version stored under such a name would otherwise end every start.
void setAsideDownload(const std::string& name, const char* why) {
    FileSystem& files = FileSystem::instance();
    if (!hasPlainParts(name) || files.touchesReserved(name)) {
        log("OpeningNote: \"%s\" %s, but is not a download's name, and stays", printableName(name).c_str(), why);
        return;
    }
    log("OpeningNote: \"%s\" %s, and is set aside to be fetched afresh", printableName(name).c_str(), why);
    std::error_code ignored;
    fs::remove_all(files.writableRoot() + name, ignored);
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
    const auto note = readFile(files.writableRoot() + kFileName);
    if (!note) return;
    for (const std::string& name : namesIn(*note)) setAsideDownload(name, "never finished opening");
    const std::lock_guard lock(notes().mutex);
    writeNote(notes().open);
}

void OpeningNote::setAsideRefused(const std::string& path) {
    const std::string name = belowRoot(path);
    if (!name.empty()) setAsideDownload(name, "was refused as it opened");
}

void OpeningNote::setListener(std::function<void(const std::string& path)> listener) {
    const std::lock_guard lock(notes().mutex);
    notes().listener = std::move(listener);
}

}  // namespace engine
