/*
 * Checks path folding, directory trees and the unpacking of streams and archives. The fixture
 * pairs a device's directories with the shared cFileSupport, and the tests look on disk for what a
 * call left there. Archives are stored outside the writable root and unpacked into it, so an entry
 * that breaks out can be told from one that stays. Compression touches no files and runs without
 * the fixture. Streams and archives are both tried exactly at cDataProcess::kMostUnpacked and one
 * byte past it.
 */
#include "engine/io/FileSystem.h"
#include "tavixsupport/file/cDataProcess.h"
#include "tavixsupport/file/cFileSupport.h"
#include "tests/peers/Device.h"

namespace {

using namespace nsTavixsuport;
using namespace test;
using engine::readFile;
using std::filesystem::exists;

class Files : public testing::Test {
protected:
    bool unpack(const std::string& archive) {
        device.put(device.outside("a.zip"), archive);
        return cDataProcess::unPack(device.outside("a.zip"), device.writable(""));
    }

    DeviceFiles device;
    cFileSupport& files = *cFileSupport::GetInstance();
};

TEST_F(Files, PathsSplitAndFold) {
    struct Case {
        std::string (cFileSupport::*operation)(const std::string&) const;
        std::string path, expected;
    };
    // Parents fold away, and one too many stops at the root: "/a/b/../../../c" gives "/c". The
    // extension starts at the last dot of the whole path, slashes or not, hence ".old/file".
    const Case cases[] = {
        {&cFileSupport::GetPath, "a/b/../c", "a/c"},
        {&cFileSupport::GetPath, "b/../c", "c"},
        {&cFileSupport::GetPath, "/a/b/../../../c", "/c"},
        {&cFileSupport::GetFileName, "plain", "plain"},
        {&cFileSupport::GetFileNameNotExt, "a.b/c.d.e", "c.d"},
        {&cFileSupport::GetFileExt, "dir.old/file", ".old/file"},
        {&cFileSupport::GetFileExt, "x/readme", ""},
        {&cFileSupport::GetDirectory, "/x", ""},
        {&cFileSupport::GetDirectory, "a/b/c.png", "a/b/"},
        {&cFileSupport::GetRelativeDirectory, device.writable("a/b/c.png"), "a/b/"},
    };
    for (const Case& c : cases) EXPECT_EQ((files.*c.operation)(c.path), c.expected) << c.path;
}

TEST_F(Files, TreesAreMadeAndRemovedWithoutFollowingLinks) {
    // Without a slash at its end, the last part counts as a file name, so "a/b/c" makes "a/b" and
    // stops there.
    EXPECT_TRUE(files.CreateTreeDir(device.writable("a/b/c")));
    EXPECT_TRUE(exists(device.writable("a/b")));
    EXPECT_FALSE(exists(device.writable("a/b/c")));
    EXPECT_TRUE(files.GetWriteFile("a/d/.hidden", "wb"));
    // This must fail because ".hidden" is now a plain file and cannot become a directory.
    EXPECT_FALSE(files.GetWriteFile("a/d/.hidden/file", "wb"));

    device.put(device.outside("keep/file"), "kept");
    // Removing "a/" has to delete the link itself; going through it would delete the kept file
    // outside.
    std::filesystem::create_directory_symlink(device.outside("keep"), device.writable("a/link"));
    EXPECT_TRUE(files.RemoveTreeDir(device.writable("a/")));
    EXPECT_FALSE(exists(device.writable("a")));
    EXPECT_EQ(readFile(device.outside("keep/file")), "kept");
    EXPECT_TRUE(files.RemoveTreeDir(device.writable("a/")));
}

TEST_F(Files, InitMovesNamedFilesUnderTheWritableRoot) {
    device.put(device.packaged("x/old"), "bytes");
    EXPECT_TRUE(files.Init({"", "x/old", "missing"}));
    EXPECT_EQ(files.GetFullPath("x/y/../old"), device.writable("x/old"));
}

TEST(Compression, ReadsZlibAndGzipAndKeepsWholeBlocksOfADamagedStream) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; without it each string would end at its first one.
    const std::string zlibHi = "\x78\x9c\xcb\xc8\x04\x00\x01\x3b\x00\xd2"s;
    const std::string gzipHi = "\x1f\x8b\x08\0\0\0\0\0\0\x03\xcb\xc8\x04\0\xac\x2a\x93\xd8\x02\0\0\0"s;
    EXPECT_EQ(cDataProcess::CompressData("hi", 1), zlibHi);
    EXPECT_EQ(cDataProcess::DecompressData(zlibHi, 1), "hi");
    EXPECT_EQ(cDataProcess::DecompressData(gzipHi, 1), "hi");
    EXPECT_EQ(cDataProcess::DecompressData("not a stream", 1), "");
    EXPECT_EQ(cDataProcess::CompressData("", 1), "");
    EXPECT_EQ(cDataProcess::CompressData("hi", 2), "");

