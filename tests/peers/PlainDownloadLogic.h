#pragma once

#include <map>

#include "tavixsupport/http/KxHttpClientEx.h"
#include "tavixsupport/resource/cResourceManager.h"

namespace test {

/// The simplest download policy: everything is a GET of its name, and a version-list name stands for itself.
class PlainDownloadLogic final : public nsTavixsuport::iDownloadLogic {
public:
    using Request = nsTavixsuport::KxHttpRequestEx;
    using Info = nsTavixsuport::strDownloadInfo;

    /// Becomes the policy of a fresh downloader and download client, fetching from `url`, as in a new start of the
    /// game: an earlier test's queue is gone, and so are the per-frame steps that a purge of the director dropped.
    explicit PlainDownloadLogic(std::string url) : m_url(std::move(url)) {
        startAfresh();
        downloader().SetDownloadLogic(this);
    }
    /// Lets go of everything queued meanwhile, while those who wait for it still live.
    ~PlainDownloadLogic() { startAfresh(); }

    engine::Ref<Request> DealDownLoadPreData(Info* info, unsigned, bool) override {
        auto request = engine::make<Request>();
        request->kind = info->resource.type == nsTavixsuport::eResType::File ? Request::Kind::Get : Request::Kind::Post;
        request->url = m_url + info->resource.name;
        return info->resource.name == kUnbuildable ? nullptr : request;
    }

    std::optional<std::string> DealDownLoadAftData(nsTavixsuport::KxHttpResponseEx* reply, Info*, unsigned) override {
        if (!reply->succeeded && reply->status != engine::kHttpNoStatus) return std::nullopt;
        return reply->body;
    }

    bool DealUpdateData(const std::string& name, bool&, bool& advanceAnyway, std::vector<std::string>& files) override {
        advanceAnyway = families.contains(name);
        files = advanceAnyway ? families[name] : std::vector{name};
        return true;
    }

    void DealUpdateEnd(bool changed) override { updateEnds.push_back(changed); }

    /// The name for which no request is built.
    static constexpr char kUnbuildable[] = "unbuildable";
    /// Names that stand for other files, and advance even when those fail.
    std::map<std::string, std::vector<std::string>> families;
    std::vector<bool> updateEnds;

private:
    static void startAfresh() {
        nsTavixsuport::KxHttpClientEx::destroyHttpClient(nsTavixsuport::eHttpType::Download);
        nsTavixsuport::g_GetResouceManager()->Restart();
    }
    static nsTavixsuport::iDownload& downloader() { return *nsTavixsuport::g_GetResouceManager()->GetDownload(); }

    std::string m_url;
};

}  // namespace test
