/*
 * Path and file helpers on top of the engine's file system and POSIX calls. The path functions
 * work on text alone and treat a trailing "/" as the mark of a folder; GetDirectory keeps that
 * slash because CreateTreeDir creates only segments that end in one. Init and GetWriteFile use
 * this pair to make the folders they need below the writable root.
 */
#include "tavixsupport/file/cFileSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/text/StringUtils.h"
#include "engine/io/FileSystem.h"

namespace nsTavixsuport {

namespace fs = std::filesystem;

cFileSupport::cFileSupport() {
    // Reserves the log's name so that unPack refuses an archive entry that would replace it. This
    // happens at the first GetInstance call, not at program start.
    engine::FileSystem::instance().reserve(GetLogFileName());
}

cFileSupport* cFileSupport::GetInstance() {
    static cFileSupport instance;
    return &instance;
}

bool cFileSupport::Init(const std::vector<std::string>& names) {
    bool allMoved = true;
    for (const std::string& name : names) {
        // An empty or unknown name is skipped and does not count as a failure.
        if (name.empty() || !engine::FileSystem::instance().exists(name)) continue;
        const std::string found = GetFullPath(name);
        const std::string wanted = GetWritePath() + name;
        if (found == wanted) continue;
        // The &= lets the loop go on after a failed move, so one bad name does not hold up the
        // others. Within one name, the rename is tried only once the folder exists.
        allMoved &= CreateTreeDir(GetDirectory(wanted)) && std::rename(found.c_str(), wanted.c_str()) == 0;
    }
    return allMoved;
}

std::string cFileSupport::GetWritePath() const {
    return engine::FileSystem::instance().writableRoot();
}

int cFileSupport::GetError() const {
    // Valid only directly after the failed call, since later library calls may overwrite errno.
    return errno;
}

bool cFileSupport::HaveAccessMode(const std::string& path, eAccessMode mode) const {
    // Indexed by the numeric value of eAccessMode, so the order here must follow the enum. A value
    // outside the table is refused before it is used as an index.
    constexpr std::array kFlags{F_OK, R_OK, W_OK, R_OK | W_OK, X_OK};
    const auto index = static_cast<size_t>(mode);
    return index < kFlags.size() && ::access(path.c_str(), kFlags[index]) == 0;
}

std::string cFileSupport::GetPath(const std::string& path) const {
    constexpr std::string_view kUp = "/../";
    std::string folded = path;
    // Each pass removes one "/../" with the segment before it: in "a/b/../c.png" the match is at 3
    // and the segment starts at 2, so five characters go and "a/c.png" remains. Every pass
    // shortens the text, so the loop ends.
    for (size_t at = 0; folded.size() > kUp.size() && (at = folded.find(kUp)) != std::string::npos;) {
        // The root's parent is the root.
        const size_t segment = at == 0 ? 1 : folded.rfind('/', at - 1) + 1;
        folded.erase(segment, at + kUp.size() - segment);
    }
    return folded;
}

std::string cFileSupport::GetFullPath(const std::string& path) const {
    return engine::FileSystem::instance().fullPath(GetPath(path));
}

std::string cFileSupport::GetFileName(const std::string& path) const {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name; "dir/" gives an empty
    // one.
    return path.substr(path.rfind('/') + 1);
}

std::string cFileSupport::GetFileNameNotExt(const std::string& path) const {
    const std::string name = GetFileName(path);
    // Cuts at the last dot only: "a.tar.gz" gives "a.tar". Without a dot the name stays whole.
    return name.substr(0, name.rfind('.'));
}

std::string cFileSupport::GetFileExt(const std::string& path) const {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? "" : path.substr(dot);
}

std::string cFileSupport::GetDirectory(const std::string& path) const {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? "" : path.substr(0, slash + 1);
}

std::string cFileSupport::GetRelativeDirectory(const std::string& path) const {
    std::string directory = GetDirectory(path);
    for (const std::string& root : engine::FileSystem::instance().searchPaths()) {
        directory = nsCommon::StringReplaceAll(directory, root, "");
    }
    return directory;
}

bool cFileSupport::IsDirectory(const std::string& path) const {
    return path.empty() || path.back() == '/';
}

bool cFileSupport::CreateDir(const std::string& path) const {
    if (::mkdir(path.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0) return true;
    std::error_code ignored;
    // EEXIST is also reported when a plain file has the name, so the path must prove to be a
    // folder.
    return errno == EEXIST && fs::is_directory(path, ignored);
}

bool cFileSupport::CreateTreeDir(const std::string& path) const {
    if (HaveAccessMode(path, eAccessMode::Exists)) return true;
    // The search starts at 1 to pass over a leading root slash. "/d/a/b/" makes "/d/", "/d/a/" and
    // "/d/a/b/", whereas "/d/a/b" would stop after "/d/a/".
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (!CreateDir(path.substr(0, slash + 1))) return false;
    }
    return !path.empty();
}

bool cFileSupport::RemoveTreeDir(const std::string& path) const {
    // A folder that is already gone counts as removed.
    if (!HaveAccessMode(path, eAccessMode::Exists)) return true;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        const std::string name = entry->path().filename();
        // A link to a folder is removed, never followed.
        if (!fs::is_directory(entry->symlink_status(ignored))) {
            fs::remove(entry->path(), ignored);
        } else if (!name.starts_with('.') && !RemoveTreeDir(entry->path().string() + "/")) {
            break;
        }
    }
    // rmdir takes only an empty folder, so this one result also reports what the loop could not
    // remove or left in place, such as a subfolder whose name begins with a dot.
    return ::rmdir(path.c_str()) == 0;
}

bool cFileSupport::GetFileData(const std::string& path, std::string& data) const {
    auto bytes = engine::readFile(path);
    // On failure `data` keeps its old content. Moving the bytes out does not empty the optional,
    // so the result below still holds.
    if (bytes) data = std::move(*bytes);
    return bytes.has_value();
}

FileHandle cFileSupport::GetWriteFile(const std::string& name, const char* mode) const {
    const std::string path = GetWritePath() + name;
    // fopen makes no folders, so for "logs/a.txt" the folder "logs/" has to exist first.
    if (name.empty() || !mode || !CreateTreeDir(GetDirectory(path))) return nullptr;
    return FileHandle(std::fopen(path.c_str(), mode));
}

}  // namespace nsTavixsuport
