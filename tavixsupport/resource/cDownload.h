#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>

#include "tavixsupport/resource/iDownload.h"

namespace nsTavixsuport {

/// One name of the version list, while an update runs.
struct strUpdateData {
    std::string name;
    uint32_t currentVersion = 0;
    uint32_t newVersion = 0;
    int filesPending = 0;
    bool advanceAnyway = false;
};

/// The download queue and the version update, apart from how the bytes travel.
class cDownload : public iDownload {
public:
    /// Transfers that one download may take before it is given up: a server that keeps breaking off, or trickles,
    /// would otherwise be asked for the same file for hours.
    static constexpr int kMostTries = 5;

    /// The list of what is on the device, and the list last fetched from the server.
    static std::string GetVersionNowFile() { return "config/version/version_now.ver"; }
    static std::string GetVersionNewFile() { return "config/version/version_new.ver"; }

    cDownload();

    using iDownload::RemoveDownload;
    bool AddDownload(cLoadDelegate* delegate, const strResInfo& info) override;
    bool RemoveDownload(uint32_t key) override;
    bool RemoveDownload(cLoadDelegate* delegate, uint32_t key) override;
    void Release() override;
    void Update(float dt) override;

    bool DealUpdateVersion() override;
    bool IsUpdateing() const override { return m_updating; }
    bool IsServerUnusable() const override { return m_serverUnusable; }
    bool IsUpdateRefusedForSize() const override { return m_refusedForSize; }

    bool SetDownloadURL(const std::string& url, eResType type) override;
    std::string GetDownloadURL(eResType type) const override;
    void SetDownloadLogic(iDownloadLogic* logic) override { m_logic = logic; }
    iDownloadLogic* GetDownloadLogic() const override { return m_logic; }

protected:
    /// Starts a transfer, which ends in DealSuccess, DealError or SetWaitDownload. False when none could be started.
    virtual bool DealDownload(strDownloadInfo& info, int64_t offset, bool lengthOnly);

    void DealSuccess(const strResInfo& info);
    void DealError(const strResInfo& info, int code);
    /// Puts a download whose transfer was cut behind everything that waits, to go on from `offset` after a pause that
    /// grows with each of its tries. False, and nothing kept, once it has had kMostTries: the caller then ends it as
    /// failed.
    [[nodiscard]] bool SetWaitDownload(uint32_t key, int64_t offset);
    /// For a download that could not even be asked for.
    void SetServerUnusable() { m_serverUnusable = true; }
    /// Null when the resource is not, or no longer, queued.
    strDownloadInfo* findDownload(uint32_t key);
    /// What the transfers of the running update have written so far, kept or not.
    int64_t UpdateBytesWritten() const { return m_updateBytes; }
    void AddUpdateBytes(int64_t bytes) { m_updateBytes += bytes; }
    /// Whether the running update waits for this file.
    bool IsUpdateFile(uint32_t key) const { return m_pendingFiles.contains(key); }
    /// Drops the files that the running update still waits for, answering each as failed, so that the update ends
    /// without them once the download in flight has ended.
    void RefuseUpdateForSize(uint32_t inFlightKey);
    /// Whether `Release` has been called: what a transfer then brings is no one's.
    bool IsReleased() const { return m_released; }
    /// The download in flight, if its transfer has not been answered.
    std::optional<uint32_t> inFlight() const { return m_inFlight ? std::optional(m_started.key) : std::nullopt; }

private:
    struct Start {
        uint32_t key;
        int64_t offset;
    };
    /// A download whose last transfer was cut, waiting for its turn to go on.
    struct Retry {
        Start from;
        float pauseLeft;  ///< seconds
    };

    void start(Start start);
    /// Starts the first retry whose pause is over; false when there is none.
    bool startDueRetry();
    /// Forgets the tries of a download that has ended or gone.
    void forgetTries(uint32_t key);
    void DealDownloadEnd(uint32_t key, bool ok, int code);

    void onVersionList(bool ok);
    void onUpdateFile(uint32_t key, bool ok);
    void DealUpdateList(const std::string& text, bool& changed);
    void FillUpdateList(const std::string& text, bool isNew);
    void DealUpdateFile(strUpdateData& entry, bool& changed);
    void DealUpdateEnd(bool changed);
    bool SaveVersion(const std::string& name) const;

    std::map<uint32_t, strDownloadInfo> m_downloads;
    std::deque<uint32_t> m_waitingKeys;  ///< not tried yet, in the order asked
    std::deque<Retry> m_retries;         ///< in the order cut
    std::map<uint32_t, int> m_tries;     ///< transfers taken so far, by the key of the download
    bool m_inFlight = false;
    Start m_started{};  ///< of the transfer in flight, or of the last
    int m_fruitlessCuts = 0;
    bool m_serverUnusable = false;
    bool m_released = false;
    bool m_refusedForSize = false;
    int64_t m_updateBytes = 0;

    bool m_updating = false;
    std::map<uint32_t, strUpdateData> m_updateList;               ///< by the key of the name
    std::map<uint32_t, std::set<strUpdateData*>> m_pendingFiles;  ///< by the key of the file: who waits for it

    std::array<std::string, 2> m_urls;  ///< by eResType
    iDownloadLogic* m_logic = nullptr;
};

}  // namespace nsTavixsuport
