#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tavixsupport/http/KxHttpRequestEx.h"
#include "tavixsupport/resource/HeldDelegate.h"

namespace nsTavixsuport {

/// How a resource is fetched and what is done with it; a set of bits.
enum eDownloadFeature : unsigned {
    kFeatureSigned = 0x01,
    kFeatureCompressed = 0x02,
    kFeatureFile = 0x04,
    kFeatureArchive = 0x08,
    kFeatureVersionList = 0x10,
};

/// One queued resource.
struct strDownloadInfo {
    strResInfo resource;
    std::vector<HeldDelegate> delegates;  ///< in order of arrival; null stands for the downloader itself
    unsigned feature = 0;
    uint32_t expectedLength = 0;
};

/// The game's side of downloading: it shapes requests and replies, while the downloader decides when and what.
class iDownloadLogic {
public:
    /// The request for a resource, or null when there can be none.
    virtual engine::Ref<KxHttpRequestEx> DealDownLoadPreData(strDownloadInfo* info, unsigned feature,
                                                             bool lengthOnly) = 0;
    /// The bytes that a reply stands for, or none for a failed reply.
    virtual std::optional<std::string> DealDownLoadAftData(KxHttpResponseEx* reply, strDownloadInfo* info,
                                                           unsigned feature) = 0;
    /// What an outdated name of the version list stands for. False leaves it outdated; with `advanceAnyway` it
    /// counts as updated even when its files fail.
    virtual bool DealUpdateData(const std::string& name, bool& upToDate, bool& advanceAnyway,
                                std::vector<std::string>& files) = 0;
    /// The update is over; `changed` tells whether it touched anything.
    virtual void DealUpdateEnd(bool changed) = 0;

protected:
    ~iDownloadLogic() = default;
};

}  // namespace nsTavixsuport
