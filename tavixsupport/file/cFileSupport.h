#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace nsTavixsuport {

enum class eAccessMode : unsigned { Exists, Readable, Writable, ReadableAndWritable, Executable };

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// Paths, folders and files, above all those under the writable root. It has no state, so any thread may use it.
class cFileSupport {
public:
    static cFileSupport* GetInstance();
    /// Keeps the log out of the downloads' reach.
    cFileSupport();

    /// Moves each named file that the lookup finds elsewhere to its place under the writable root.
    bool Init(const std::vector<std::string>& names = {});

    /// The writable root, ending in "/".
    std::string GetWritePath() const;
    std::string GetLogFileName() const { return "log/error.txt"; }
    int GetError() const;
    bool HaveAccessMode(const std::string& path, eAccessMode mode) const;

    /// The path with every "segment/../" folded away.
    std::string GetPath(const std::string& path) const;
    std::string GetFullPath(const std::string& path) const;
    std::string GetFileName(const std::string& path) const;
    std::string GetFileNameNotExt(const std::string& path) const;
    /// From the last "." of the whole path, dot included.
    std::string GetFileExt(const std::string& path) const;
    /// Up to and including the last "/".
    std::string GetDirectory(const std::string& path) const;
    /// GetDirectory without the search path that leads to it.
    std::string GetRelativeDirectory(const std::string& path) const;
    /// Judges by the text alone: it ends in "/" or is empty.
    bool IsDirectory(const std::string& path) const;

    bool CreateDir(const std::string& path) const;
    /// Creates every prefix that ends in "/".
    bool CreateTreeDir(const std::string& path) const;
    /// `path` ends in "/". Hidden folders are left, and so make it fail.
    bool RemoveTreeDir(const std::string& path) const;
    /// Reads the file at exactly this path.
    bool GetFileData(const std::string& path, std::string& data) const;
    /// Opens a file under the writable root, creating its folders.
    FileHandle GetWriteFile(const std::string& name, const char* mode) const;
};

}  // namespace nsTavixsuport
