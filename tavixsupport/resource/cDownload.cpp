#include "tavixsupport/resource/cDownload.h"

#include "common/json/Json.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "tavixsupport/file/cFileSupport.h"
#include "tavixsupport/resource/PartialFile.h"

namespace nsTavixsuport {
namespace {

/// The pause before the first resume of a download; it doubles with each further try, up to the most.
constexpr float kFirstResumeDelay = 0.25f;
constexpr float kMostResumeDelay = 30;
/// Cuts in a row that bring nothing before the server counts as of no use.
constexpr int kFruitlessCutsOfNoUse = 3;

strResInfo fileNamed(const std::string& name) {
    return {eResType::File, name};
}

}  // namespace

// The queue

cDownload::cDownload() {
    // The device's version list is the client's own record of what it holds, not something to download.
    engine::FileSystem::instance().reserve(GetVersionNowFile());
}

bool cDownload::AddDownload(cLoadDelegate* delegate, const strResInfo& info) {
    const auto [record, isNew] =
        m_downloads.try_emplace(info.key(), strDownloadInfo{info, {}, GetDownloadFeature(info)});
    if (isNew) m_waitingKeys.push_back(record->first);
    auto& delegates = record->second.delegates;
    if (std::find(delegates.begin(), delegates.end(), delegate) == delegates.end()) delegates.emplace_back(delegate);
    if (delegate) delegate->OnBegin(delegate, info);
    return true;
}

bool cDownload::RemoveDownload(uint32_t key) {
    forgetTries(key);
    // Taken out before its delegates go, since a dying delegate may come back here.
    return !m_downloads.extract(key).empty();
}

bool cDownload::RemoveDownload(cLoadDelegate* delegate, uint32_t key) {
    if (!delegate) return RemoveDownload(key);
    strDownloadInfo* record = findDownload(key);
    if (!record) return false;
    const HeldDelegate leaving = delegate;
    std::erase(record->delegates, delegate);
    if (record->delegates.empty()) RemoveDownload(key);
    return true;
}

void cDownload::Release() {
    m_released = true;
    m_logic = nullptr;
    m_waitingKeys.clear();
    m_retries.clear();
    m_tries.clear();
    m_pendingFiles.clear();
    m_updateList.clear();
    m_updating = false;
    // Taken out before the delegates go, since a dying delegate may come back here.
    std::exchange(m_downloads, {}).clear();
}

void cDownload::Update(float dt) {
    for (Retry& retry : m_retries) retry.pauseLeft -= dt;
    if (m_inFlight) return;
    // What has not been tried yet goes before what keeps failing: a server that trickles one file, or breaks it off,
    // must not hold the page that the player has just asked for.
    if (!m_waitingKeys.empty()) {
        const uint32_t key = m_waitingKeys.front();
        m_waitingKeys.pop_front();
        start({key, 0});
    } else {
        startDueRetry();
    }
}

bool cDownload::startDueRetry() {
    const auto due = std::ranges::find_if(m_retries, [](const Retry& retry) { return retry.pauseLeft <= 0; });
    if (due == m_retries.end()) return false;
    const Start from = due->from;
    m_retries.erase(due);
    start(from);
    return true;
}

void cDownload::forgetTries(uint32_t key) {
    m_tries.erase(key);
    std::erase_if(m_retries, [key](const Retry& retry) { return retry.from.key == key; });
}

void cDownload::start(Start start) {
    strDownloadInfo* record = findDownload(start.key);
    m_inFlight = record != nullptr;
    if (!record) return;
    m_started = start;
    ++m_tries[start.key];
    const strResInfo& resource = record->resource;
    const bool escapesRoot = resource.type == eResType::File && !IsStorableNameOrSay(resource.name);
    if (escapesRoot || !DealDownload(*record, start.offset, false)) {
        DealDownloadEnd(start.key, false, engine::kHttpNoStatus);
    }
}

bool cDownload::DealDownload(strDownloadInfo&, int64_t, bool) {
    return m_logic != nullptr;
}

bool cDownload::SetWaitDownload(uint32_t key, int64_t offset) {
    if (key == m_started.key) m_inFlight = false;
    const bool fruitless = key == m_started.key && offset <= m_started.offset;
    m_fruitlessCuts = fruitless ? m_fruitlessCuts + 1 : 0;
    m_serverUnusable = fruitless ? m_serverUnusable || m_fruitlessCuts >= kFruitlessCutsOfNoUse : false;

    const int tries = m_tries[key];
    if (tries >= kMostTries) {
        const strDownloadInfo* record = findDownload(key);
        engine::log("Download: %s is given up after %d tries", record ? record->resource.name.c_str() : "a file",
                    tries);
        return false;
    }
    // Tried again at once, a server that always breaks off would be asked many times a second.
    const float pause =
        std::min(kFirstResumeDelay * static_cast<float>(1 << std::clamp(tries - 1, 0, 16)), kMostResumeDelay);
    m_retries.push_back({{key, offset}, pause});
    return true;
}

void cDownload::DealSuccess(const strResInfo& info) {
    m_fruitlessCuts = 0;
    m_serverUnusable = false;
    DealDownloadEnd(info.key(), true, engine::kHttpOk);
}

void cDownload::DealError(const strResInfo& info, int code) {
    DealDownloadEnd(info.key(), false, code);
}

void cDownload::DealDownloadEnd(uint32_t key, bool ok, int code) {
    if (key == m_started.key) m_inFlight = false;
    forgetTries(key);
    // Taken out first, so that a delegate that asks again from inside its answer starts a new download.
    const auto ended = m_downloads.extract(key);
    if (ended.empty()) return;
    const strDownloadInfo& record = ended.mapped();

    // Only the list that the update waits for is compared: any other ".ver" file would be taken for a new version list.
    const bool isAwaitedList = (record.feature & kFeatureVersionList) && record.resource.name == GetVersionNewFile();
    if (isAwaitedList && m_updating && m_updateList.empty()) onVersionList(ok);
    for (const HeldDelegate& delegate : record.delegates) {
        if (!delegate) continue;
        ok ? delegate->OnSuccess(nullptr, record.resource) : delegate->OnError(nullptr, record.resource, code);
    }
    onUpdateFile(key, ok);
}

strDownloadInfo* cDownload::findDownload(uint32_t key) {
    const auto record = m_downloads.find(key);
    return record == m_downloads.end() ? nullptr : &record->second;
}

bool cDownload::SetDownloadURL(const std::string& url, eResType type) {
    const auto index = static_cast<size_t>(type);
    if (index >= m_urls.size()) return false;
    // A server that names no download server is not to be taken for one that named the built-in address.
    m_urls[index] = url;
    m_serverUnusable = false;
    m_fruitlessCuts = 0;
    return !url.empty();
}

std::string cDownload::GetDownloadURL(eResType type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_urls.size() ? m_urls[index] : "";
}

// The version update

void cDownload::RefuseUpdateForSize(uint32_t inFlightKey) {
    m_refusedForSize = true;
    std::vector<uint32_t> waiting;
    for (const auto& [key, entries] : m_pendingFiles) {
        if (key != inFlightKey) waiting.push_back(key);
    }
    for (const uint32_t key : waiting) {
        // Each is taken out of the queue and answered; the last one's answer ends the update.
        if (findDownload(key)) {
            DealDownloadEnd(key, false, engine::kHttpNoStatus);
        } else {
            onUpdateFile(key, false);
        }
    }
}

bool cDownload::DealUpdateVersion() {
    if (m_updating) return true;
    m_updating = true;
    m_refusedForSize = false;
    m_updateBytes = 0;
    if (!m_inFlight && m_downloads.empty()) PartialFile::removeStale();
    return AddDownload(nullptr, fileNamed(GetVersionNewFile()));
}

void cDownload::onVersionList(bool ok) {
    const cFileSupport& files = *cFileSupport::GetInstance();
    bool changed = false;
    std::string text;
    if (ok && files.GetFileData(files.GetWritePath() + GetVersionNewFile(), text)) DealUpdateList(text, changed);
    if (m_pendingFiles.empty()) DealUpdateEnd(changed);
}

void cDownload::DealUpdateList(const std::string& text, bool& changed) {
    FillUpdateList(text, true);
    FillUpdateList(engine::FileSystem::instance().read(GetVersionNowFile()).value_or(""), false);
    for (auto& [key, entry] : m_updateList) {
        if (entry.currentVersion < entry.newVersion) DealUpdateFile(entry, changed);
    }
}

void cDownload::FillUpdateList(const std::string& text, bool isNew) {
    const JsonDocument list = JsonDocument::parse(text);
    const Json versions = list["version"];
    auto nextVersion = versions.begin();
    for (const Json nameValue : list["name"]) {
        if (nextVersion == versions.end()) break;
        const Json version = *nextVersion;
        ++nextVersion;

        const std::string name = nameValue.text();
        const uint32_t key = fileNamed(name).key();
        if (isNew) {
            strUpdateData& entry = m_updateList[key];
            entry.name = name;
            entry.newVersion = version.id(entry.newVersion);
        } else if (const auto entry = m_updateList.find(key); entry != m_updateList.end()) {
            entry->second.currentVersion = version.id(entry->second.currentVersion);
        }
    }
}

void cDownload::DealUpdateFile(strUpdateData& entry, bool& changed) {
    bool upToDate = false;
    std::vector<std::string> files;
    // A name that could not be stored below the writable root is skipped before the policy can turn it into downloads.
    if (!m_logic || !IsStorableNameOrSay(entry.name)) return;
    if (!m_logic->DealUpdateData(entry.name, upToDate, entry.advanceAnyway, files)) return;
    if (upToDate) {
        entry.currentVersion = entry.newVersion;
        changed = true;
        return;
    }
    for (const std::string& name : files) {
        const strResInfo file = fileNamed(name);
        AddDownload(nullptr, file);
        // A file named by several entries answers each of them; kept for one, the others would wait for ever.
        if (m_pendingFiles[file.key()].insert(&entry).second) ++entry.filesPending;
        changed = true;
    }
}

void cDownload::onUpdateFile(uint32_t key, bool ok) {
    const auto waiting = m_pendingFiles.extract(key);
    if (waiting.empty()) return;
    for (strUpdateData* entry : waiting.mapped()) {
        if (--entry->filesPending == 0 && (ok || entry->advanceAnyway)) entry->currentVersion = entry->newVersion;
    }
    if (m_pendingFiles.empty()) DealUpdateEnd(true);
}

void cDownload::DealUpdateEnd(bool changed) {
    if (changed && !SaveVersion(GetVersionNowFile())) engine::log("The version list could not be saved");
    m_pendingFiles.clear();
    m_updateList.clear();
    m_updating = false;
    if (m_logic) m_logic->DealUpdateEnd(changed);
}

bool cDownload::SaveVersion(const std::string& name) const {
    if (name.empty()) return false;
    if (m_updateList.empty()) return true;
    JsonDocument names = JsonDocument::array();
    JsonDocument versions = JsonDocument::array();
    for (const auto& [key, entry] : m_updateList) {
        names.append(entry.name);
        versions.append(entry.currentVersion);
    }
    // The trailing comma is part of the format; readers ignore what follows the first value.
    const std::string text = JsonDocument::object().set("name", names).set("version", versions).print() + ",";
    const cFileSupport& files = *cFileSupport::GetInstance();
    const std::string path = files.GetWritePath() + name;
    return files.CreateTreeDir(files.GetDirectory(path)) && engine::saveFile(path, text);
}

}  // namespace nsTavixsuport