    const std::string bytes = noise(0x60000);
    const std::string stream = cDataProcess::CompressData(bytes, 1);
    EXPECT_TRUE(cDataProcess::DecompressData(stream, 1) == bytes);
    // The stream is cut inside its data. Expected back are the first 0x40000 of 0x60000 bytes,
    // neither nothing nor a partly filled block.
    EXPECT_TRUE(cDataProcess::DecompressData(stream.substr(0, 0x50000), 1) == bytes.substr(0, 0x40000));
}

TEST(Compression, AStreamThatWouldInflateBeyondTheBoundGivesNothing) {
    const std::string most(cDataProcess::kMostUnpacked, 'z');
    EXPECT_EQ(cDataProcess::DecompressData(cDataProcess::CompressData(most, 1), 1).size(), most.size());
    EXPECT_EQ(cDataProcess::DecompressData(cDataProcess::CompressData(most + 'z', 1), 1), "");
}

TEST_F(Files, ArchivesUnpackUnlessHostileOrDamaged) {
    const std::string big = noise(20000);
    EXPECT_TRUE(unpack(zipOf({{"page/", ""}, {"page/big", big}, {"page/..dots", ""}})));
    EXPECT_TRUE(readFile(device.writable("page/big")) == big);
    EXPECT_EQ(readFile(device.writable("page/..dots")), "");

    // The last name stays inside the root, but no entry lists its directory, as "page/" did for
    // "page/big" above.
    for (const std::string& name : {std::string("../escaped"), std::string("page/../../escaped"),
                                    device.outside("escaped"), std::string("unlisted/file")}) {
        EXPECT_FALSE(unpack(zipOf({{name, "x"}}))) << name;
    }
    EXPECT_FALSE(exists(device.outside("escaped")));

    std::string damaged = zipOf({{"damaged", big}});
    // One flipped bit in the middle of the archive must fail the call and leave no file behind.
    damaged[damaged.size() / 2] ^= 1;
    EXPECT_FALSE(unpack(damaged));
    EXPECT_FALSE(exists(device.writable("damaged")));
    EXPECT_FALSE(unpack(big));
}

TEST_F(Files, ArchivesThatUnpackBeyondTheBoundAreRefused) {
    const size_t most = cDataProcess::kMostUnpacked;
    EXPECT_TRUE(unpack(zipOf({{"all", std::string(most, 'z')}})));
    EXPECT_FALSE(unpack(zipOf({{"large", std::string(most + 1, 'z')}})));
    // Each entry fits by itself. Their sum counts, and it passes an even bound by one byte.
    EXPECT_FALSE(unpack(zipOf({{"first", std::string(most / 2, 'z')}, {"second", std::string(most / 2 + 1, 'z')}})));
    EXPECT_FALSE(exists(device.writable("large")));
    EXPECT_FALSE(exists(device.writable("second")));
}

}  // namespace
