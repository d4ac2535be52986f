/*
 * Parses a binary table file into rows and an id index. The file is a run of frames, each a 7-bit
 * encoded length followed by a row body. ParseData counts the frames to size its storage, then
 * makes, parses and indexes one row per frame. All rows of a file belong to one shared RowBlock,
 * and a failure leaves the table empty.
 */
#include "platform/framework/datatable/DataTableBase.h"

#include <fmt/format.h>

#include <cstddef>
#include <new>

#include "platform/core/FrameworkException.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/datatable/DataTableReader.h"

namespace plat {

namespace {

// The rows of one file: made in place in one block (with a placement), or one by one by the factory.
struct RowBlock {
    // The stride rounds the row size up to a multiple of its alignment so each row starts aligned:
    // size 20 with alignment 16 gives (20 + 15) / 16 * 16 = 32. The storage initialiser reads
    // stride and align, so those members must stay declared before it.
    RowBlock(const DataTableBase::RowPlacement& placement, std::size_t rows)
        : stride(placement ? (placement.size + placement.align - 1) / placement.align * placement.align : 0),
          align(placement ? placement.align : alignof(std::max_align_t)),
          storage(placement ? static_cast<std::byte*>(::operator new(stride* rows, std::align_val_t(align)))
                            : nullptr),
          capacity(placement ? rows : 0) {
        // Reserved up front so that Place can record a row it has just constructed without a
        // reallocation that might throw.
        inPlace.reserve(capacity);
    }
    ~RowBlock() {
        // Rows built in raw storage need explicit destructor calls before the storage is released,
        // with the same alignment it was allocated with.
        for (DataTableRow* row : inPlace) row->~DataTableRow();
        if (storage) ::operator delete(storage, std::align_val_t(align));
    }
    RowBlock(const RowBlock&) = delete;
    RowBlock& operator=(const RowBlock&) = delete;

    // The next row in the block; null when the block is full.
    DataTableRow* Place(const DataTableBase::RowPlacement& placement) {
        if (inPlace.size() == capacity) return nullptr;
        inPlace.push_back(placement.construct(storage + inPlace.size() * stride));
        return inPlace.back();
    }

    std::size_t stride, align;
    std::byte* storage;
    std::size_t capacity;
    std::vector<DataTableRow*> inPlace;
    // Rows from the factory are separate heap objects, freed by their unique_ptr along with the
    // block.
    std::vector<std::unique_ptr<DataTableRow>> made;
};

}  // namespace

DataTableBase::DataTableBase(DataTableManager* manager, std::string rowTypeName, std::string name,
                             RowFactory factory)
    : m_manager(manager),
      m_rowTypeName(std::move(rowTypeName)),
      m_name(std::move(name)),
      m_factory(std::move(factory)) {
    // Checks the member, since the parameter has been moved from by now.
    if (!m_factory) throw FrameworkException("Data row factory is invalid.");
}

// Type "Item" with name "Hard" gives "Item.Hard"; an unnamed table is just "Item".
std::string DataTableBase::FullName() const {
    return m_name.empty() ? m_rowTypeName : m_rowTypeName + "." + m_name;
}

// The index maps an id to a position in m_rows; there is no index before the first parse or after
// a removal, and the answer is then null.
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

// Rows and index go together, because the index holds positions in m_rows. Rows a caller still
// holds stay alive through their shared block.
void DataTableBase::RemoveAllDataRows() {
    m_rows.clear();
    m_index.reset();
}

bool DataTableBase::ParseData(const std::uint8_t* data, std::size_t size, const std::string& fileName,
                              std::string& error, void* userData) {
    // The old rows go before parsing starts, so a failed reload does not bring them back.
    RemoveAllDataRows();
    auto fail = [&](std::string message) {
        RemoveAllDataRows();
        error = std::move(message);
        return false;
    };
    // The rows of one file live in one block that each row handle shares: with a placement the rows
    // themselves lie in it, else a row costs one allocation.
    const std::size_t frames = CountFrames(data, size);
    auto block = std::make_shared<RowBlock>(m_placement, frames);
    if (!m_placement) block->made.reserve(frames);
    m_rows.reserve(frames);
    m_index = std::make_unique<Index>(frames);
    std::size_t position = 0;
    for (int rowNumber = 1; position < size; ++rowNumber) {
        DataTableReader framing(data + position, size - position);
        std::int32_t length = 0;
        if (!framing.Read7BitEncodedInt32(length))
            return fail(fmt::format("{}: row {} at byte {}: row length: {}", fileName, rowNumber, position,
                                    framing.Error()));
        // The reader starts at position, so its own Position is relative. With position 10 and a
        // one-byte prefix holding 5, the body starts at 11 and the next row at 16.
        std::size_t bodyStart = position + framing.Position();
        if (length < 0)
            return fail(fmt::format("{}: row {} at byte {}: negative row length {}", fileName, rowNumber,
                                    position, length));
        // Compares with the bytes left instead of adding to bodyStart, so the sum can not
        // overflow; the negative check above has to come first because the cast would make such a
        // length huge.
        if (static_cast<std::size_t>(length) > size - bodyStart)
            return fail(fmt::format("{}: row {} at byte {}: row length {} past the end ({} bytes left)",
                                    fileName, rowNumber, position, length, size - bodyStart));
        DataTableRow* row = m_placement ? block->Place(m_placement) : nullptr;
        if (!row) {
            std::unique_ptr<DataTableRow> made = m_factory();
            if (!made)
                return fail(fmt::format("{}: row {}: can not create a row of '{}'", fileName, rowNumber,
                                        m_rowTypeName));
            row = made.get();
            block->made.push_back(std::move(made));
        }
        // The block already owns the row, so returning on an error here leaks nothing. The parser
        // gets the whole file with an offset, not a slice.
        if (!row->ParseDataRow(data, bodyStart, static_cast<std::size_t>(length), userData))
            return fail(
                fmt::format("{}: row {} at byte {}: {}", fileName, rowNumber, position, row->ParseError()));
        int id = row->Id();
        // m_rows.size() is the position the row is about to take, so the index entry has to be
        // made before the row is appended.
        if (!m_index->rows.emplace(id, m_rows.size()).second)
            return fail(fmt::format("{}: row {} at byte {}: column 0 'Id': duplicate Id {}", fileName,
                                    rowNumber, position, id));
        // This shared_ptr points at the row but shares ownership of the block, so one row held by
        // a caller keeps all rows of the file in memory.
        m_rows.emplace_back(block, row);
        // The next row starts after the body, whatever the parser consumed.
        position = bodyStart + static_cast<std::size_t>(length);
    }
    return true;
}

// Only sizes the storage and reports no error: it stops at the first bad length and leaves the
// message to ParseData. A frame reaching past the end is still counted and ends the loop. Each
// frame takes at least one byte, so the count can not exceed size.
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
