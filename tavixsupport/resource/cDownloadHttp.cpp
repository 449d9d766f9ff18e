#include "tavixsupport/resource/cDownloadHttp.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <limits>

#include "common/json/Json.h"
#include "common/table/iTableManager.h"
#include "common/text/StringUtils.h"
#include "tavixsupport/file/cDataProcess.h"
#include "tavixsupport/http/KxHttpClientEx.h"
#include "tavixsupport/resource/PartialFile.h"
#include "velmora/Settings.h"

namespace nsTavixsuport {
namespace {

constexpr size_t kFlushAbove = 0xFFFF;
constexpr int64_t kMostFileBytes = velmora::settings::kMostDownloadBytes;
/// What one update may write in all: a version list may name any number of files, each up to the most for one. The
/// download server's whole tree is some fifty times smaller.
constexpr int64_t kMostUpdateBytes = 4 * kMostFileBytes;
/// Free disk that a download must leave, for the settings, the log and the sandbox's database.
constexpr int64_t kFreeDiskMargin = 64 << 20;
/// Files run to tens of megabytes: larger reads cost fewer calls into the system and into the file.
constexpr size_t kReceiveBuffer = 512 * 1024;

/// The status in a header line such as "HTTP/1.1 206 Partial Content".
std::optional<int> statusIn(std::string_view line) {
    const size_t blank = line.find(' ');
    if (!line.starts_with("HTTP/") || blank == std::string_view::npos) return std::nullopt;
    int status = 0;
    std::from_chars(line.data() + blank + 1, line.data() + line.size(), status);
    return status;
}

/// Other schemes fail before a byte is sent, and that would be taken for a cut and resumed for ever.
bool isWebAddress(std::string_view url) {
    const auto startsWithScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && nsCommon::StringToUpper(url.substr(0, scheme.size())) == scheme;
    };
    return startsWithScheme("HTTP://") || startsWithScheme("HTTPS://");
}

/// The number after a header's name, as in "Content-Length: 12" or, after its "/", "Content-Range: bytes 0-9/12";
/// -1 when the line is another header or holds no such number.
int64_t headerNumber(std::string_view line, std::string_view name, char after = ':') {
    if (line.size() <= name.size() || nsCommon::StringToUpper(line.substr(0, name.size())) != name) return -1;
    const size_t at = line.find(after, name.size() - 1);
    if (at == std::string_view::npos) return -1;
    const std::string_view digits = line.substr(line.find_first_not_of(' ', at + 1));
    int64_t number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end != digits.data() ? number : -1;
}

/// Free bytes on the disk that holds `folder`; as many as wanted when that cannot be told.
int64_t freeDiskBytes(const std::string& folder) {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    return error ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(space.available);
}

bool unpackAndRemove(const std::string& archive) {
    const bool unpacked = cDataProcess::unPack(archive, cFileSupport::GetInstance()->GetDirectory(archive));
    ::unlink(archive.c_str());
    return unpacked;
}

bool addRow(int tableId, const std::string& replyText) {
    const JsonDocument reply = JsonDocument::parse(replyText);
    const std::string cells = reply["msg"].text();
    auto* table = nsCommon::GetTableManager()->GetPropertyTable(tableId);
    return table && reply["errorCode"].integer() == 0 && !cells.empty() &&
           table->AddProperty(nsCommon::StringSplit(cells, "@"));
}

}  // namespace

/// What the worker thread knows of a download. It is apart from the queue's record, which may go at any time.
struct cDownloadHttp::Transfer {
    strResInfo resource;
    unsigned feature;
    PartialFile file;
    int64_t mostBytes;            ///< what the whole file may come to
    int64_t bytesBefore = 0;      ///< already in the partial file when this transfer began
    int64_t bytesNow = 0;         ///< written by this transfer
    bool carriesContent = false;  ///< as opposed to an error page
    bool tooLarge = false;        ///< it outgrew mostBytes, and was given up
    /// What the running update may still write, when this file is one of it.
    std::optional<int64_t> updateBudget;
    std::string folder;           ///< whose disk must keep its margin
    int64_t declaredLength = -1;  ///< of this reply's body
    int64_t declaredTotal = -1;   ///< of the whole file, as a partial reply's range gives it
    int64_t sizeDeclared = -1;    ///< what the file comes to, as the reply said

    static Transfer* of(const KxHttpResponseEx* reply) { return static_cast<Transfer*>(reply->request->userData); }

