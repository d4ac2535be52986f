/*
 * Turns one text table into checked row objects and then into the binary form the writer produces.
 * LoadTableSource picks a schema by file name, checks the header and optional type line against
 * it, then parses each data row and proves it survives an encode and parse round trip. Faults are
 * collected as messages and scanning goes on, so one run reports as many as it can. Encode then
 * needs only the schema and the rows that loading left in the TableSource.
 */
#include "tools/tablec/TableSource.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "GameMain/Scripts/DataTable/DataTableSchemas.h"
#include "platform/framework/datatable/DataTableText.h"
#include "platform/framework/datatable/DataTableWriter.h"

namespace tablec {

// Rows are written in source order, and the schema must be set once there is a row to encode.
std::vector<std::uint8_t> TableSource::Encode() const {
    plat::DataTableWriter writer;
    for (const auto& row : rows) writer.WriteRow(schema->encodeBody(*row));
    return writer.Take();
}

bool LoadTableSource(const std::string& path, TableSource& out, std::vector<std::string>& errors) {
    // The caller may pass a list that already holds errors from other tables, so success is judged
    // by growth from this count.
    std::size_t before = errors.size();
    auto error = [&](int line, int column, const std::string& message) {
        errors.push_back(fmt::format("{}:{}:{}: {}", path, line, column, message));
    };
    out.path = path;
    std::string table = std::filesystem::path(path).stem().string();
    // The stem selects the schema: a path ending in "Foo.txt" looks up "Foo".
    out.schema = Varnel::DataTableSchemas::Find(table);
    if (!out.schema) {
        error(1, 1, fmt::format("no row class for table '{}'", table));
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error(1, 1, "can not open the file");
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

    const auto& schema = *out.schema;
    std::vector<int> positions = schema.TextPositions();
    bool sawHeader = false, sawTypes = false;
    std::set<int> ids;
    std::istringstream lines(text);
    std::string line;
    // The loop header does the counting, so skipped blank and comment lines still keep reported
    // line numbers true to the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines separate blocks for the reader's eye; they hold no row.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        auto pieces = plat::DataTableText::SplitRow(line);
        if (plat::DataTableText::IsCommentLine(line)) {
            // The header names every cell at its position; an optional type line follows it.
            if (!sawHeader && pieces.size() > 1 && pieces[1] == "Id") {
                sawHeader = true;
                for (std::size_t i = 0; i < schema.columns.size(); ++i) {
                    int at = positions[i];
                    // A line that is too short yields an empty name here, which is reported as a
                    // mismatch instead of being read out of range.
                    std::string_view got =
                        at < static_cast<int>(pieces.size()) ? pieces[at] : std::string_view();
                    if (got != schema.columns[i].name)
                        error(number, at + 1,
                              fmt::format("header names '{}' where the table has column '{}'", got,
                                          schema.columns[i].name));
                }
                // Empty trailing cells are tolerated. If the last column sits at position 5 and
                // the line has 8 pieces, positions 6 and 7 are checked and reported as columns 7
                // and 8.
                if (pieces.size() > static_cast<std::size_t>(positions.back() + 1)) {
                    for (std::size_t at = positions.back() + 1; at < pieces.size(); ++at)
                        if (!pieces[at].empty())
                            error(number, static_cast<int>(at) + 1,
                                  fmt::format("header names '{}' after the last column of {}", pieces[at],
                                              table));
                }
            } else if (sawHeader && !sawTypes && pieces.size() > 1 && pieces[1] == "int") {
                sawTypes = true;
                for (std::size_t i = 0; i < schema.columns.size(); ++i) {
                    int at = positions[i];
                    std::string_view got =
                        at < static_cast<int>(pieces.size()) ? pieces[at] : std::string_view();
                    std::string_view want = plat::CellTypeName(schema.columns[i].type);
                    if (got != want)
                        error(number, at + 1,
                              fmt::format("type line says '{}' where column '{}' is {}", got,
                                          schema.columns[i].name, want));
                }
            }
            continue;
        }
        if (!sawHeader) {
            error(number, 1, "row before the header line ('#<tab>Id<tab>...')");
            continue;
        }
        auto row = schema.create();
        plat::DataTableTextOptions options;
        options.emptyArrayIsEmpty = true;
        if (!schema.parseText(*row, line, options)) {
            // The row parser's message starts with "column N".
            const std::string& why = row->ParseError();
            int column = 1;
            // Column stays 1 when the message does not match; "column 4 ..." gives 4.
            std::sscanf(why.c_str(), "column %d", &column);
            error(number, column, why);
            continue;
        }
        // The first row keeps the Id. It is claimed before the read-back check, so a row rejected
        // there still makes later ones duplicates.
        if (!ids.insert(row->Id()).second) {
            error(number, positions[0] + 1, fmt::format("duplicate Id {}", row->Id()));
            continue;
        }
        // The bytes must read back to the same cells through the row class's binary parser.
        auto body = schema.encodeBody(*row);
        auto check = schema.create();
        if (!check->ParseDataRow(body.data(), 0, body.size(), nullptr) ||
            schema.values(*check) != schema.values(*row)) {
            error(number, 1, "the encoded row does not read back to the same cells");
            continue;
        }
        // The three lists grow together, so one index means the same row in each; values are read
        // before the row is moved away.
        out.values.push_back(schema.values(*row));
        out.rows.push_back(std::move(row));
        out.lines.push_back(number);
    }
    if (!sawHeader) error(1, 1, fmt::format("no header line naming the columns of {}", table));
    // On false, out may still hold the rows that passed.
    return errors.size() == before;
}

}  // namespace tablec
