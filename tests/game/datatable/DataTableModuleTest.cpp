// The data-table module: asynchronous reads, row framing, the Id index and the failure reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRSound.h"
#include "GameMain/Scripts/DataTable/DRUIGroup.h"
#include "GameMain/Scripts/DataTable/DataTableExtension.h"
#include "platform/core/FileReader.h"
#include "platform/core/Log.h"
#include "platform/framework/datatable/DataTableWriter.h"
#include "support/HostileFiles.h"
#include "tests/game/datatable/DataTableTestSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using datatable_test::TableHarness;

// Builds one row as it stands in a table file: the cells first, then their total length in front.
// Id 1, "Main" and 10 give a body of 1 + 5 + 1 = 7 bytes, so the framed row starts with 07.
Bytes UIGroupRow(int id, const std::string& name, int depth) {
    plat::DataTableWriter body;
    body.Write7BitEncodedInt32(id);
    body.WriteString(name);
    body.Write7BitEncodedInt32(depth);
    plat::DataTableWriter framed;
    framed.WriteRow(body.Bytes());
    return framed.Take();
}

// Joins framed rows, or raw bytes of a broken row, into one file; the format has nothing between
// rows, only each row's own length.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Follows a table through its whole life: request, later delivery, lookup, destruction. The file
// holds Id 2 before Id 1, so file order and Id order differ and each lookup shows which one it
// uses.
TEST(DataTableModule, ReadsLaterAndAnnouncesSuccessWithTheUserData) {
    TableHarness h;
    std::string asset =
        h.WriteTable("UIGroup", Concat({UIGroupRow(2, "Popup", 20), UIGroupRow(1, "Main", 10)}));
    // Only the address matters: it must come back unchanged with the outcome, so the requester can
    // tell that the answer is its own.
    int owner = 0;
    Varnel::DataTableExtension::LoadDataTable(*h.tables, "UIGroup", asset, &owner);
    EXPECT_TRUE(h.outcomes.empty()) << "nothing is delivered inside the request";
    h.RunUntil(1);
    ASSERT_EQ(h.outcomes.size(), 1u);
    EXPECT_TRUE(h.outcomes[0].success) << h.outcomes[0].error;
    EXPECT_EQ(h.outcomes[0].assetName, asset);
    EXPECT_EQ(h.outcomes[0].userData, &owner);

    auto table = h.tables->GetDataTable<Varnel::DRUIGroup>();
    ASSERT_TRUE(table);
    auto rows = table.GetAllDataRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Id(), 2) << "file order is kept";
    EXPECT_EQ(rows[1]->Name(), "Main");
    EXPECT_EQ(table.GetDataRow(1)->Depth(), 10);
    // An unknown Id gives null, so callers have to test the pointer before using the row.
    EXPECT_EQ(table.GetDataRow(3), nullptr);

    // The rows fetched above are used again after this, so the pointers must keep their rows alive
    // by themselves; otherwise the last check would read a freed row.
    EXPECT_TRUE(h.tables->DestroyDataTable<Varnel::DRUIGroup>());
    EXPECT_FALSE(h.tables->GetDataTable<Varnel::DRUIGroup>());
    EXPECT_EQ(rows[1]->Name(), "Main") << "rows handed out outlive the table";
}

// Zero bytes hold zero rows and no broken one, so the load succeeds and the table exists with a
// count of 0.
TEST(DataTableModule, EmptyFileIsATableWithNoRows) {
    TableHarness h;
    std::string asset = h.WriteTable("UIGroup", {});
    Varnel::DataTableExtension::LoadDataTable(*h.tables, "UIGroup", asset, nullptr);
    h.RunUntil(1);
    ASSERT_EQ(h.outcomes.size(), 1u);
    EXPECT_TRUE(h.outcomes[0].success);
    EXPECT_EQ(h.tables->GetDataTable<Varnel::DRUIGroup>().Count(), 0);
}