    /// Once the headers are in: whether the file that they declare may be written. What it declares then bounds it.
    bool admitsDeclared() {
        sizeDeclared = declaredTotal >= 0 ? declaredTotal : declaredLength >= 0 ? bytesBefore + declaredLength : -1;
        if (sizeDeclared < 0) return true;
        if (sizeDeclared > mostBytes) return !(tooLarge = true);
        mostBytes = sizeDeclared;
        return admits(sizeDeclared - bytesBefore);
    }
    /// Whether `more` bytes still fit the update and leave the disk its margin.
    bool admits(int64_t more) {
        const bool fits =
            (!updateBudget || bytesNow + more <= *updateBudget) && freeDiskBytes(folder) - more >= kFreeDiskMargin;
        tooLarge |= !fits;
        return fits;
    }
};

cDownloadHttp::cDownloadHttp() {
    const std::string url = std::string("http://") + velmora::settings::kDownloadHost + "/DownloadServer/uploadFile/";
    SetDownloadURL(url, eResType::File);
    SetDownloadURL(url, eResType::TableRow);
}

void cDownloadHttp::Update(float dt) {
    // A client destroyed with the transfer in flight, as at the end of a start, never answers it. Taken for a cut, it
    // is resumed, or the queue would wait for it for ever.
    if (const auto key = inFlight(); key && m_awaiting && m_awaited.expired()) {
        m_awaiting = false;
        const strDownloadInfo* record = findDownload(*key);
        const bool isFile = record && (record->feature & (kFeatureFile | kFeatureArchive));
        if (!SetWaitDownload(*key, isFile ? PartialFile(record->resource.name).size() : 0) && record) {
            if (isFile) PartialFile(record->resource.name).discard();
            DealError(strResInfo(record->resource), engine::kHttpNoStatus);
        }
    }
    cDownload::Update(dt);
}

bool cDownloadHttp::DealDownload(strDownloadInfo& info, int64_t offset, bool lengthOnly) {
    if (!cDownload::DealDownload(info, offset, lengthOnly)) return false;
    const bool isFile = info.feature & (kFeatureFile | kFeatureArchive);
    const int64_t mostBytes =
        info.expectedLength > 0 ? std::min<int64_t>(info.expectedLength, kMostFileBytes) : kMostFileBytes;
    const auto transfer = std::make_shared<Transfer>(
        Transfer{info.resource, info.feature, PartialFile(info.resource.name), mostBytes, offset});
    if (IsUpdateFile(info.resource.key())) transfer->updateBudget = kMostUpdateBytes - UpdateBytesWritten();
    transfer->folder = cFileSupport::GetInstance()->GetWritePath();
    if (isFile) {
        // An outdated file must be gone even if this download fails, so that it is fetched again when needed.
        ::unlink(transfer->file.targetPath().c_str());
        if (offset == 0) transfer->file.discard();
    }

    const auto request = GetDownloadLogic()->DealDownLoadPreData(&info, info.feature, lengthOnly && isFile);
    if (!request || request->kind == KxHttpRequestEx::Kind::None) return false;
    if (!isWebAddress(request->url)) {
        SetServerUnusable();
        return false;
    }
    request->rangeStart = offset;
    request->rangeEnd = 0;
    // A file goes to disk as it comes, and is held to its own bound in writeBody; the headers still have theirs.
    if (isFile) request->mostReplyBytes = mostBytes + engine::kMostReplyBytes;
    request->receiveBuffer = kReceiveBuffer;
    request->stall = m_stall;
    request->userData = transfer.get();
    request->completion = {this,
                           [this, transfer](KxHttpClientEx*, KxHttpResponseEx* reply) { onReply(*transfer, *reply); }};

    KxHttpClientEx* client = KxHttpClientEx::getHttpClient(eHttpType::Download);
    client->SetWriteCallBack(writeBody, writeHeader, nullptr, nullptr);
    client->send(request);
    m_awaited = transfer;
    m_awaiting = true;
    return true;
}

size_t cDownloadHttp::writeHeader(const void* data, size_t size, size_t count, KxHttpResponseEx* reply) {
    Transfer* transfer = Transfer::of(reply);
    const std::string_view line(static_cast<const char*>(data), size * count);
    const auto status = statusIn(line);
    if (transfer && status) {
        transfer->carriesContent = *status == engine::kHttpOk || *status == engine::kHttpPartialContent;
        // Each reply of a redirection declares its own.
        transfer->declaredLength = transfer->declaredTotal = -1;
        // A server that ignores the range sends the file from its start.
        if (status == engine::kHttpOk && (transfer->feature & kFeatureFile)) {
            transfer->file.discard();
            transfer->bytesBefore = 0;
        }
    } else if (transfer && transfer->carriesContent && (transfer->feature & kFeatureFile)) {
        if (const int64_t length = headerNumber(line, "CONTENT-LENGTH:"); length >= 0)
            transfer->declaredLength = length;
        if (const int64_t total = headerNumber(line, "CONTENT-RANGE:", '/'); total >= 0)
            transfer->declaredTotal = total;
        // A file that would not fit is given up before a byte of it is written.
        if (line == "\r\n" && !transfer->admitsDeclared()) return 0;
    }
    return KxHttpClientEx::writeHeader(data, size, count, reply);
}

