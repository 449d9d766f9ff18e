/*
 * Puts different ways of saving to disk behind the same calls, so that one set of tests can
 * interrupt them all. `prepare()` lays out the input before the limit on file size is set,
 * `save()` writes one numbered generation and reports success, and `stored()` reads from the files
 * which generation is there. The content is derived from the number, so a torn or mixed file gives
 * itself away.
 */
#include "tests/kills/Subjects.h"

#include <gtest/gtest.h>

#include "common/json/Json.h"
#include "common/table/cTableLoadIexHelper.h"
#include "common/table/cTableLoadJsonHelper.h"
#include "common/table/cTableLoadSqliteHelper.h"
#include "engine/io/FileSystem.h"
#include "engine/io/UserDefaults.h"
#include "sandbox/core/Store.h"
#include "tavixsupport/file/cDataProcess.h"
#include "tests/peers/InstantDownload.h"
#include "tests/peers/Loopback.h"
#include "tests/peers/PlainDownloadLogic.h"

namespace test {
namespace {

using engine::readFile;

// Equals no generation, since these are not negative.
constexpr int kDamaged = -1;

std::string contentOf(int generation) {
    // The dot keeps numbers apart: without it, generations 1 and 11 would both be a row of ones.
    // Doubling turns "7." into "7.7." and so on, and the end is then cut to size.
    std::string content = std::to_string(generation) + ".";
    while (content.size() < kContentSize) content += content;
    content.resize(kContentSize);
    return content;
}

int generationOf(const std::string& content) {
    // Reads the number up to the first dot, then rebuilds the whole content from it. A file that
    // begins with 7 and goes on with 8 fails the comparison, and so does an empty one, which reads
    // as 0.
    const int generation = std::atoi(content.c_str());
    if (content == contentOf(generation)) return generation;
    ADD_FAILURE() << "not whole: " << content.size() << " bytes of generation " << generation;
    return kDamaged;
}

// Names and versions are parallel arrays, matched by position: two names at version 3 give the
// versions 3 and 3.
std::string versionList(const std::vector<std::string>& names, int version) {
    JsonDocument listed = JsonDocument::array();
    JsonDocument versions = JsonDocument::array();
    for (const std::string& name : names) {
        listed.append(name);
        versions.append(version);
    }
    return JsonDocument::object().set("name", listed).set("version", versions).print();
}

/// The versions that the device's list holds, by name.
std::map<std::string, int> savedVersions() {
    const JsonDocument list = JsonDocument::load(InstantDownload::GetVersionNowFile());
    std::map<std::string, int> versions;
    for (int i = 0; i < list["name"].size(); ++i) versions[list["name"][i].text()] = list["version"][i].integer();
    return versions;
}

class Settings final : public Subject {
    bool save(int generation) override {
        engine::UserDefaults settings(m_path);
        settings.setText("key", contentOf(generation));
        return settings.flush();
    }
    // A new object has to read the file, so nothing left in memory can pass for saved.
    int stored() override { return generationOf(engine::UserDefaults(m_path).text("key")); }

    const std::string m_path = m_device.writable("settings.txt");
};

template <class Loader>
class Table final : public Subject {
    Loader loader() const {
        // The SQLite loader takes a file, the others a folder. `if constexpr` drops the branch
        // that does not fit the loader, which need not compile then.
        if constexpr (std::is_same_v<Loader, nsCommon::cTableLoadSqliteHelper>) {
            return Loader(m_device.writable("tables.db"), true);
        } else {
            return Loader(m_device.writable(""));
        }
    }
    bool save(int generation) override {
        // The first row holds the column names, so the content is read back from row 1, column 1.
        return loader().ExportTable("cards", {{"a", "b"}, {"1", contentOf(generation)}});
    }
    int stored() override {
        nsCommon::TextTable rows;
        return loader().ImportTable("cards", rows) ? generationOf(rows.at(1).at(1)) : kDamaged;
    }
};

class VersionList final : public Subject {
    void prepare(int generation) override {
        DeviceFiles::put(m_device.writable(InstantDownload::GetVersionNewFile()), versionList({m_name}, generation));
    }
    bool save(int generation) override {
        // Declared before the download that points to it, so it is destroyed after it.
        PlainDownloadLogic logic("");
        InstantDownload download;
        download.SetDownloadLogic(&logic);
        // A finished update counts only if the list on disk shows the new version.
        return download.runUpdate(2) && stored() == generation;
    }
    // A name that is not listed gives 0, which is before the first generation saved.
    int stored() override { return savedVersions()[m_name]; }

