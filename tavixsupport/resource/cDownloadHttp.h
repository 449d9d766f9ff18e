#pragma once

#include "tavixsupport/resource/cDownload.h"

namespace nsTavixsuport {

/// Below this a file comes too slowly to be waited for while others wait behind it: it is cut, and tried again after
/// them.
constexpr engine::StallBound kStalledDownload{4096, std::chrono::seconds(5)};

/// Downloads over HTTP: files stream to disk and resume after a cut, archives are unpacked, rows join their table.
class cDownloadHttp : public cDownload {
public:
    cDownloadHttp();

    void Update(float dt) override;
    void SetStallBound(engine::StallBound bound) override { m_stall = bound; }

protected:
    bool DealDownload(strDownloadInfo& info, int64_t offset, bool lengthOnly) override;
    void DealTableCallBack(const std::optional<std::string>& text, const strResInfo& info, int code) override;
    bool IsDealOnceAllData(int code) const override { return code == engine::kHttpOk || code == 0; }
    bool IsDealMutiAllData(int code) const override { return code == engine::kHttpPartialContent; }
    bool IsHaveUnDoneData(int code) const override { return code == engine::kHttpNoStatus; }

private:
    struct Transfer;

    static size_t writeBody(const void* data, size_t size, size_t count, KxHttpResponseEx* reply);
    static size_t writeHeader(const void* data, size_t size, size_t count, KxHttpResponseEx* reply);

    void onReply(Transfer& transfer, KxHttpResponseEx& reply);
    void onLength(strDownloadInfo& record, const KxHttpResponseEx& reply);
    void onFile(Transfer& transfer, const KxHttpResponseEx& reply, const std::optional<std::string>& body);

    /// The transfer in flight, held by its completion alone: it goes unanswered when its client is destroyed.
    std::weak_ptr<Transfer> m_awaited;
    bool m_awaiting = false;
    engine::StallBound m_stall = kStalledDownload;
};

}  // namespace nsTavixsuport
