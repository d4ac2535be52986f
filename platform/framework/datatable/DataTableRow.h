#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Base of every row class of a data table. A row is parsed once, from its binary body or from one text
// line, and never changes afterwards.
class DataTableRow {
public:
    virtual ~DataTableRow() = default;

    virtual int Id() const = 0;
    // One text line of the table's text form. False on a malformed line (ParseError() says why).
    virtual bool ParseDataRow(std::string_view dataRowString, void* userData) = 0;
    // The row body of `length` bytes at `startIndex`; nothing outside it is read. False on a malformed
    // body (ParseError() names the column).
    virtual bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                              void* userData) = 0;

    const std::string& ParseError() const { return m_parseError; }

protected:
    std::string m_parseError;
};

}  // namespace plat