size_t cDownloadHttp::writeBody(const void* data, size_t size, size_t count, KxHttpResponseEx* reply) {
    Transfer* transfer = Transfer::of(reply);
    // Were an error page kept and then cut, its bytes would be resumed from as if they were the file's.
    if (transfer && !transfer->carriesContent) return size * count;
    if (transfer && (transfer->feature & kFeatureFile)) {
        transfer->bytesNow += static_cast<int64_t>(size * count);
        // A server that never stops, or resumes for ever, would fill the disk.
        if (transfer->bytesBefore + transfer->bytesNow > transfer->mostBytes || !transfer->admits(0)) {
            transfer->tooLarge = true;
            return 0;
        }
    }
    KxHttpClientEx::writeData(data, size, count, reply);
    if (transfer && reply->body.size() > kFlushAbove && CanSaveToFileMidway(transfer->feature)) {
        if (!transfer->file.append(reply->body)) return 0;
        reply->body.clear();
    }
    return size * count;
}

void cDownloadHttp::onReply(Transfer& transfer, KxHttpResponseEx& reply) {
    m_awaiting = false;
    // Let go meanwhile, as at a new start: its waiters and its files are no longer this downloader's to answer or
    // touch.
    if (IsReleased()) return;
    const strResInfo& resource = transfer.resource;
    const bool forUpdate = transfer.updateBudget.has_value();
    if (forUpdate) AddUpdateBytes(transfer.bytesNow);
    strDownloadInfo* record = findDownload(resource.key());
    if (!record || !GetDownloadLogic()) {
        if (transfer.feature & kFeatureFile) transfer.file.discard();
        return DealError(resource, reply.status);
    }
    if (reply.request->kind == KxHttpRequestEx::Kind::LengthOnly) return onLength(*record, reply);
    // What the first reply declared bounds every resume: a later one may not make the file larger.
    if (record->expectedLength == 0 && transfer.sizeDeclared > 0 && transfer.sizeDeclared <= kMostFileBytes) {
        record->expectedLength = static_cast<uint32_t>(transfer.sizeDeclared);
    }

    // Given up for its size, it is no cut to resume but a failure. An update that meets one goes no further: the rest
    // of its list may be as large.
    if (transfer.tooLarge || reply.tooLong) {
        if (transfer.feature & kFeatureFile) transfer.file.discard();
        if (forUpdate && IsUpdateFile(resource.key())) RefuseUpdateForSize(resource.key());
        return DealError(resource, reply.status);
    }
    const auto body = GetDownloadLogic()->DealDownLoadAftData(&reply, record, transfer.feature);
    if (resource.type == eResType::File) {
        onFile(transfer, reply, body);
    } else if (IsHaveUnDoneData(reply.status)) {
        if (!SetWaitDownload(resource.key(), 0)) DealError(resource, reply.status);
    } else {
        DealTableCallBack(body, resource, reply.status);
    }
}

void cDownloadHttp::onLength(strDownloadInfo& record, const KxHttpResponseEx& reply) {
    if (!reply.succeeded) return DealError(record.resource, reply.status);
    record.expectedLength = static_cast<uint32_t>(std::max(reply.contentLength, 0.0));
    if (!SetWaitDownload(record.resource.key(), 0)) DealError(record.resource, reply.status);
}

void cDownloadHttp::onFile(Transfer& transfer, const KxHttpResponseEx& reply, const std::optional<std::string>& body) {
    PartialFile& file = transfer.file;
    const bool wasCut = IsHaveUnDoneData(reply.status);
    const bool stored = body && (reply.succeeded || wasCut) && file.append(*body);
    if (stored && wasCut && SetWaitDownload(transfer.resource.key(), file.size())) return;

    const bool isArchive = transfer.feature & kFeatureArchive;
    if (stored && !wasCut && file.commit() && (!isArchive || unpackAndRemove(file.targetPath()))) {
        return DealSuccess(transfer.resource);
    }
    file.discard();
    DealError(transfer.resource, reply.status);
}

void cDownloadHttp::DealTableCallBack(const std::optional<std::string>& text, const strResInfo& info, int code) {
    if (text && IsDealOnceAllData(code) && addRow(info.tableId, *text)) return DealSuccess(info);
    DealError(info, code);
}

}  // namespace nsTavixsuport
