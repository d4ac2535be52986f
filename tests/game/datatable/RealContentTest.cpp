// The staged content: all 46 tables load through the data-table module as the game requests them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameMain/Scripts/DataTable/DRChapter.h"
#include "GameMain/Scripts/DataTable/DRScene.h"
#include "GameMain/Scripts/DataTable/DRUpgrade.h"
#include "GameMain/Scripts/DataTable/DataTableExtension.h"
#include "GameMain/Scripts/DataTable/DataTableSchemas.h"
#include "platform/core/TypeRegistry.h"
#include "tests/game/datatable/DataTableTestSupport.h"

namespace {

using datatable_test::TableHarness;

// Counts the data rows of a text source: a line counts unless it starts with '#' or holds nothing
// but spaces, tabs and a carriage return. A file that cannot be opened gives 0, which the test's
// demand for more than zero rows turns into a failure.
int SourceRows(const std::string& table) {
    std::ifstream in(std::string(VARNEL_SOURCE_DIR) + "/Assets/GameMain/DataTables/" + table + ".txt");
    int rows = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.find_first_not_of(" \t\r") != std::string::npos) ++rows;
    return rows;
}

TEST(RealContent, EveryRowClassIsRegisteredUnderItsFullName) {
    const auto& all = Varnel::DataTableSchemas::All();
    EXPECT_EQ(all.size(), 46u);
    for (const auto& s : all) {
        // Loads are requested by tableName but tables are looked up by rowTypeName, so the prefix
        // has to link the two exactly.
        EXPECT_EQ(s.rowTypeName,
                  std::string(Varnel::DataTableExtension::DataRowClassPrefixName) + s.tableName);
        EXPECT_TRUE(plat::TypeRegistry::Has<plat::DataTableRow>(s.rowTypeName)) << s.rowTypeName;
        EXPECT_EQ(s.columns.front().name, "Id");
    }
}

TEST(RealContent, All46StagedTablesLoad) {
    // A given root, so the harness reads the staged files in place and leaves them there
    // afterwards.
    TableHarness h(VARNEL_CONTENT_DIR);
    // Only its address matters: it shows that each load hands back the user data it was given.
    int owner = 0;
    const auto& all = Varnel::DataTableSchemas::All();
    for (const auto& s : all)
        Varnel::DataTableExtension::LoadDataTable(
            *h.tables, s.tableName, Varnel::DataTableExtension::GetDataTableAsset(s.tableName, true), &owner);
    h.RunUntil(all.size());
    // Stops here if some loads have not reported within RunUntil's ten frames, since the lookups
    // below would only repeat that failure.
    ASSERT_EQ(h.outcomes.size(), all.size());
    for (const auto& o : h.outcomes) {
        EXPECT_TRUE(o.success) << o.assetName << ": " << o.error;
        EXPECT_EQ(o.userData, &owner);
    }
    for (const auto& s : all) {
        auto table = h.tables->GetDataTable(s.rowTypeName);
        ASSERT_NE(table, nullptr) << s.tableName;
        EXPECT_EQ(table->Count(), SourceRows(s.tableName)) << s.tableName;
        EXPECT_GT(table->Count(), 0) << s.tableName;
    }
    EXPECT_EQ(h.tables->GetDataTable<Varnel::DRScene>().GetDataRow(2)->Procedure(), "ProcedureLevel");
    EXPECT_EQ(h.tables->GetDataTable<Varnel::DRChapter>().Count(), 10);
    // The chain's prices are tuned to last the whole campaign: each node dearer than the one before.
    const auto chain = h.tables->GetDataTable<Varnel::DRUpgrade>().GetAllDataRows();
    // Starts at 1 because each row is compared with the one before it; equal prices fail too.
    for (std::size_t i = 1; i < chain.size(); ++i)
        EXPECT_GT(chain[i]->Cost(), chain[i - 1]->Cost()) << "upgrade " << chain[i]->Id();
    EXPECT_EQ(chain.back()->Cost(), 9026LL) << "the upgrade chain's last price";
}

}  // namespace
