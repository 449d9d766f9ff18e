/*
 * Runs the download manager with the game's download policy against a local sandbox server, then
 * checks how the policy reads names from a version list. Requests go through the manager, which
 * reports back to a delegate while the test ticks the engine. The names go straight to the policy,
 * and the files on disk show what it did. Both tests use the same policy and manager, which the
 * fixture only borrows.
 */
#include "Classes/app/cClientConfig.h"
#include "Classes/net/cDownloadLogic.h"
#include "common/table/iTableManager.h"
#include "engine/io/FileSystem.h"
#include "sandbox/Sandbox.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tests/peers/Device.h"
#include "tests/peers/Loopback.h"
#include "velmora/Settings.h"

namespace {

using namespace nsTavixsuport;
using Lines = std::vector<std::string>;

// Turns the delegate's callbacks into a result that a test can wait for. The optional has three
// states: empty while the request runs, then true or false.
struct Waiter : engine::Object, cLoadDelegate {
    // Assigning to the optional yields the optional itself, so has_value() is true in both
    // callbacks, even after false was stored.
    bool OnSuccess(cLoadDelegate*, const strResInfo&) override { return (succeeded = true).has_value(); }
    bool OnError(cLoadDelegate*, const strResInfo&, unsigned) override { return (succeeded = false).has_value(); }

    // The old result is cleared before the request is queued, or a second fetch would end at once
    // with the first one's answer. If no callback comes in time, the expectation fails and the
    // comparison of an empty optional with true returns false.
    bool fetch(const strResInfo& resource) {
        succeeded.reset();
        g_GetResouceManager()->GetDownload()->AddDownload(this, resource);
        EXPECT_TRUE(test::tickUntil([&] { return succeeded.has_value(); })) << resource.name;
        return succeeded == true;
    }

    std::optional<bool> succeeded;
};

class DownloadPolicy : public testing::Test {
protected:
    test::DeviceFiles device;
    cDownloadLogic& policy = *cDownloadLogic::GetInstance();
    cResourceManager& manager = *g_GetResouceManager();
};

TEST_F(DownloadPolicy, FetchesFilesAndSignedRowsFromTheSandbox) {
    engine::FileSystem::instance().setPackagedRoot(std::string(velmora::settings::kPackDir) + "/package");
    // The table of effects used further down comes from the packaged tables, so nothing after this
    // can work unless they load.
    ASSERT_TRUE(cClientConfig::getInstance()->ReloadTableProperty());
    // The space and the accented letter must survive the way through the URL to the server and
    // back to a local file name.
    device.put(device.outside("served/a folder/é.txt"), "bytes");
    sandbox::Options options = sandbox::Options::forTests();
    options.downloadDir = device.outside("served");
    const sandbox::Sandbox server(options);
    manager.GetDownload()->SetDownloadLogic(&policy);
    // Files and table rows are fetched from different addresses, chosen by the resource type.
    manager.SetDownloadURL(server.downloadUrl(), eResType::File);
    manager.SetDownloadURL(server.gameUrl(), eResType::TableRow);

    Waiter waiter;
    EXPECT_TRUE(waiter.fetch({eResType::File, "a folder/é.txt"}));
    EXPECT_EQ(engine::readFile(device.writable("a folder/é.txt")), "bytes");
    EXPECT_FALSE(waiter.fetch({eResType::File, "absent.png"}));

    auto& effects = *nsCommon::GetTableManager()->GetPropertyTable(gameTable::kMagicEffect);
    // The key is copied before the table is emptied, because the row it comes from goes away with
    // ClearProperty.
    const std::string key = effects.GetProperty(0u)->key();
    effects.ClearProperty();
    EXPECT_TRUE(waiter.fetch({eResType::TableRow, key, gameTable::kMagicEffect}));
    EXPECT_TRUE(manager.HaveTableItem(gameTable::kMagicEffect, key));
    EXPECT_FALSE(waiter.fetch({eResType::TableRow, key, gameTable::kCount}));
    // One recorded request also shows that the fetch for kCount failed without asking the server
    // for a row.
    ASSERT_EQ(server.requests("download").size(), 1u);
    EXPECT_EQ(server.requests("download").front().params, (Lines{"magiceffect", key}));
}

TEST_F(DownloadPolicy, ReadsTheNamesOfTheVersionList) {
    device.put(device.writable("content/html/old/index.html"), "");
    device.put(device.writable("content/kept"), "untouched");
    device.put(device.outside("victim/file"), "untouched");
    struct Case {
        std::string name;
        bool understood;
        bool upToDate = false;
        Lines files = {};
    };
    // A name ending in a slash deletes that folder and needs no download. A card name is mapped to
    // card_png and .png whatever its folder and extension say, and one without a suffix expands to
    // three files. Names with a . or .. step, or an absolute path, are refused:
    // content/html/old/../ would mean content/html, not the folder named.
    const Case cases[] = {
        {"content/ui/a.png", true, false, {"content/ui/a.png"}},
        {"content/html/old/", true, true},
        {"content/card/any/role/7_big.pvr", true, false, {"content/card/card_png/role/7_big.png"}},
        {"content/card/treasure/7",
         true,
         false,
         {"content/card/card_png/treasure/7.png", "content/card/card_png/treasure/7_model.png",
          "content/card/card_png/treasure/7_small.png"}},
        {"content/ui/noExtension", false},
        {"content/card/other/1.png", false},
        {"", false},
        {"./", false},
        {".", false},
        {"content/./", false},
        {"content/html/old/../", false},
        {"../victim/", false},
        {device.outside("victim/"), false},
    };
    for (const Case& c : cases) {
        // The outputs start with wrong values, so the call has to reset them even for a name it
        // refuses.
        bool upToDate = true;
        bool advanceAnyway = true;
        Lines files{"stale"};
        EXPECT_EQ(policy.DealUpdateData(c.name, upToDate, advanceAnyway, files), c.understood) << c.name;
        EXPECT_EQ(upToDate, c.upToDate) << c.name;
        EXPECT_EQ(files, c.files) << c.name;
    }
    // Checked after all the names have run: the one listed folder is gone, and the files beside
    // and outside it are unchanged.
    EXPECT_FALSE(std::filesystem::exists(device.writable("content/html/old")));
    EXPECT_EQ(engine::readFile(device.writable("content/kept")), "untouched");
    EXPECT_EQ(engine::readFile(device.outside("victim/file")), "untouched");
}

}  // namespace
