#pragma once

#include "tavixsupport/resource/iDownloadLogic.h"

namespace nsTavixsuport {

/// Fetches missing resources one at a time, and runs the version update.
class iDownload : public engine::Object {
public:
    /// The eDownloadFeature bits of a resource.
    static unsigned GetDownloadFeature(const strResInfo& info);
    /// Whether the bytes can go to disk as they arrive.
    static bool CanSaveToFileMidway(unsigned feature);
    /// Whether a downloaded file may be stored, or a folder emptied, under this name: one below the writable root and
    /// spelt in plain parts. "." and ".." anywhere would name the root itself or reach above it, and a control
    /// character would let the name be read back as another (engine::isPlainName). Nor may it touch a file that the
    /// client keeps for itself there (engine::FileSystem::reserve).
    static bool IsStorableName(std::string_view name);
    /// The same, with a log line for a name that is refused.
    static bool IsStorableNameOrSay(std::string_view name);

    /// Queues the resource. The delegate, which may be null, is held until its one answer.
    virtual bool AddDownload(cLoadDelegate* delegate, const strResInfo& info) = 0;
    /// Drops a resource; nobody who waits for it is answered.
    virtual bool RemoveDownload(uint32_t key) = 0;
    /// Withdraws one delegate, and drops the resource if it was the last.
    virtual bool RemoveDownload(cLoadDelegate* delegate, uint32_t key) = 0;
    bool RemoveDownload(const strResInfo& info) { return RemoveDownload(info.key()); }

    // No downloader supports these; they do nothing.
    virtual bool RemoveDownload(cLoadDelegate*, const strResInfo&) { return false; }
    virtual bool ClearAllDownload() { return false; }
    virtual bool PauseDownload(const strResInfo&) { return false; }
    virtual bool PauseDownload(cLoadDelegate*, const strResInfo&) { return false; }
    virtual bool Pause() { return false; }

    /// Drops every download and the policy, answering nobody. A downloader that is let go may still hear of a
    /// transfer in flight, whose waiters and policy belong to what let it go.
    virtual void Release() = 0;

    /// The per-frame step: starts or resumes at most one transfer.
    virtual void Update(float dt) = 0;
    /// Starts the version update, unless one is running.
    virtual bool DealUpdateVersion() = 0;
    virtual bool IsUpdateing() const = 0;
    /// Whether the last update stopped because it would have stored more than an update may, or left too little free
    /// disk. It clears when the next update starts.
    virtual bool IsUpdateRefusedForSize() const { return false; }
    /// Whether the download server can be of no use now: its address is none that can be asked, or it keeps breaking
    /// off without a byte. It clears once a download gets through, or an address is set.
    virtual bool IsServerUnusable() const { return false; }

    /// How slow a transfer may be before it is cut, for those started from now on. A downloader without transfers of
    /// its own has none to bound.
    virtual void SetStallBound(engine::StallBound) {}

    virtual bool SetDownloadURL(const std::string& url, eResType type) = 0;
    /// Empty for an unknown type.
    virtual std::string GetDownloadURL(eResType type) const = 0;
    /// The policy is not owned.
    virtual void SetDownloadLogic(iDownloadLogic* logic) = 0;
    virtual iDownloadLogic* GetDownloadLogic() const = 0;

protected:
    /// Ends the download of a table row with the server's reply, if there was one.
    virtual void DealTableCallBack(const std::optional<std::string>& text, const strResInfo& info, int code) = 0;
    /// What a transfer's code means: all of the data, a part of it, or cut off and to be resumed.
    virtual bool IsDealOnceAllData(int /*code*/) const { return false; }
    virtual bool IsDealMutiAllData(int /*code*/) const { return false; }
    virtual bool IsHaveUnDoneData(int /*code*/) const { return false; }
};

enum class eDownloadWay { Http = 0 };

/// Null for an unknown way.
engine::Ref<iDownload> CreateDownload(eDownloadWay way);
/// Lets go of a downloader; false when there is none.
bool DestroyDownload(engine::Ref<iDownload>* download);

}  // namespace nsTavixsuport