    // The version is a mere number, so a name of `kContentSize` bytes makes the list large enough
    // to be cut short.
    const std::string m_name = contentOf(0);
};

/// Each transaction writes two documents, which must change together.
class SandboxDatabase final : public Subject {
    // The handler covers the whole body, from opening the store to the commit. By the time it
    // runs, the transaction and then the store have been destroyed.
    bool save(int generation) override try {
        sandbox::Store store(m_device.writable(""));
        sandbox::Store::Transaction transaction(store);
        for (const int id : {1, 2}) store.write("Player", id, contentOf(generation));
        transaction.commit();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
    int stored() override {
        sandbox::Store store(m_device.writable(""));
        EXPECT_TRUE(store.read("Player", 1) == store.read("Player", 2));
        // A missing document reads as empty text, which counts as damaged.
        return generationOf(store.read("Player", 1).value_or(""));
    }
};

class Unpacking final : public Subject {
    void prepare(int generation) override { DeviceFiles::put(m_archive, zipOf({{"entry", contentOf(generation)}})); }
    // The generation is already in the archive that `prepare()` made.
    bool save(int) override { return cDataProcess::unPack(m_archive, m_device.writable("")); }
    int stored() override { return generationOf(readFile(m_device.writable("entry")).value_or("")); }

    const std::string m_archive = m_device.outside("archive.zip");
};

/// A version update over HTTP, of a plain file and an archive. The server lives and dies with the client.
class Update final : public Subject {
    void prepare(int generation) override {
        m_hosted = {{InstantDownload::GetVersionNewFile(), versionList({"plain", "archive.zip"}, generation)},
                    {"plain", contentOf(generation)},
                    {"archive.zip", zipOf({{"entry", contentOf(generation)}})}};
        // The server and the logic are made once. The handler looks into `m_hosted` at each
        // request, so later generations only replace its contents.
        if (m_logic) return;
        m_server.emplace().Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_content(m_hosted.at(request.matches[1]), "application/octet-stream");
        });
        m_server->start();
        m_logic.emplace(m_server->url("/"));
    }

    bool save(int generation) override {
        auto& resources = *nsTavixsuport::g_GetResouceManager();
        resources.UpdateRes();
        EXPECT_TRUE(tickUntil([&] { return !resources.IsUpdateing(); }));
        // Success is judged by the list on disk, since the end of the update alone does not tell
        // whether it worked.
        if (stored() != generation) return false;
        EXPECT_TRUE(std::filesystem::exists(m_device.writable("plain")));
        return true;
    }

    /// The list may lag behind the files, but never promises more than they hold.
    int stored() override {
        auto versions = savedVersions();
        // With 3 in the list, the entry may be of generation 3 or 4, but not 2.
        EXPECT_GE(generationOf(readFile(m_device.writable("entry")).value_or("")), versions["archive.zip"]);
        // An outdated file is removed before its download starts, so this one may also be absent.
        if (const auto plain = readFile(m_device.writable("plain"))) EXPECT_GE(generationOf(*plain), versions["plain"]);
        // The update is complete only when both files are listed: versions 5 and 4 still count as
        // 4.
        return std::min(versions["plain"], versions["archive.zip"]);
    }

    // Members are destroyed from the last to the first, so the server is gone before the contents
    // that its handler reads.
    std::map<std::string, std::string> m_hosted;
    std::optional<LoopbackServer> m_server;
    std::optional<PlainDownloadLogic> m_logic;
};

template <class Kind>
std::unique_ptr<Subject> make() {
    return std::make_unique<Kind>();
}

}  // namespace

std::vector<SubjectKind> subjectKinds() {
    // The names become part of the test names, so they must differ and hold only letters, digits
    // and underscores.
    return {{"Settings", make<Settings>},
            {"JsonTable", make<Table<nsCommon::cTableLoadJsonHelper>>},
            {"TextTable", make<Table<nsCommon::cTableLoadIexHelper>>},
            {"SqliteTable", make<Table<nsCommon::cTableLoadSqliteHelper>>},
            {"VersionList", make<VersionList>},
            {"SandboxDatabase", make<SandboxDatabase>},
            {"Unpacking", make<Unpacking>},
            {"Update", make<Update>}};
}

}  // namespace test
