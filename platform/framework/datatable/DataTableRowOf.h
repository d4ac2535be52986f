#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/datatable/DataTableCell.h"
#include "platform/framework/datatable/DataTableReader.h"
#include "platform/framework/datatable/DataTableRow.h"
#include "platform/framework/datatable/DataTableText.h"
#include "platform/framework/datatable/DataTableWriter.h"

namespace plat {

struct DataTableTextOptions {
    // The table compiler reads an empty int-array cell as the empty array; the row classes' own text
    // parser keeps the strict form, in which an empty piece does not parse.
    bool emptyArrayIsEmpty = false;
};

// Row classes derive from this with themselves as `Derived` and list their cells once, in file order,
// in a private `Columns(visitor)`: the binary parser, the text parser, the encoder and the schema all walk
// that one list, so they cannot disagree. `Derived::IgnoredTextColumns` is the mask of note columns of
// the text form.
template <class Derived>
class DataTableRowOf : public DataTableRow {
public:
    int Id() const final { return m_Id; }

    bool ParseDataRow(std::string_view dataRowString, void* /*userData*/) final {
        return ParseText(dataRowString, DataTableTextOptions{});
    }

    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      void* /*userData*/) final {
        BinaryVisitor v(DataTableReader(dataRowBytes + startIndex, length));
        VisitCells(v);
        m_parseError = std::move(v.error);
        return v.ok;
    }

    bool ParseText(std::string_view line, const DataTableTextOptions& options) {
        TextVisitor v(DataTableText::SplitRow(line), Derived::IgnoredTextColumns, options);
        VisitCells(v);
        m_parseError = std::move(v.error);
        return v.ok;
    }

    // The row body in the binary form (without its length).
    std::vector<std::uint8_t> EncodeBody() const {
        WriteVisitor v;
        const_cast<DataTableRowOf*>(this)->VisitCells(v);
        return v.writer.Take();
    }

    // Every cell, Id first, in file order; `visitor(name, member)`.
    template <class Visitor>
    void VisitCells(Visitor& visitor) {
        visitor("Id", m_Id);
        static_cast<Derived*>(this)->Columns(visitor);
    }

private:
    struct BinaryVisitor {
        explicit BinaryVisitor(DataTableReader r) : reader(r) {}
        DataTableReader reader;
        bool ok = true;
        int index = 0;
        std::string error;

        template <class T>
        void operator()(const char* name, T& value) {
            if (ok && !Read(value)) {
                ok = false;
                error = fmt::format("column {} '{}': {}", index, name, reader.Error());
            }
            ++index;
        }
        bool Read(std::int32_t& v) { return reader.Read7BitEncodedInt32(v); }
        bool Read(std::int64_t& v) { return reader.Read7BitEncodedInt64(v); }
        bool Read(float& v) { return reader.ReadFloat(v); }
        bool Read(bool& v) { return reader.ReadBool(v); }
        bool Read(std::string& v) { return reader.ReadString(v); }
        bool Read(std::vector<int>& v) { return reader.ReadInt32Array(v); }
    };

    struct TextVisitor {
        TextVisitor(std::vector<std::string_view> p, std::uint64_t mask, const DataTableTextOptions& o)
            : pieces(std::move(p)), ignored(mask), options(o) {}
        std::vector<std::string_view> pieces;
        std::uint64_t ignored;
        DataTableTextOptions options;
        std::size_t column = 1;  // column 0 is a note column in every table
        bool ok = true;
        std::string error;

        template <class T>
        void operator()(const char* name, T& value) {
            if (!ok) return;
            while (column < 64 && (ignored >> column & 1)) ++column;
            if (column >= pieces.size()) {
                ok = false;
                error = fmt::format("column {} '{}': missing (the line has {} columns)", column + 1, name,
                                    pieces.size());
                return;
            }
            std::string_view text = pieces[column];
            if (!Parse(text, value)) {
                ok = false;
                error = fmt::format("column {} '{}': '{}' is not a valid {}", column + 1, name, text,
                                    CellTypeName(CellTypeOf<T>()));
            }
            ++column;
        }
        bool Parse(std::string_view t, std::int32_t& v) { return DataTableText::ParseInt32(t, v); }
        bool Parse(std::string_view t, std::int64_t& v) { return DataTableText::ParseInt64(t, v); }
        bool Parse(std::string_view t, float& v) { return DataTableText::ParseFloat(t, v); }
        bool Parse(std::string_view t, bool& v) { return DataTableText::ParseBool(t, v); }
        bool Parse(std::string_view t, std::string& v) {
            v.assign(t);
            return true;
        }
        bool Parse(std::string_view t, std::vector<int>& v) {
            return DataTableText::ParseInt32Array(t, v, options.emptyArrayIsEmpty);
        }
    };

    struct WriteVisitor {
        DataTableWriter writer;
        void operator()(const char*, const std::int32_t& v) { writer.Write7BitEncodedInt32(v); }
        void operator()(const char*, const std::int64_t& v) { writer.Write7BitEncodedInt64(v); }
        void operator()(const char*, const float& v) { writer.WriteFloat(v); }
        void operator()(const char*, const bool& v) { writer.WriteBool(v); }
        void operator()(const char*, const std::string& v) { writer.WriteString(v); }
        void operator()(const char*, const std::vector<int>& v) { writer.WriteInt32Array(v); }
    };

    int m_Id = 0;
};

}  // namespace plat
