/*
 * Presents one level row, which it co-owns, under the names the game uses: CoinCost reads the Cost
 * cell and BluePrintCost the BluePrint cell.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DREquipLevel.h"

namespace Varnel::Data {

// One EquipLevel row as the game reads it.
class EquipLevelData {
public:
    // Takes shared ownership of the row, which must not be null.
    explicit EquipLevelData(std::shared_ptr<const DREquipLevel> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    float CoinCost() const { return m_row->Cost(); }
    int BluePrintCost() const { return m_row->BluePrint(); }
    float Multiple() const { return m_row->Multiple(); }

    const DREquipLevel& Row() const { return *m_row; }

private:
    std::shared_ptr<const DREquipLevel> m_row;
};

}  // namespace Varnel::Data
