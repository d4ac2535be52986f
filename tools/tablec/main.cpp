// tablec: compiles the text form of a data table into its binary file, and checks the joins between
// the tables of a content folder.
//
//   tablec <Table.txt> <Table.bytes>   compile one table (the table is named by the file stem)
//   tablec --check <dir>               compile every <dir>/*.txt in memory and check their joins
//   tablec --header <Table>            print the header and type lines a source of that table starts with
//
// Text form: one row per line, cells separated by tabs, surrounding double quotes stripped; lines that
// start with "#" are comments, blank lines are skipped. Column 0 and the table's note columns carry no
// cell. The first comment line whose column 1 is "Id" is the header: it must name every cell at its
// position, as the row class declares them. A comment line right after it whose column 1 is "int" is the
// type line and is checked too. An empty int[] cell is the empty array (the game's own text parser
// would refuse it). Errors are printed as file:line:column and make the exit status 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DataTableSchemas.h"
#include "tools/tablec/ContentCheck.h"
#include "tools/tablec/TableSource.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tablec <Table.txt> <Table.bytes>\n"
                 "       tablec --check <dir>\n"
                 "       tablec --header <Table>\n");
    return 2;
}

int PrintErrors(const std::vector<std::string>& errors) {
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return errors.empty() ? 0 : 1;
}

int Compile(const std::string& input, const std::string& output) {
    tablec::TableSource source;
    std::vector<std::string> errors;
    if (!tablec::LoadTableSource(input, source, errors)) return PrintErrors(errors);
    std::vector<std::uint8_t> bytes = source.Encode();
    std::filesystem::path out(output);
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
    std::filesystem::path temp = out;
    temp += ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "%s:1:1: can not write '%s'\n", input.c_str(), temp.string().c_str());
            return 1;
        }
    }
    std::filesystem::rename(temp, out);
    return 0;
}

int Header(const std::string& table) {
    const plat::DataTableSchema* schema = Varnel::DataTableSchemas::Find(table);
    if (!schema) {
        std::fprintf(stderr, "no row class for table '%s'\n", table.c_str());
        return 1;
    }
    auto positions = schema->TextPositions();
    std::vector<std::string> names(positions.back() + 1), types(positions.back() + 1);
    names[0] = "#";
    types[0] = "#";
    for (std::size_t i = 0; i < positions.size(); ++i) {
        names[positions[i]] = schema->columns[i].name;
        types[positions[i]] = plat::CellTypeName(schema->columns[i].type);
    }
    for (auto* line : {&names, &types}) {
        for (std::size_t i = 0; i < line->size(); ++i) std::printf("%s%s", i ? "\t" : "", (*line)[i].c_str());
        std::printf("\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--check") return PrintErrors(tablec::CheckContent(args[1]));
    if (args.size() == 2 && args[0] == "--header") return Header(args[1]);
    if (args.size() == 2 && args[0].rfind("--", 0) != 0) return Compile(args[0], args[1]);
    return Usage();
}