// The first body has 7 bytes, 4 for the known cells and 3 more. The next row must be found through
// the row length and not from where the last cell ended; the second row is there to show it, as
// its Id would otherwise be read out of the 0xEE bytes.
TEST(DataTableModule, BytesAfterTheLastCellAreSkipped) {
    TableHarness h;
    plat::DataTableWriter body;
    body.Write7BitEncodedInt32(1);
    body.WriteString("A");
    body.Write7BitEncodedInt32(5);
    body.WriteBytes({0xEE, 0xEE, 0xEE});  // a later tool's extra column
    plat::DataTableWriter file;
    file.WriteRow(body.Bytes());
    std::string asset = h.WriteTable("UIGroup", Concat({file.Bytes(), UIGroupRow(2, "B", 6)}));
    Varnel::DataTableExtension::LoadDataTable(*h.tables, "UIGroup", asset, nullptr);
    h.RunUntil(1);
    ASSERT_TRUE(h.outcomes.at(0).success) << h.outcomes[0].error;
    auto table = h.tables->GetDataTable<Varnel::DRUIGroup>();
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.GetDataRow(2)->Name(), "B");
}

// A broken table file and the pieces its error text must contain.
struct BadFile {
    const char* what;
    Bytes bytes;
    std::vector<std::string> mustName;  // parts of the error text
};

// Most cases put a good row first, so the report has to say row 2; rows are counted from 1. The
// truncated body claims 5 bytes and has 3. The body 02 01 41 holds Id 2 and the name "A" and has
// nothing left for Depth. In the last string case the length is 9 while the row has only two bytes
// after it.
TEST(DataTableModule, MalformedFilesFailTheTableNamingFileRowAndColumn) {
    Bytes good = UIGroupRow(1, "Main", 10);
    const BadFile cases[] = {
        {"truncated body", Concat({good, {0x05, 0x02, 0x02, 0x41}}), {"row 2", "past the end"}},
        {"over-long row length", Concat({good, {0xFF, 0xFF, 0xFF, 0xFF, 0x8F}}), {"row 2", "row length"}},
        {"negative row length",
         Concat({good, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00}}),
         {"row 2", "negative row length"}},
        {"body ends inside the last cell", Concat({good, {0x03, 0x02, 0x01, 0x41}}), {"row 2", "'Depth'"}},
        {"negative string length",
         {0x06, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
         {"row 1", "'Name'", "negative"}},
        {"string length past the row",
         {0x04, 0x01, 0x09, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47},
         {"row 1", "'Name'"}},
        {"duplicate Id", Concat({good, UIGroupRow(1, "Again", 3)}), {"row 2", "duplicate Id 1"}},
    };
    for (const auto& c : cases) {
        // A fresh harness for each case: a second table of the same class and name would be
        // refused, and outcomes of earlier cases would add to the count.
        TableHarness h;
        std::string asset = h.WriteTable("UIGroup", c.bytes);
        int owner = 0;
        Varnel::DataTableExtension::LoadDataTable(*h.tables, "UIGroup", asset, &owner);
        h.RunUntil(1);
        ASSERT_EQ(h.outcomes.size(), 1u) << c.what;
        const auto& o = h.outcomes[0];
        EXPECT_FALSE(o.success) << c.what;
        EXPECT_EQ(o.userData, &owner) << c.what;
        EXPECT_NE(o.error.find("UIGroup.bytes"), std::string::npos) << c.what << ": " << o.error;
        for (const auto& part : c.mustName)
            EXPECT_NE(o.error.find(part), std::string::npos) << c.what << ": " << o.error;
        // The table object is still there after a failed load, but the good first row must not
        // stay in it.
        EXPECT_EQ(h.tables->GetDataTable<Varnel::DRUIGroup>().Count(), 0) << c.what << ": no half table";
    }
}

