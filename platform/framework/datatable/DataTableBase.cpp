#include "platform/framework/datatable/DataTableBase.h"

#include <fmt/format.h>

#include "platform/core/FrameworkException.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/datatable/DataTableReader.h"

namespace plat {

DataTableBase::DataTableBase(DataTableManager* manager, std::string rowTypeName, std::string name,
                             RowFactory factory)
    : m_manager(manager),
      m_rowTypeName(std::move(rowTypeName)),
      m_name(std::move(name)),
      m_factory(std::move(factory)) {
    if (!m_factory) throw FrameworkException("Data row factory is invalid.");
}

std::string DataTableBase::FullName() const {
    return m_name.empty() ? m_rowTypeName : m_rowTypeName + "." + m_name;
}

std::shared_ptr<const DataTableRow> DataTableBase::GetDataRow(int id) const {
    if (!m_index) return nullptr;
    auto it = m_index->rows.find(id);
    return it == m_index->rows.end() ? nullptr : m_rows[it->second];
}

void DataTableBase::ReadData(const std::string& assetName, int priority, void* userData) {
    if (!m_manager)
        throw FrameworkException("Data table '" + FullName() + "' has no data-table module to read it.");
    m_manager->QueueRead(*this, assetName, priority, userData);
}

void DataTableBase::RemoveAllDataRows() {
    m_rows.clear();
    m_index.reset();
}

bool DataTableBase::ParseData(const std::uint8_t* data, std::size_t size, const std::string& fileName,
                              std::string& error, void* userData) {
    RemoveAllDataRows();
    auto fail = [&](std::string message) {
        RemoveAllDataRows();
        error = std::move(message);
        return false;
    };
    // The rows of one file live in one block: each row handle shares it, so a row costs one allocation.
    auto block = std::make_shared<std::vector<std::unique_ptr<DataTableRow>>>();
    block->reserve(CountFrames(data, size));
    m_rows.reserve(block->capacity());
    m_index = std::make_unique<Index>(block->capacity());
    std::size_t position = 0;
    for (int rowNumber = 1; position < size; ++rowNumber) {
        DataTableReader framing(data + position, size - position);
        std::int32_t length = 0;
        if (!framing.Read7BitEncodedInt32(length))
            return fail(fmt::format("{}: row {} at byte {}: row length: {}", fileName, rowNumber, position,
                                    framing.Error()));
        std::size_t bodyStart = position + framing.Position();
        if (length < 0)
            return fail(fmt::format("{}: row {} at byte {}: negative row length {}", fileName, rowNumber,
                                    position, length));
        if (static_cast<std::size_t>(length) > size - bodyStart)
            return fail(fmt::format("{}: row {} at byte {}: row length {} past the end ({} bytes left)",
                                    fileName, rowNumber, position, length, size - bodyStart));
        std::unique_ptr<DataTableRow> row = m_factory();
        if (!row)
            return fail(
                fmt::format("{}: row {}: can not create a row of '{}'", fileName, rowNumber, m_rowTypeName));
        if (!row->ParseDataRow(data, bodyStart, static_cast<std::size_t>(length), userData))
            return fail(
                fmt::format("{}: row {} at byte {}: {}", fileName, rowNumber, position, row->ParseError()));
        int id = row->Id();
        if (!m_index->rows.emplace(id, m_rows.size()).second)
            return fail(fmt::format("{}: row {} at byte {}: column 0 'Id': duplicate Id {}", fileName,
                                    rowNumber, position, id));
        m_rows.emplace_back(block, row.get());
        block->push_back(std::move(row));
        // The next row starts after the body, whatever the parser consumed.
        position = bodyStart + static_cast<std::size_t>(length);
    }
    return true;
}

std::size_t DataTableBase::CountFrames(const std::uint8_t* data, std::size_t size) {
    std::size_t frames = 0, position = 0;
    while (position < size) {
        DataTableReader framing(data + position, size - position);
        std::int32_t length = 0;
        if (!framing.Read7BitEncodedInt32(length) || length < 0) break;
        position += framing.Position() + static_cast<std::size_t>(length);
        ++frames;
    }
    return frames;
}

}  // namespace plat
