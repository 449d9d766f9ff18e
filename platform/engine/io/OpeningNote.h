#pragma once

#include <functional>
#include <string>

namespace engine {

/// Keeps a downloaded file that ends the program as it is opened from ending every start after it, whatever the fault
/// and against an honest server too. Before such a file is first opened it is noted on disk, and the note goes once the
/// opening is over; a start that still finds it sets the file aside, so that it is fetched afresh, and plays on.
///
///     const OpeningNote opening(path);
///     decode(read(path));
///
/// Only files below the writable root are noted, once a run for each content, going by size and time of change.
/// Safe on any thread.
class OpeningNote {
public:
    /// `setAside` is what goes at the next start if this opening never ends: by default the file itself; a page names
    /// its folder, so that it comes again whole. It must lie below the writable root too.
    explicit OpeningNote(const std::string& path, const std::string& setAside = {});
    OpeningNote(const OpeningNote&) = delete;
    OpeningNote& operator=(const OpeningNote&) = delete;
    /// The file has been opened: ended well or failed, but the program lives.
    ~OpeningNote();

    /// At start, once the writable root is set and every name that the client keeps for itself there is reserved,
    /// and before anything downloaded is opened: removes what every opening that never ended named, as long as it
    /// lies in plain parts below the root and touches nothing reserved. Reserves the note's own file against downloads.
    static void setAsideUnfinished();
    /// Removes a downloaded file that was refused as it opened, by the same rule, so that the next start fetches it
    /// afresh rather than refuse it for good. What lies elsewhere, in the package or in reserved names, stays.
    static void setAsideRefused(const std::string& path);

    /// For tests: hears of each path once it is noted and before it is opened, and may end the program there.
    static void setListener(std::function<void(const std::string& path)> listener);

    /// The note's file, relative to the writable root.
    static constexpr char kFileName[] = "opening.txt";

private:
    std::string m_setAside;  ///< relative to the writable root; empty when nothing was noted
    std::string m_content;   ///< the file, its size and its time of change
};

}  // namespace engine