// WriteTable is not called here, so the path names a file that does not exist. The failure comes
// the same way as a success, as one outcome with the user data.
TEST(DataTableModule, AMissingFileIsReportedWithItsName) {
    TableHarness h;
    int owner = 0;
    Varnel::DataTableExtension::LoadDataTable(*h.tables, "UIGroup",
                                              "Assets/GameMain/DataTables/UIGroup.bytes", &owner);
    h.RunUntil(1);
    ASSERT_EQ(h.outcomes.size(), 1u);
    EXPECT_FALSE(h.outcomes[0].success);
    EXPECT_EQ(h.outcomes[0].userData, &owner);
    EXPECT_NE(h.outcomes[0].error.find("UIGroup.bytes"), std::string::npos) << h.outcomes[0].error;
}

// The name must hold a row class and at most one underscore part. An empty name and one with two
// underscores fail on their form; the last has a good form, but no class goes by "Varnel.DR" plus
// that name.
TEST(DataTableModule, RefusedRequestsWarnAndStillReportAFailure) {
    struct Case {
        std::string name;
        std::string warning;
    };
    const Case cases[] = {
        {"", "Data table name is invalid."},
        {"Sound_A_B", "Data table name is invalid."},
        {"NoSuchTable", "Can not get data row type with class name 'Varnel.DRNoSuchTable'."},
    };
    for (const auto& c : cases) {
        TableHarness h;
        // Has to exist before the request, since the warning is logged during the call and is
        // checked before anything runs.
        plat::LogCapture log;
        int owner = 0;
        std::string asset = "Assets/GameMain/DataTables/" + c.name + ".bytes";
        Varnel::DataTableExtension::LoadDataTable(*h.tables, c.name, asset, &owner);
        EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, c.warning)) << c.name;
        // A refused request must not leave an empty table behind, which would later look like a
        // loaded one.
        EXPECT_EQ(h.tables->Count(), 0) << c.name;
        h.RunUntil(1);
        // Whoever waits for the file hears of the refusal instead of waiting for ever.
        ASSERT_EQ(h.outcomes.size(), 1u) << c.name;
        EXPECT_FALSE(h.outcomes[0].success);
        EXPECT_EQ(h.outcomes[0].assetName, asset);
        EXPECT_EQ(h.outcomes[0].userData, &owner);
    }
}

// The part before the underscore picks the row class and the part after it names the table:
// "Sound" gives the unnamed table of DRSound, "Sound_X" the one called "X". Both files hold the
// same Id 2001, which is no duplicate because Ids need to be unique only within one table.
TEST(DataTableModule, AnUnderscoreNamesATableOfTheSameRowClass) {
    TableHarness h;
    plat::DataTableWriter body;
    // The Id comes before the string and the other ints after it, in the row class's cell order;
    // 32001 is the AssetId checked below. Numbers above 127 take several bytes: 2001 is 15 * 128 +
    // 81, so D1 0F.
    for (int v : {2001}) body.Write7BitEncodedInt32(v);
    body.WriteString("BGM0");
    for (int v : {32001, 1, 1}) body.Write7BitEncodedInt32(v);
    plat::DataTableWriter file;
    file.WriteRow(body.Bytes());
    std::string plain = h.WriteTable("Sound", file.Bytes());
    std::string named = h.WriteTable("Sound_X", file.Bytes());
    Varnel::DataTableExtension::LoadDataTable(*h.tables, "Sound", plain, nullptr);
    Varnel::DataTableExtension::LoadDataTable(*h.tables, "Sound_X", named, nullptr);
    h.RunUntil(2);
    ASSERT_EQ(h.outcomes.size(), 2u);
    EXPECT_TRUE(h.outcomes[0].success && h.outcomes[1].success);
    EXPECT_EQ(h.tables->GetDataTable<Varnel::DRSound>().GetDataRow(2001)->AssetId(), 32001);
    EXPECT_EQ(h.tables->GetDataTable<Varnel::DRSound>("X").Count(), 1);
    EXPECT_EQ(h.tables->Count(), 2);
}

// The refusal shows in the returned handle, which tests false, and in an error in the log. The
// first table stays, so the count is still 1.
TEST(DataTableModule, ASecondTableOfTheSameClassAndNameIsRefused) {
    TableHarness h;
    plat::LogCapture log;
    EXPECT_TRUE(h.tables->CreateDataTable<Varnel::DRUIGroup>());
    EXPECT_FALSE(h.tables->CreateDataTable<Varnel::DRUIGroup>());
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Already exist data table"));
    EXPECT_EQ(h.tables->Count(), 1);
}

