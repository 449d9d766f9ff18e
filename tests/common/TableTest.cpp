/*
 * Checks property tables from the text of a file to the packed bytes of a row and back, through
 * the JSON, tab-separated and SQLite loaders. The fixture loads table 1 from JSON held in memory
 * and turns its rows into text again, so most expectations are plain strings. Other tests save to
 * a temporary device folder to compare the loaders and their failures.
 */
#include <gmock/gmock.h>

#include "common/table/cTableLoadIexHelper.h"
#include "common/table/cTableLoadJsonHelper.h"
#include "common/table/cTableLoadSqliteHelper.h"
#include "common/table/cTableManager.h"
#include "tests/peers/Device.h"

using namespace nsCommon;
using testing::ElementsAre;

namespace {

class Tables : public testing::Test {
protected:
    // Loads from memory into table 1, replacing its rows on success.
    bool load(std::string_view text) { return manager.LoadPropertyTable(1, text.data(), text.size(), &json); }
    cPropertyTable& table() { return *manager.GetPropertyTable(1); }

    TextTable rows() {
        TextTable texts(table().GetPropertyCount());
        for (unsigned i = 0; i < texts.size(); ++i) table().Property2String(table().GetProperty(i), texts[i]);
        return texts;
    }

    // Joins the first cell of each row, so that one short string shows both which rows exist and
    // their order.
    std::string keys() {
        std::string all;
        for (const TextRow& row : rows()) all += row[0];
        return all;
    }

