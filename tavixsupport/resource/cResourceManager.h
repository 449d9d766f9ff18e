#pragma once

#include "tavixsupport/resource/iDownload.h"
#include "tavixsupport/resource/iResourceManager.h"

namespace nsTavixsuport {

/// Answers for the resources that are present, and hands the rest to the downloader, which it steps every frame.
class cResourceManager : public iResourceManager, public engine::Object {
public:
    cResourceManager();
    ~cResourceManager() override;

    uint32_t GetResKey(const strResInfo& info) const override { return info.key(); }
    bool HaveResouce(const std::string& name) const override;
    bool HaveTableItem(int tableId, const std::string& key) const override;

    bool LoadTableItem(cLoadDelegate* delegate, int tableId, const std::string& key) override;
    bool LoadRescouce(cLoadDelegate* delegate, const std::string& name) override;
    bool LoadTableItem(cLoadDelegate* delegate, int tableId, const Names& keys) override;
    bool LoadRescouce(cLoadDelegate* delegate, const Names& names) override;
    bool LoadRescouce(cLoadDelegate* delegate, const std::vector<int>& tableIds, const Names& names) override;

    bool UpdateRes() override { return m_download->DealUpdateVersion(); }
    bool IsUpdateing() const override { return m_download->IsUpdateing(); }
    iDownload* GetDownload() const override { return m_download.get(); }
    bool SetDownloadURL(const std::string& url, eResType type) override;

    bool IsValidLoadDelegate(cLoadDelegate* delegate) const override;
    bool RetainLoadDelegate(cLoadDelegate* delegate) override;
    bool ReleaseLoadDelegate(cLoadDelegate* delegate) override;

    void update(float dt);
    /// Starts afresh for a new start of the game in this process: the director's purge dropped the timer, and what
    /// the last start queued or held belongs to it.
    void Restart();

private:
    bool load(cLoadDelegate* delegate, const strResInfo& info);

    engine::Ref<iDownload> m_download;
    std::vector<HeldDelegate> m_retained;
};

cResourceManager* g_GetResouceManager();

}  // namespace nsTavixsuport