TEST(DataTableModule, PathsOutsideTheContentTreeAreNotRead) {
    TableHarness h;
    // Creates the table directly and reads through its base, so the paths reach ReadData without
    // the name handling of LoadDataTable.
    auto table = h.tables->CreateDataTable<Varnel::DRUIGroup>();
    // One path climbs out of the content root and the other is absolute. Each request still gets
    // its own failed outcome, so nobody waits for an answer that doesn't come.
    table.Base()->ReadData("../outside.bytes", 100, nullptr);
    table.Base()->ReadData("/etc/passwd", 100, nullptr);
    h.RunUntil(2);
    ASSERT_EQ(h.outcomes.size(), 2u);
    EXPECT_FALSE(h.outcomes[0].success);
    EXPECT_FALSE(h.outcomes[1].success);
}

// A table swapped for a FIFO, a device behind a link or a file past any table is a failed load, at once,
// instead of a read that blocks or fills the memory.
TEST(DataTableModule, OnlyRegularFilesOfASaneSizeAreRead) {
    TableHarness h;
    const std::filesystem::path folder = h.Root() / "Assets/GameMain/DataTables";
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so the kind
    // of file has to be known before a plain open.
    MakeFifo(folder / "UIGroup.bytes");
    MakeEndlessLink(folder / "Sound.bytes");
    // One byte past the limit is enough to be refused. The file is sparse, so its size costs the
    // test hardly any disk space.
    MakeSparseFile(folder / "Entity.bytes", plat::FileReader::MaxContentBytes + 1);
    // The FIFO's path goes along so that a read stuck on it can be released and the test fails
    // instead of hanging; false means that no release was needed.
    EXPECT_FALSE(RunFreeingFifos(
        [&] {
            for (const char* name : {"UIGroup", "Sound", "Entity"})
                Varnel::DataTableExtension::LoadDataTable(
                    *h.tables, name, std::string("Assets/GameMain/DataTables/") + name + ".bytes", nullptr);
            h.RunUntil(3);
        },
        {folder / "UIGroup.bytes"}))
        << "the read waited for a writer";
    ASSERT_EQ(h.outcomes.size(), 3u);
    // Matched by index, so the outcomes have to arrive in the order of the requests: UIGroup,
    // Sound, Entity.
    const char* said[] = {"not a regular file", "not a regular file", "larger than"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(h.outcomes[i].success);
        EXPECT_NE(h.outcomes[i].error.find(said[i]), std::string::npos) << h.outcomes[i].error;
    }
}

// Columns are taken by position: 0 and 2 are passed over, 1 is the Id, 3 the Name and 4 the Depth,
// and anything after that is ignored. Quotes around a cell are dropped before it is read, for
// numbers as well as text.
TEST(DataTableModule, TextRowsUseTheTablesColumnPositions) {
    Varnel::DRUIGroup group;
    ASSERT_TRUE(group.ParseDataRow("x\t\"7\"\tnote\t\"Top\"\t4\textra", nullptr)) << group.ParseError();
    EXPECT_EQ(group.Id(), 7);
    EXPECT_EQ(group.Name(), "Top");
    EXPECT_EQ(group.Depth(), 4);

    // Ends after column 3, so Depth has no cell; the error must name that column.
    Varnel::DRUIGroup tooShort;
    EXPECT_FALSE(tooShort.ParseDataRow("\t1\tnote\tTop", nullptr));
    EXPECT_NE(tooShort.ParseError().find("'Depth'"), std::string::npos);
    // All columns are present, but "deep" is no number, so the row fails instead of taking 0 for
    // the Depth.
    Varnel::DRUIGroup notANumber;
    EXPECT_FALSE(notANumber.ParseDataRow("\t1\tnote\tTop\tdeep", nullptr));
}

}  // namespace
