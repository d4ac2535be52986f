// tablec compiles a text source; the data-table module reads the bytes back to the same cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DataTableExtension.h"
#include "GameMain/Scripts/DataTable/DataTableSchemas.h"
#include "support/TestFiles.h"
#include "tests/game/datatable/DataTableTestSupport.h"

namespace {

using Cell = plat::DataTableCellValue;
using Row = std::vector<Cell>;
using datatable_test::TableHarness;

std::string Tablec() {
    return std::string(VARNEL_BINARY_DIR) + "/tablec";
}

// One text source and the cells its rows must give. Comment lines, the header, the type line and
// note columns have no counterpart in `expected`.
struct Source {
    std::string table;
    std::string text;
    std::vector<Row> expected;
};

// Runs the tool through the shell and returns the raw std::system status, of which the tests use
// only zero or non-zero. The redirection truncates errorFile on each run, so it holds the messages
// of the last run alone.
int RunTablec(const std::string& args, const std::filesystem::path& errorFile) {
    std::string command = Tablec() + " " + args + " 2> " + errorFile.string();
    return std::system(command.c_str());
}

TEST(TablecRoundTrip, EveryCellComesBackThroughTheDataTableModule) {
    // Each source stresses other cells. Upgrade reaches the upper limits of int and long and has a
    // type line, which the others omit. SoundGroup has UTF-8 text, a quoted empty string, booleans
    // in mixed case and an exponent. DungeonEvent has an empty and a filled int list. Workshop has
    // note columns between its cells.
    const std::vector<Source> sources = {
        {"Upgrade",
         "# attribute chain\n"
         "#\tId\tPlayerLv\tAttriType\tAttriValue\tCost\n"
         "#\tint\tint\tstring\tlong\tlong\n"
         "\t1\t-5\tATK\t-9000000000\t9223372036854775807\n"
         "\t2\t2147483647\tHP\t0\t-1\n",
         {{std::int32_t{1}, std::int32_t{-5}, std::string("ATK"), std::int64_t{-9000000000},
           std::int64_t{9223372036854775807}},
          {std::int32_t{2}, std::int32_t{2147483647}, std::string("HP"), std::int64_t{0}, std::int64_t{-1}}}},
        {"SoundGroup",
         "#\tId\t\tName\tSoundAgentCount\tAvoidBeingReplacedBySamePriority\tMute\tVolume\n"
         "\t1\tnote\t音乐 Música\t-2\tTRUE\tfalse\t-0.25\n"
         "\t2\t\t\"\"\t0\tFalse\tTrue\t1e-3\n",
         {{std::int32_t{1}, std::string("音乐 Música"), std::int32_t{-2}, true, false, -0.25f},
          {std::int32_t{2}, std::string(""), std::int32_t{0}, false, true, 0.001f}}},
        {"DungeonEvent",
         "#\tId\tPotion\tGem\tEnemyCount\tEnermyIds\n"
         "\t1\t0\t-7\t0\t\n"
         "\t2\t3\t4\t3\t-1,0,2147483647\n",
         {{std::int32_t{1}, std::int32_t{0}, std::int32_t{-7}, std::int32_t{0}, std::vector<int>{}},
          {std::int32_t{2}, std::int32_t{3}, std::int32_t{4}, std::int32_t{3},
           std::vector<int>{-1, 0, 2147483647}}}},
        {"Workshop",  // note columns 2 and 4 carry no cell
         "#\tId\t\tEnumName\t\tTitle\tDescription\tCalcuType\tValueFormat\tValueFraction\tCostBase\tValueBase"
         "\t"
         "ValueGrowthRate\tValueIsInteger\tValueMaxLevel\n"
         "\t3\tskip\tCriticalChance\tskip\tT\tD\t1\t(v)%\t2\t30\t1.5\t0.25\t0\t40\n",
         {{std::int32_t{3}, std::string("CriticalChance"), std::string("T"), std::string("D"),
           std::int32_t{1}, std::string("(v)%"), std::int32_t{2}, std::int32_t{30}, 1.5f, 0.25f,
           std::int32_t{0}, std::int32_t{40}}}},
    };

    TableHarness h;
    auto dir = h.Root() / "Assets/GameMain/DataTables";
    // WriteTable would create this directory, but here tablec writes the output itself.
    std::filesystem::create_directories(dir);
    for (const auto& s : sources) {
        auto txt = h.Root() / (s.table + ".txt");
        // The unnamed stream is closed at the end of this statement, so the whole text is on disk
        // before tablec starts.
        std::ofstream(txt) << s.text;
        ASSERT_EQ(RunTablec(txt.string() + " " + (dir / (s.table + ".bytes")).string(), h.Root() / "err.txt"),
                  0)
            << ReadFileBytes(h.Root() / "err.txt");
        Varnel::DataTableExtension::LoadDataTable(
            *h.tables, s.table, Varnel::DataTableExtension::GetDataTableAsset(s.table, true), nullptr);
    }
    h.RunUntil(sources.size());
    ASSERT_EQ(h.outcomes.size(), sources.size());
    for (const auto& o : h.outcomes) EXPECT_TRUE(o.success) << o.assetName << ": " << o.error;

    for (const auto& s : sources) {
        const plat::DataTableSchema* schema = Varnel::DataTableSchemas::Find(s.table);
        ASSERT_NE(schema, nullptr);
        auto table = h.tables->GetDataTable(schema->rowTypeName);
        ASSERT_NE(table, nullptr) << s.table;
        // Fatal, because the loop below indexes the rows by position without a bounds check.
        ASSERT_EQ(table->Count(), static_cast<int>(s.expected.size())) << s.table;
        for (std::size_t r = 0; r < s.expected.size(); ++r) {
            Row got = schema->values(*table->GetAllDataRows()[r]);
            // Guards the indexing of both rows, and shows that note columns add no cell:
            // Workshop's first row has 14 fields after the leading tab but 12 cells.
            ASSERT_EQ(got.size(), s.expected[r].size()) << s.table;
            for (std::size_t c = 0; c < got.size(); ++c)
                EXPECT_EQ(got[c], s.expected[r][c])
                    << s.table << " row " << r << " column " << schema->columns[c].name;
        }
    }
}

// Every case has to fail in three ways at once: a non-zero exit, a message with the right place,
// and no output file.
TEST(TablecRoundTrip, BadSourcesStopWithFileLineAndColumn) {
    struct Case {
        const char* what;
        std::string text;
        // Line and column count from 1, and a column is a tab-separated field. In the row
        // "\t2\t\tB\tx" the field before the first tab is column 1, so x is column 5; as the third
        // line of its source it gives ":3:5:".
        std::string expect;  // part of the message after the file name
    };
    const Case cases[] = {
        {"header names another column", "#\tId\t\tName\tDeep\n\t1\t\tA\t2\n", ":1:5: header names 'Deep'"},
        {"a cell that does not parse", "#\tId\t\tName\tDepth\n\t1\t\tA\t2\n\t2\t\tB\tx\n", ":3:5:"},
        {"too few columns", "#\tId\t\tName\tDepth\n\t1\t\tA\n", ":2:5:"},
        {"duplicate Id", "#\tId\t\tName\tDepth\n\t1\t\tA\t2\n\t1\t\tB\t3\n", ":3:2: duplicate Id 1"},
        {"no header", "\t1\t\tA\t2\n", ":1:1: row before the header"},
        {"wrong type line", "#\tId\t\tName\tDepth\n#\tint\t\tstring\tfloat\n\t1\t\tA\t2\n",
         ":2:5: type line"},
    };
    TableHarness h;
    for (const auto& c : cases) {
        auto txt = h.Root() / "UIGroup.txt";
        // Every case reuses the same file name, since the table's schema is UIGroup throughout;
        // opening the stream replaces the previous text.
        std::ofstream(txt) << c.text;
        auto out = h.Root() / "UIGroup.bytes";
        // Clears any output of an earlier case so that the exists check below speaks of this run;
        // removing an absent file is no error.
        std::filesystem::remove(out);
        EXPECT_NE(RunTablec(txt.string() + " " + out.string(), h.Root() / "err.txt"), 0) << c.what;
        std::string err = ReadFileBytes(h.Root() / "err.txt");
        // A search rather than an equality, as the message may carry the directory before the file
        // name and more words after the expected part.
        EXPECT_NE(err.find("UIGroup.txt" + c.expect), std::string::npos) << c.what << ": " << err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.what << ": no output on error";
    }
}

}  // namespace
