// Fuzz targets for the formats that are read without a window.

#include <gtest/gtest.h>

#include "Classes/net/KxServiceWrapper.h"
#include "Classes/net/cDownloadLogic.h"
#include "common/table/cTableLoadJsonHelper.h"
#include "common/table/iTableManager.h"
#include "common/text/StringUtils.h"
#include "engine/io/FileSystem.h"
#include "engine/io/OpeningNote.h"
#include "tavixsupport/file/cDataProcess.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/peers/Device.h"
#include "tests/peers/InstantDownload.h"

namespace {

namespace fs = std::filesystem;
using namespace test;

class FuzzData : public testing::Test {
protected:
    /// Checks that nothing beside the writable root was made or removed, and empties that root.
    void expectConfined() const {
        EXPECT_EQ(std::distance(fs::directory_iterator(device.outside("")), {}), 2);
        EXPECT_TRUE(fs::is_empty(device.packaged("")));
        fs::remove_all(device.writable(""));
        fs::create_directory(device.writable(""));
    }

    DeviceFiles device;
};

/// The messages that a new connection hands out when a stream arrives in chunks of this size.
std::vector<std::string> pushed(std::string_view stream, size_t chunkSize) {
    std::vector<std::string> messages;
    KxServiceWrapper channel;
    channel.RegisterSocketService(KxServiceWrapper::kGameSocket, "127.0.0.1", 1);
    for (const uint32_t id : {pushId::kServerTime, pushId::kBroadcast}) {
        channel.registerCallback(id, [&](const KxProtocol& message) { messages.push_back(message.body.print()); });
    }
    for (size_t at = 0; at < stream.size(); at += chunkSize) {
        const std::string_view chunk = stream.substr(at, chunkSize);
        channel.onReceiveData(KxServiceWrapper::kGameSocket, chunk.data(), static_cast<int>(chunk.size()));
    }
    return messages;
}

TEST_F(FuzzData, PushFrames) {
    fuzz("push", [](std::string_view stream) {
        const auto atOnce = pushed(stream, stream.size());
        auto inPieces = pushed(stream, 3);
        // A frame that is too long ends a real connection. Here the later chunks still come.
        inPieces.resize(std::min(inPieces.size(), atOnce.size()));
        EXPECT_EQ(inPieces, atOnce);
    });
}

/// A table file, and a row as the download server sends it.
TEST_F(FuzzData, Tables) {
    fuzz("table", [](std::string_view input) {
        const auto [file, row] = twoFiles(input);
        nsCommon::iTableManager& tables = *nsCommon::GetTableManager();
        nsCommon::cTableLoadJsonHelper json;
        tables.AddEnum("colour", {"red", "green"});
        if (tables.LoadPropertyTable(0, file.data(), file.size(), &json)) {
            nsCommon::iPropertyTable& table = *tables.GetPropertyTable(0);
            table.AddProperty(nsCommon::StringSplit(row, "@"));
            table.GetProperty(row);

            std::vector<uint8_t> saved;
            EXPECT_TRUE(tables.SavePropertyTable(0, saved, &json));
            EXPECT_TRUE(tables.LoadPropertyTable(1, saved.data(), saved.size(), &json)) << "what is saved must load";
        }
        tables.LoadEnum(file.data(), file.size(), &json);
        nsCommon::TableManagerDestroy();
    });
}

/// The server's list, and the device's.
TEST_F(FuzzData, VersionLists) {
    fuzz("versions", [this](std::string_view input) {
        const auto [offered, present] = twoFiles(input);
        DeviceFiles::put(device.writable(InstantDownload::GetVersionNewFile()), offered);
        DeviceFiles::put(device.writable(InstantDownload::GetVersionNowFile()), present);

        InstantDownload download;
        download.SetDownloadLogic(cDownloadLogic::GetInstance());
        download.fails = [](const std::string& name) { return name.find("bad") != std::string::npos; };
        EXPECT_TRUE(download.runUpdate(input.size() + 1)) << "an update that never ends blocks the login";
        expectConfined();
    });
}

/// The note that a start reads to learn what was opening when the last one ended: whatever it names, only downloads go.
TEST_F(FuzzData, OpeningNotes) {
    engine::FileSystem::instance().reserve("own.txt");
    fuzz("note", [this](std::string_view note) {
        DeviceFiles::put(device.writable("own.txt"), "the player's");
        DeviceFiles::put(device.writable(engine::OpeningNote::kFileName), std::string(note));
        engine::OpeningNote::setAsideUnfinished();
        EXPECT_EQ(engine::readFile(device.writable("own.txt")), "the player's");
        expectConfined();
    });
}

/// An archive, or a deflated reply.
TEST_F(FuzzData, Zip) {
    fuzz("zip", [this](std::string_view bytes) {
        const std::string archive = device.writable("input.zip");
        DeviceFiles::put(archive, std::string(bytes));
        cDataProcess::unPack(archive, device.writable(""));
        cDataProcess::DecompressData(bytes, cDataProcess::kZlib);
        expectConfined();
    });
}

}  // namespace
