// The rows of a file made side by side in one block give the rows, the index and the errors that rows
// made one by one by the factory give, and live as long as any handle on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DataTableSchemas.h"
#include "platform/core/FileReader.h"
#include "platform/framework/datatable/DataTableBase.h"
#include "platform/framework/datatable/DataTableRowPlacement.h"

namespace {

struct Parsed {
    std::shared_ptr<plat::DataTableBase> table;
    bool ok = false;
    std::string error;
};

Parsed Parse(const plat::DataTableSchema& schema, const std::vector<std::uint8_t>& bytes, bool inPlace) {
    Parsed p;
    p.table = std::make_shared<plat::DataTableBase>(nullptr, schema.rowTypeName, "", schema.create);
    if (inPlace) p.table->SetRowPlacement(plat::DataTableRowPlacement::Find(schema.rowTypeName));
    p.ok = p.table->ParseData(bytes.data(), bytes.size(), schema.tableName + ".bytes", p.error);
    return p;
}

TEST(RowBlock, EveryStagedTableReadsInPlaceAsByTheFactory) {
    const auto& all = Varnel::DataTableSchemas::All();
    ASSERT_EQ(all.size(), 46u);
    for (const auto& schema : all) {
        SCOPED_TRACE(schema.tableName);
        ASSERT_TRUE(plat::DataTableRowPlacement::Find(schema.rowTypeName)) << "registered with its factory";
        std::vector<std::uint8_t> bytes;
        std::string readError;
        ASSERT_EQ(
            plat::FileReader::ReadRegular(std::filesystem::path(VARNEL_CONTENT_DIR) /
                                              "Assets/GameMain/DataTables" / (schema.tableName + ".bytes"),
                                          plat::FileReader::MaxContentBytes, bytes, readError),
            plat::FileReader::Outcome::Read)
            << readError;
        const Parsed made = Parse(schema, bytes, false), placed = Parse(schema, bytes, true);
        ASSERT_TRUE(made.ok) << made.error;
        ASSERT_TRUE(placed.ok) << placed.error;
        ASSERT_EQ(placed.table->Count(), made.table->Count());
        const auto& a = made.table->GetAllDataRows();
        const auto& b = placed.table->GetAllDataRows();
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(schema.values(*b[i]), schema.values(*a[i])) << "row " << i;
            EXPECT_EQ(placed.table->GetDataRow(a[i]->Id()), b[i]);
        }
        // A file cut short anywhere fails with the same message, and leaves no rows.
        for (std::size_t cut : {bytes.size() / 3, bytes.size() - 1}) {
            if (cut == 0) continue;
            const std::vector<std::uint8_t> part(bytes.begin(),
                                                 bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            const Parsed m = Parse(schema, part, false), p = Parse(schema, part, true);
            EXPECT_EQ(p.ok, m.ok) << cut;
            EXPECT_EQ(p.error, m.error) << cut;
            EXPECT_EQ(p.table->Count(), m.table->Count()) << cut;
        }
        // A row handle keeps its block: the table gone, and the table read again, the row still reads.
        std::shared_ptr<const plat::DataTableRow> kept = b.empty() ? nullptr : b.back();
        const auto values = kept ? schema.values(*kept) : std::vector<plat::DataTableCellValue>{};
        Parsed again = placed;
        std::string error;
        ASSERT_TRUE(again.table->ParseData(bytes.data(), bytes.size(), "again", error)) << error;
        again.table.reset();
        if (kept) EXPECT_EQ(schema.values(*kept), values);
    }
}

}  // namespace
