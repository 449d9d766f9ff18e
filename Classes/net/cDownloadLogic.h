#pragma once

#include "tavixsupport/resource/iDownloadLogic.h"

/// The game's download policy: a file is a plain GET, a table row a signed command, and a card's name in the version
/// list stands for its pictures in the format that this device draws.
class cDownloadLogic : public engine::Object, public nsTavixsuport::iDownloadLogic {
public:
    static cDownloadLogic* GetInstance();

    engine::Ref<nsTavixsuport::KxHttpRequestEx> DealDownLoadPreData(nsTavixsuport::strDownloadInfo* info,
                                                                    unsigned feature, bool lengthOnly) override;
    std::optional<std::string> DealDownLoadAftData(nsTavixsuport::KxHttpResponseEx* reply,
                                                   nsTavixsuport::strDownloadInfo* info, unsigned feature) override;
    bool DealUpdateData(const std::string& name, bool& upToDate, bool& advanceAnyway,
                        std::vector<std::string>& files) override;
    void DealUpdateEnd(bool changed) override;
};
