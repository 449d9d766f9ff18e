#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds files by name: under the packaged root first, then under the writable root, then under any added folder.
/// Nothing is cached, so a file is found as soon as it has been downloaded. Safe on any thread.
class FileSystem {
public:
    static FileSystem& instance();

    /// The host sets both roots before start-up. Roots are kept absolute, with a trailing "/".
    void setPackagedRoot(const std::string& folder);
    /// Creates the folder if need be.
    void setWritableRoot(const std::string& folder);
    /// Searched last; a folder that is searched already is not added again.
    void addSearchPath(const std::string& folder);

    std::string writableRoot() const;
    std::vector<std::string> searchPaths() const;

    /// The path of the first match. An absolute name, and one that is not found, come back as they are.
    std::string fullPath(const std::string& name) const;
    /// True for files and folders.
    bool exists(const std::string& name) const;
    /// The whole file, or nothing when it is missing or unreadable.
    std::optional<std::string> read(const std::string& name) const;

    /// Keeps a file or folder under the writable root, which its owner writes, out of reach of names that come from
    /// outside: see touchesReserved. Names are compared part by part, so "a/b", "a//b/" and "./a/b" are one.
    void reserve(const std::string& name);
    /// Whether storing a file under this name, or removing it as a folder, could change a reserved file: the name is
    /// reserved, lies within a reserved folder, holds a reserved name, or is a reserved name with more after a "."
    /// (its temporary and damaged copies).
    bool touchesReserved(std::string_view name) const;
    /// Only whether the name is reserved or lies within a reserved folder.
    bool liesInReserved(std::string_view name) const;
    /// Whether a file from outside may be stored, or removed, under this name below the writable root: a plain name
    /// (isPlainName) that touches nothing reserved.
    bool isStorable(std::string_view name) const;

private:
    std::optional<std::string> find(const std::string& name) const;

    mutable std::mutex m_mutex;
    std::string m_packagedRoot;
    std::string m_writableRoot;
    std::vector<std::string> m_addedPaths;
    std::vector<std::vector<std::string>> m_reserved;  ///< by their parts
};

/// The whole file at exactly this path, without searching.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the file at `path` in one step, so that a kill or a full disk leaves either the old or the new content.
/// The folder must exist.
bool saveFile(const std::string& path, std::string_view bytes);

/// A write past the largest file that the player's shell allows (`ulimit -f`) would end the program by a signal,
/// without a word. From this call on it fails as on a full disk instead, and is told as one. A program calls it before
/// it writes anything.
void failWritesPastTheSizeLimit();

/// Whether a name from outside (a server, an archive) can be joined to a root without leaving it: it is not empty,
/// not absolute, and has no ".." segment and no zero byte.
bool staysBelowRoot(std::string_view name);

/// Whether the name stays below a root and has no "." or ".." part, which would name the root itself or reach above it.
bool hasPlainParts(std::string_view name);
/// Whether the name holds a byte below 0x20, or 0x7F.
bool holdsControlCharacter(std::string_view name);
/// The same, with a log line, for a name from outside that a file is about to be written or read under: `what`
/// says whose.
bool refusesControlCharacters(std::string_view name, std::string_view what);

/// Whether a name from outside names one file below a root, and only one, wherever it is written down: it stays below
/// the root, has no "." or ".." part, and holds no control character, since a line break or a carriage return would
/// read back as two names, or pass for another in a log.
bool isPlainName(std::string_view name);

/// The name as a log line may show it: a control character, or a backslash, stands as \xNN.
std::string printableName(std::string_view name);

}  // namespace engine
