#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

/// Hears which layouts the game opens, so that tools/unopened_layouts.py can name those that no journey shows.
///
/// The game reads the pack through a copy of hard links in the test's own folder, and only that copy is watched:
/// what other processes open from the pack at the same time is not heard.
class LayoutWatch {
public:
    /// Links every file of `pack` into `copy`, an empty folder, and watches the layout folders of the copy.
    LayoutWatch(const std::filesystem::path& pack, const std::filesystem::path& copy);
    ~LayoutWatch();
    LayoutWatch(const LayoutWatch&) = delete;
    LayoutWatch& operator=(const LayoutWatch&) = delete;

    /// Takes in what has been opened since the last call. Call it every frame: the kernel keeps only so many events.
    void poll();
    /// Writes the layouts opened so far, one a line, named as the game names them.
    void save(const std::filesystem::path& file);

private:
    int m_events = -1;
    /// The folder of each watch, relative to the copy.
    std::map<int, std::string> m_folders;
    std::set<std::string> m_opened;
    bool m_overflowed = false;
};
