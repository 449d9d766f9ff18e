/*
 * Exercises file lookup, saving, name checks, the note of unfinished openings, XML and plist
 * reading, and stored settings, mostly through their failures. DeviceFiles supplies a packaged and
 * a writable place, and the tests put files there directly to set up what the code under test will
 * find. Damage is made by hand, by cutting texts short or altering a note, and a test then checks
 * both what is given up and what must survive.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/io/FileSystem.h"
#include "engine/io/OpeningNote.h"
#include "engine/io/Plist.h"
#include "engine/io/UserDefaults.h"
#include "engine/io/XmlReader.h"
#include "tests/peers/Device.h"

using namespace engine;
using std::filesystem::exists;
using testing::ElementsAre;

TEST(Files, ThePackageHidesDownloadsAndMissesAreNotRemembered) {
    const test::DeviceFiles device;
    const FileSystem& files = FileSystem::instance();
    EXPECT_EQ(files.read("art/a.txt"), std::nullopt);
    EXPECT_EQ(files.fullPath("art/a.txt"), "art/a.txt");

    // Reads the name that missed above, so a remembered miss would fail here. The length is given
    // because the text holds a zero byte: 4 + 1 + 6 = 11.
    device.put(device.writable("art/a.txt"), std::string("down\0loaded", 11));
    EXPECT_EQ(files.read("art/a.txt"), std::string("down\0loaded", 11));

    device.put(device.packaged("art/a.txt"), "packaged");
    EXPECT_EQ(files.read("art/a.txt"), "packaged");
    // A folder exists but has no content to read.
    EXPECT_TRUE(files.exists("art"));
    EXPECT_EQ(files.read("art"), std::nullopt);
    EXPECT_FALSE(files.exists(""));
}

TEST(Files, AFailedSaveLeavesTheOldContent) {
    const test::DeviceFiles device;
    const std::string path = device.writable("save");
    ASSERT_TRUE(saveFile(path, "old"));

    // Puts a link to /dev/full where saveFile writes before it replaces the file. Linux fails
    // writes to that device for lack of space, so the save breaks off while the old file is
    // untouched.
    std::filesystem::create_symlink("/dev/full", path + ".saving");
    EXPECT_FALSE(saveFile(path, "new"));
    EXPECT_EQ(readFile(path), "old");

    // The test does not remove the link, so the failed save must not leave it in the way of the
    // next one.
    EXPECT_TRUE(saveFile(path, "new"));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_FALSE(saveFile(device.writable("no/such/folder"), "x"));
}

TEST(Files, NamesThatLeaveTheRootAreRefused) {
    // Dots matter only where they make up a whole part of the path: a/..b and a../b are ordinary
    // names.
    for (const char* name : {"a", "a/b.png", "a/..b", "a../b", "./a", "a/"}) EXPECT_TRUE(staysBelowRoot(name)) << name;
    // a/../b is refused though it would end up inside the root: a part that is just two dots is
    // enough.
    for (const char* name : {"", "/a", "..", "../a", "a/../b", "a/..", "a//../b"})
        EXPECT_FALSE(staysBelowRoot(name)) << name;
    // Passed on as a C string, this name would end at the zero byte and become the parent folder.
    EXPECT_FALSE(staysBelowRoot(std::string_view("..\0a", 4)));
}

TEST(Files, OnlyPlainNamesNameOneFileWhereverTheyAreWrittenDown) {
    for (const char* name : {"a", "a/b.png", "a/", "a/..b", "a.../b", ".hidden", "\xE5\x90\x8D.png", "a b"})
        EXPECT_TRUE(isPlainName(name)) << name;
    // Stricter than staysBelowRoot, which accepts ./a: one file must not have two spellings, and a
    // control character must not break up a list or a message. Bytes above 0x7F are allowed, as
    // UTF-8 names need them.
    const std::string_view unplain[] = {
        "",
        ".",
        "./a",
        "a/./b",
        "..",
        "../a",
        "/a",
        std::string_view("a\0b", 3),
        "a\nb",
        "a\rb",
        "a\tb",
        "a\x01",
        "\x1b[2Ja",
        "a\x7f",
        "news/index.html\nsettings.txt",
        "\n",
    };
    for (const std::string_view name : unplain) EXPECT_FALSE(isPlainName(name)) << printableName(name);
    // The backslash is escaped too, so a name that contains the characters of an escape can't be
    // confused with an escaped byte.
    EXPECT_EQ(printableName("a\nb\\c\x7f\xE5"), "a\\x0Ab\\x5Cc\\x7F\xE5");
}

/// A process that ends while its files are open leaves the note as it stood then; the next start reads that.
class UnfinishedOpenings : public testing::Test {
protected:
    std::string below(const std::string& name) const { return device.writable(name); }
    /// Opens each (file, what goes with it) at once, and puts back the note as it was before any ended.
    void openAndDie(const std::vector<std::pair<std::string, std::string>>& openings) const {
        std::string note;
        {
            // Holds every opening at the same time, so that the note lists them all when it is
            // read at the end of this block. Leaving the block ends them, which is why the text is
            // written back afterwards.
            std::vector<std::unique_ptr<OpeningNote>> open;
            for (const auto& [file, setAside] : openings) {
                DeviceFiles::put(below(file), "opened");
                open.push_back(std::make_unique<OpeningNote>(below(file), setAside.empty() ? "" : below(setAside)));
            }
            note = readFile(below(OpeningNote::kFileName)).value();
        }
        DeviceFiles::put(below(OpeningNote::kFileName), note);
    }
    using DeviceFiles = test::DeviceFiles;
    const DeviceFiles device;
};

TEST_F(UnfinishedOpenings, OnlyTheDownloadThatANameStandsForGoesHoweverItIsSpelt) {
    // Marks the file as the client's own, which must protect it and the folder around it.
    FileSystem::instance().reserve("own/settings.txt");
    const std::vector<std::string> kept = {"own/settings.txt", "pictures/kept.png", "pages/kept/index.html"};
    for (const std::string& name : kept) DeviceFiles::put(below(name), "kept");
    openAndDie({
        {"pictures/gone.png", ""},
        {"pages/gone/index.html", "pages/gone"},
        // Each names, by a line break, another file beside itself.
        {"pictures/x\npictures/kept.png", ""},
        {"pages/x\npages/kept/index.html", "pages/x\npages/kept"},
        {"x\r\nown/settings.txt", ""},
        // Its folder holds what the client keeps.
        {"own/index.html", "own"},
    });
    // Plays the part of the next start. A name with a line break must go as one name, while the
    // kept file that its second half spells stays.
    OpeningNote::setAsideUnfinished();
    for (const std::string& name :
         {"pictures/gone.png", "pages/gone", "pictures/x\npictures/kept.png", "pages/x\npages/kept"})
        EXPECT_FALSE(exists(below(name))) << printableName(name);
    for (const std::string& name : kept) EXPECT_EQ(readFile(below(name)), "kept") << name;
    // Setting aside the folder own would have taken the reserved settings with it, so this opening
    // is left alone.
    EXPECT_TRUE(exists(below("own/index.html")));
    // The note is used up, so a later start does not act on it again.
    EXPECT_FALSE(exists(below(OpeningNote::kFileName)));
}

TEST_F(UnfinishedOpenings, ANoteOfAnEarlierFormOrDamagedIsNotTakenForNames) {
    for (const char* name : {"a.png", "b.png", "c.png"}) DeviceFiles::put(below(name), "kept");
    // Lines, as earlier versions wrote them, in which one name may have stood for two.
    DeviceFiles::put(below(OpeningNote::kFileName), "a.png\nb.png\n");
    OpeningNote::setAsideUnfinished();
    EXPECT_TRUE(exists(below("a.png")) && exists(below("b.png")));
    EXPECT_FALSE(exists(below(OpeningNote::kFileName)));

    openAndDie({{"a.png", ""}, {"b.png", ""}, {"c.png", ""}});
    std::string note = readFile(below(OpeningNote::kFileName)).value();
    // Each name follows its length, and b.png has 5 characters. Turning the 5 into a 9 makes the
    // entry claim more than the name holds, so reading must stop there: a.png goes, b.png and
    // c.png stay.
    const size_t second = note.find("5 b.png");
    ASSERT_NE(second, std::string::npos) << note;
    note.replace(second, 1, "9");
    DeviceFiles::put(below(OpeningNote::kFileName), note);
    OpeningNote::setAsideUnfinished();
    EXPECT_FALSE(exists(below("a.png"))) << "the names before the damage are whole";
    EXPECT_TRUE(exists(below("b.png")));
    EXPECT_TRUE(exists(below("c.png")));
}

TEST_F(UnfinishedOpenings, ARefusedDownloadGoesAndNothingElse) {
    FileSystem::instance().reserve("own/settings.txt");
    DeviceFiles::put(device.packaged("pictures/packaged.png"), "refused");
    for (const char* name : {"pictures/refused.png", "own/settings.txt"}) DeviceFiles::put(below(name), "refused");
    // Only the first is a download that may go. The others are a packaged file, a reserved file,
    // the folder that holds it and the root itself.
    for (const char* name : {"pictures/refused.png", "pictures/packaged.png", "own/settings.txt", "own", "."})
        OpeningNote::setAsideRefused(FileSystem::instance().fullPath(name));
    EXPECT_FALSE(exists(below("pictures/refused.png")));
    EXPECT_TRUE(exists(device.packaged("pictures/packaged.png")));
    EXPECT_TRUE(exists(below("own/settings.txt")));
}

TEST(Xml, KeepsAttributeOrderAndGivesTextInOnePiece) {
    struct Recorder : XmlHandler {
        void startElement(const std::string& name, const XmlAttributes& attributes) override {
            heard.push_back("<" + name);
            // Joins name and value without a sign between them, so z='1' is recorded as z1.
            for (const XmlAttribute& attribute : attributes) heard.back() += " " + attribute.name + attribute.value;
        }
        void textHandler(const std::string& text) override { heard.push_back(text); }
        void endElement(const std::string& name) override { heard.push_back(name + ">"); }
        std::vector<std::string> heard;
    } recorder;

    EXPECT_TRUE(readXml("<a z='1' b='2'>x &amp;\ny<![CDATA[<z>]]></a>", recorder));
    // The entity, the line break and the CDATA section must arrive in one call; three pieces would
    // make three entries.
    EXPECT_THAT(recorder.heard, ElementsAre("<a z1 b2", "x &\ny<z>", "a>"));
    // Nothing at all, an element left open, a wrong closing tag, and a byte that cannot occur in
    // UTF-8.
    for (const char* damaged : {"", "<a>", "<a></b>", "<a>\xFF</a>"}) EXPECT_FALSE(readXml(damaged, recorder));
}

TEST(Plist, ReadsNestedValuesAndFallsBackForTheRest) {
    const Plist root = Plist::parse(R"(<plist version="1.0"><dict>
        <key>frame</key><dict><key>box</key><string>{{2,-4},{64.5,32}}</string><key>turned</key><true/></dict>
        <key>empty</key><string/>
        <key>list</key><array><integer>7</integer><real>0.25</real></array>
    </dict></plist>)");

    // Finds the four numbers through the nested braces and fills up with 0 to the five asked for.
    EXPECT_THAT(root["frame"]["box"].numbers(5), ElementsAre(2, -4, 64.5, 32, 0));
    EXPECT_TRUE(root["frame"]["turned"].boolean());
    // An empty string is a value that is there, so the fallback is not used.
    EXPECT_EQ(root["empty"].text("fallback"), "");
    EXPECT_EQ(root["list"].children().at(0).integer(), 7);
    EXPECT_EQ(root["list"].children().at(1).number(), 0.25);
    // Looking up a missing key gives something that can be asked again, so a whole chain ends in
    // the fallback.
    EXPECT_EQ(root["no"]["such"].integer(9), 9);
}

TEST(Plist, ADamagedOrBottomlessOneDoesNotExist) {
    std::string opening, closing;
    for (int i = 0; i < 100000; ++i) {
        opening += "<array>";
        closing += "</array>";
    }
    // The tags match, so only the depth of 100000 can be the reason to refuse. Reading that deep
    // by plain recursion could exhaust the stack.
    EXPECT_FALSE(Plist::parse(opening + closing).exists());
    EXPECT_FALSE(Plist::parse("<plist><dict><key>a</key>").exists());
}

TEST(UserDefaults, ValuesOfAnyBytesOutlastTheProcess) {
    const test::DeviceFiles device;
    // Holds quotes, a backslash, a line break and bytes that are not text, and serves as both key
    // and value, so both need escaping.
    const std::string awkward = "a \"b\" \\\n\xFF\x01";
    UserDefaults::instance().setText(awkward, awkward);
    UserDefaults::instance().setText("empty", "");
    UserDefaults::instance().setInteger("server", -3);
    UserDefaults::instance().setNumber("volume", 0.1);
    UserDefaults::instance().setBoolean("music", false);

    // A second store reads the file while the first still exists, so each set must have reached
    // the file without a separate save.
    const UserDefaults reopened(device.writable("settings.txt"));
    EXPECT_EQ(reopened.text(awkward), awkward);
    EXPECT_EQ(reopened.text("empty", "fallback"), "");
    EXPECT_EQ(reopened.integer("server"), -3);
    // Compared exactly, so the number must be written with enough digits to give the same double
    // back.
    EXPECT_EQ(reopened.number("volume"), 0.1);
    // The fallback is true, so false can only come from the file.
    EXPECT_FALSE(reopened.boolean("music", true));
    EXPECT_TRUE(reopened.boolean("never set", true));
}

TEST(UserDefaults, ADamagedStoreIsSetAside) {
    const test::DeviceFiles device;
    const std::string path = device.writable("settings.txt");
    // The first text begins with a whole pair for a, yet a must not be found: a damaged store is
    // given up entirely, not read as far as it goes.
    for (const char* damaged : {"\"a\" \"1\"\n\"b\" \"cut", "\"a\"", "plain words"}) {
        device.put(path, damaged);
        UserDefaults store(path);
        EXPECT_FALSE(store.contains("a"));
        EXPECT_EQ(readFile(path + ".damaged"), damaged);
        store.setInteger("a", 2);
        // Reads the file afresh, to show that the path works again once the damaged text has been
        // put aside.
        EXPECT_EQ(UserDefaults(path).integer("a"), 2);
    }
}
