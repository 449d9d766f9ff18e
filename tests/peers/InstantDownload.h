#pragma once

#include <functional>

#include "tavixsupport/resource/cDownload.h"

namespace test {

/// The download queue and the version update without a network: a transfer brings nothing and ends at once. The
/// server's version list is whatever file lies in its place.
class InstantDownload final : public nsTavixsuport::cDownload {
public:
    /// False when the update has not ended after this many frames.
    [[nodiscard]] bool runUpdate(size_t frames) {
        DealUpdateVersion();
        while (IsUpdateing() && frames-- > 0) Update(0);
        return !IsUpdateing();
    }

    std::function<bool(const std::string& name)> fails = [](const std::string&) { return false; };

private:
    bool DealDownload(nsTavixsuport::strDownloadInfo& info, int64_t, bool) override {
        if (fails(info.resource.name)) return false;
        DealSuccess(info.resource);
        return true;
    }
    void DealTableCallBack(const std::optional<std::string>&, const nsTavixsuport::strResInfo&, int) override {}
};

}  // namespace test
