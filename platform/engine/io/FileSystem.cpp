/*
 * Finds, reads and saves files, and judges which names may be used for them. A relative name is
 * tried under the packaged root, then the writable root, then the added paths; exists, fullPath
 * and read all build on that search. Reserved names are kept as lists of path parts, so that whole
 * parts are compared and not mere text. The mutex guards the roots, the added paths and the
 * reserved names, and no method calls another that locks it while holding it.
 */
#include "engine/io/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The result ends in a slash, so that root + name is a valid path: "data" with the working
// directory "/app" gives "/app/data/". An empty folder stays empty, which means not set.
std::string asRoot(const std::string& folder) {
    if (folder.empty()) return folder;
    std::error_code error;
    const std::string path = fs::absolute(folder, error).string();
    return path.ends_with('/') ? path : path + '/';
}

// True for a folder as well, so exists may accept a name for which read returns nothing.
bool isThere(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

/// The parts of a name between its slashes; empty parts and "." stand for nothing.
std::vector<std::string> partsOf(std::string_view name) {
    std::vector<std::string> parts;
    for (const fs::path& part : fs::path(name)) {
        if (!part.empty() && part != "." && part != "/") parts.push_back(part.string());
    }
    return parts;
}

bool startsWith(const std::vector<std::string>& parts, const std::vector<std::string>& prefix) {
    return prefix.size() <= parts.size() && std::equal(prefix.begin(), prefix.end(), parts.begin());
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    // Written as one item, so 1 means that all of it was taken. An empty save skips the call,
    // which would return 0.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
    // The order matters: fsync only covers what fflush has already passed from the stdio buffer to
    // the system.
    return std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
}

}  // namespace

FileSystem& FileSystem::instance() {
    return immortal<FileSystem>();
}

void FileSystem::setPackagedRoot(const std::string& folder) {
    const std::lock_guard lock(m_mutex);
    m_packagedRoot = asRoot(folder);
}

void FileSystem::setWritableRoot(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const std::lock_guard lock(m_mutex);
    m_writableRoot = asRoot(folder);
}

void FileSystem::addSearchPath(const std::string& folder) {
    const std::string root = asRoot(folder);
    const auto known = searchPaths();
    if (root.empty() || std::find(known.begin(), known.end(), root) != known.end()) return;
    const std::lock_guard lock(m_mutex);
    m_addedPaths.push_back(root);
}

std::string FileSystem::writableRoot() const {
    const std::lock_guard lock(m_mutex);
    return m_writableRoot;
}

std::vector<std::string> FileSystem::searchPaths() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> paths{m_packagedRoot, m_writableRoot};
    // An unset root would make root + name a path relative to the working directory.
    std::erase(paths, "");
    paths.insert(paths.end(), m_addedPaths.begin(), m_addedPaths.end());
    return paths;
}

std::optional<std::string> FileSystem::find(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    if (name.starts_with('/')) return isThere(name) ? std::optional(name) : std::nullopt;
    for (const std::string& root : searchPaths())
        if (isThere(root + name)) return root + name;
    return std::nullopt;
}

std::string FileSystem::fullPath(const std::string& name) const {
    return find(name).value_or(name);
}

bool FileSystem::exists(const std::string& name) const {
    return find(name).has_value();
}

std::optional<std::string> FileSystem::read(const std::string& name) const {
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

void FileSystem::reserve(const std::string& name) {
    auto parts = partsOf(name);
    const std::lock_guard lock(m_mutex);
    // An empty list must stay out: it would be a prefix of every name, and touchesReserved relies
    // on a last part.
    if (parts.empty() || std::find(m_reserved.begin(), m_reserved.end(), parts) != m_reserved.end()) return;
    m_reserved.push_back(std::move(parts));
}

bool FileSystem::liesInReserved(std::string_view name) const {
    const auto parts = partsOf(name);
    const std::lock_guard lock(m_mutex);
    return std::any_of(m_reserved.begin(), m_reserved.end(),
                       [&](const std::vector<std::string>& reserved) { return startsWith(parts, reserved); });
}

bool FileSystem::touchesReserved(std::string_view name) const {
    const auto parts = partsOf(name);
    const std::lock_guard lock(m_mutex);
    return std::any_of(m_reserved.begin(), m_reserved.end(), [&](const std::vector<std::string>& reserved) {
        // Both directions count: with "save/slot" reserved, "save/slot/x" lies inside it and
        // "save" is a folder above it.
        if (startsWith(parts, reserved) || startsWith(reserved, parts)) return true;
        // The reserved name with a dot and more after it counts too, such as "save/slot.saving",
        // the temporary file through which saveFile writes "save/slot". "save/slots" does not.
        const size_t last = reserved.size() - 1;
        return parts.size() > last && std::equal(reserved.begin(), reserved.begin() + last, parts.begin()) &&
               parts[last].starts_with(reserved[last] + ".");
    });
}

bool FileSystem::isStorable(std::string_view name) const {
    return isPlainName(name) && !touchesReserved(name);
}

std::optional<std::string> readFile(const std::string& path) {
    struct stat status {};
    // fopen may succeed on a folder and may block on a named pipe, so anything but a regular file
    // is turned away first.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    // The file may have shrunk since stat, so the string is cut to the bytes that really came.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool saveFile(const std::string& path, std::string_view bytes) {
    // The rename swaps the file in one step, so a reader finds either the old contents or the new,
    // and a failed write leaves the old file alone. The temporary lies in the same folder because
    // rename cannot cross file systems.
    const std::string temporary = path + ".saving";
    if (writeAndSync(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

void failWritesPastTheSizeLimit() {
    // Ignored, the signal leaves the write to fail with EFBIG, which every save takes as it takes ENOSPC.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool staysBelowRoot(std::string_view name) {
    // A null byte would end the path early in the C calls, which would then open another file than
    // the one checked.
    if (name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos) return false;
    const fs::path path(name);
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it would stay
    // below the root.
    return std::find(path.begin(), path.end(), "..") == path.end();
}

bool holdsControlCharacter(std::string_view name) {
    // Without the cast, bytes of UTF-8 text from 0x80 up would be negative where char is signed,
    // and count as control characters.
    return std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool refusesControlCharacters(std::string_view name, std::string_view what) {
    if (!holdsControlCharacter(name)) return false;
    // Named back in a log or a note, it would read as another name, or as two.
    log("Files: %.*s \"%s\" has a control character in its name, and is refused", int(what.size()), what.data(),
        printableName(name).c_str());
    return true;
}

bool hasPlainParts(std::string_view name) {
    if (!staysBelowRoot(name)) return false;
    const fs::path path(name);
    // With ".." already refused above, what this adds is ".": "a/./b" stays below the root but is
    // not plain.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == "." || part == ".."; });
}

bool isPlainName(std::string_view name) {
    return hasPlainParts(name) && !holdsControlCharacter(name);
}

std::string printableName(std::string_view name) {
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so that a newline, shown as \x0A, differs from a name
        // that spells out those four characters, shown as \x5Cx0A. Bytes from 0x80 up pass
        // unchanged, which keeps UTF-8 readable.
        if (byte >= 0x20 && byte != 0x7F && c != '\\') {
            shown += c;
            continue;
        }
        constexpr char kDigits[] = "0123456789ABCDEF";
        shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
    return shown;
}

}  // namespace engine