    // Must stay ahead of the JSON loader, whose initializer asks it for the writable folder.
    test::DeviceFiles device;
    cTableManager manager;
    cTableLoadJsonHelper json{device.writable("")};
};

TEST_F(Tables, CellsArePackedAndConvertedByType) {
    manager.AddEnum("quality", {"low", "high"});
    ASSERT_TRUE(load(R"j([["id(string)", "a(int8)", "b(int16)x", "c", "d(float)", "e(quality)", "f(unknown)", "g)("],
                         ["one", "-1", "70000", "3.9", "1e3", "high", "text", " -7"],
                         ["two", "abc", "-2", "", "0.5", "other", "", "+8"]])j"));

    // 70000 keeps its low 16 bits, 70000 - 65536 = 4464, and -1 in eight bits reads back as 255.
    // Text without a number becomes 0, and an empty text cell is written out as "0".
    EXPECT_EQ(rows(), (TextTable{{"one", "255", "4464", "3", "1000.000000", "high", "text", "-7"},
                                 {"two", "0", "-2", "0", "0.500000", "0", "0", "8"}}));
    const stProperty& row = *table().GetProperty("one");
    // Cells follow each other without padding: id at 0, a at 32, b at 33, c at 35, d at 39, e at
    // 43, f at 45 and g at 77. An unknown type is stored as a 32-byte text, a missing one as a
    // four-byte integer.
    EXPECT_EQ(row.size(), 32u + 1 + 2 + 4 + 4 + 2 + 32 + 4);
    EXPECT_EQ(row.read<int16_t>(33), 4464);
    EXPECT_EQ(row.read<float>(39), 1000);
    EXPECT_EQ(row.text(45), "text");
    // An offset beyond the row's 81 bytes reads as 0.
    EXPECT_EQ(row.read<int32_t>(500), 0);
    // A name the enum does not have is stored as 0xFFFF, although it prints as "0".
    EXPECT_EQ(table().GetProperty("two")->read<uint16_t>(43), 0xFFFF);
}

TEST_F(Tables, AnOverLongRowIsSkippedAndAShortOneEndsTheLoad) {
    const std::string fits(31, 'x');
    // With the y the key has 32 characters and its row is left out; 31 fit the 32-byte cell.
    EXPECT_TRUE(load(R"j([["id(string)"], [")j" + fits + R"(y"], [")" + fits + R"("]])"));
    EXPECT_EQ(keys(), fits);

    // The load reports failure at "b" and never reaches "c", but the row read before it stays.
    EXPECT_FALSE(load(R"j([["id(string)", "hp"], ["a", "1"], ["b"], ["c", "3"]])j"));
    EXPECT_EQ(keys(), "a");
    EXPECT_EQ(table().GetPropertyDataLength(), 36u);

    for (const char* damaged : {"", "[[\"id\"],", "{}", "[1]", "[[1]]"}) EXPECT_FALSE(load(damaged)) << damaged;
    // None of the damaged texts has touched the rows loaded earlier.
    EXPECT_EQ(keys(), "a");
}

TEST_F(Tables, EditingKeepsOrderAndSetsTheModifyFlags) {
    ASSERT_TRUE(load(R"j([["id(string)"], ["b"], ["d"], ["a"]])j"));
    const stProperty* d = table().GetProperty("d");
    EXPECT_EQ(table().GetNextProperty("b"), d);
    EXPECT_EQ(table().GetPreviouProperty("a"), d);
    EXPECT_FALSE(table().GetNextProperty("a") || table().GetPreviouProperty("b") || table().GetPreviouProperty("z"));

    table().ClearModifyFlag();
    // Each of these edits is refused: two cells for one column, an unknown key, and an index just
    // past the last row. None may set a flag.
    EXPECT_FALSE(table().AddProperty(TextRow{"too", "many"}) || table().DeleteProperty("z") ||
                 table().DeleteProperty(3));
    EXPECT_EQ(table().GetModifyFlag(), 0u);
    table().InsertProprety(0, d);
    EXPECT_EQ(table().GetModifyFlag(), 4u);
    // Removes the row at its old place while the one inserted in front stays: d, b, d, a becomes
    // d, b, a.
    table().DeleteProperty(d);
    table().AddProperty(TextRow{"c"});
    EXPECT_EQ(table().GetModifyFlag(), 7u);
    EXPECT_EQ(keys(), "dbac");

    table().SortByName(false);
    EXPECT_EQ(keys(), "dcba");

    // Compared by their first letter, "b1" and "b2" are equal, and "a" passes both on its way to the front.
    ASSERT_TRUE(load(R"j([["id(string)"], ["b1"], ["b2"], ["a"]])j"));
    // Bringing "a" to the front swaps "b1" behind "b2", so equal rows do not keep their order.
    table().SortByName(true, [](const char* a, const char* b) { return a[0] - b[0]; });
    EXPECT_EQ(keys(), "ab2b1");
}

TEST_F(Tables, AnEnumMayHaveAnEmptyNameButARowWithoutCellsNamesNone) {
    const std::string_view enums = R"j([["", "x"], [], ["quality", "low", "high"]])j";
    ASSERT_TRUE(manager.LoadEnum(enums.data(), enums.size(), &json));
    std::vector<std::string> names;
    manager.GetAllEnumName(names);
    EXPECT_THAT(names, ElementsAre("", "quality"));
    EXPECT_EQ(manager.GetEnumValue("", "x"), 0);
}

TEST_F(Tables, EveryLoaderGivesBackWhatItSaved) {
    cTableLoadIexHelper tabs(device.writable(""));
    cTableLoadSqliteHelper database(device.writable("tables.db"), true);
    const std::string name = "odd\"; name";
    const TextTable expected{{"z", "120", "high", "勇者's \"sword\""}, {"a", "-1", "low", "0"}};
    manager.AddEnum("quality", {"low", "high"});
    ASSERT_TRUE(load(R"j([["id(string)", "hp", "q(quality)", "t(string64)"]])j"));
    for (const TextRow& row : expected) table().AddProperty(row);

    // Each loader first proves that it holds nothing yet, then saves what the loader before it
    // brought back.
    for (iTableIOLoadHelper* loader : std::initializer_list<iTableIOLoadHelper*>{&json, &tabs, &database}) {
        EXPECT_FALSE(loader->IsTableExistIO(name) || manager.LoadPropertyTable(1, name, loader));
        ASSERT_TRUE(manager.SaveEnum("enums", loader) && manager.SavePropertyTable(1, name, loader));
        EXPECT_TRUE(loader->IsTableExistIO(name) && loader->IsEnumExistIO("enums"));

        manager.ClearEnum();
        manager.ClearPropertyTable();
        // The enum has to come first, because a column of the table is typed by its name.
        ASSERT_TRUE(manager.LoadEnum("enums", loader) && manager.LoadPropertyTable(1, name, loader));
        EXPECT_EQ(rows(), expected);
        // The length shows that the column types came back as well as the texts.
        EXPECT_EQ(table().GetPropertyDataLength(), 32u + 4 + 2 + 64);
    }
}

TEST_F(Tables, AFailedExportSaysSoAndLosesNothing) {
    const TextTable good{{"id", "hp"}, {"a", "1"}};
    cTableLoadSqliteHelper database(device.writable("tables.db"), true);
    ASSERT_TRUE(database.ExportTable("t", good));
    // Two rows share an id here, and the next export has a row that is too short. Both fail and
    // leave the stored table as it was.
    EXPECT_FALSE(database.ExportTable("t", {{"id", "hp"}, {"same", "1"}, {"same", "2"}}));
    EXPECT_FALSE(database.ExportTable("t", {{"id", "hp"}, {"short"}}));
    TextTable stored;
    EXPECT_TRUE(database.ImportTable("t", stored));
    EXPECT_EQ(stored, good);

    const std::string nowhere = device.writable("no/such/folder/");
    EXPECT_FALSE(cTableLoadSqliteHelper(nowhere + "db", true).ExportTable("t", good));
    EXPECT_FALSE(cTableLoadJsonHelper(nowhere).ExportTable("t", good));
    EXPECT_FALSE(cTableLoadIexHelper(nowhere).ExportTable("t", good));
}

TEST_F(Tables, TabSeparatedFilesDropEmptyCellsAndLines) {
    const std::string wide(3000, 'w');
    device.put(device.writable("t.iex"), "a\t\tb\rc\r\n" + wide + "\r\n\r\nlast");
    cTableLoadIexHelper tabs(device.writable(""));
    TextTable whole, streamed;
    EXPECT_TRUE(tabs.ImportTable("t", whole) && tabs.ImportTableFromStream("t", streamed));
    // Read whole, the file loses the carriage return within the cell, giving "bc", and its blank
    // line is skipped.
    EXPECT_THAT(whole, ElementsAre(TextRow{"a", "bc"}, TextRow{wide}, TextRow{"last"}));
    // The streamed reader ends a line at its first carriage return and stops at the first line without a cell.
    EXPECT_THAT(streamed, ElementsAre(TextRow{"a", "b"}, TextRow{wide}));
}

}  // namespace
