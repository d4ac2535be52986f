/*
 * Wraps one quality-attribute row, which it co-owns, and returns the Name cell as it stands,
 * without a DataText lookup.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DREquipQualityAttr.h"

namespace Varnel::Data {

// One EquipQualityAttr row as the game reads it.
class EquipQualityAttrData {
public:
    // The row must not be null, as no getter tests it.
    explicit EquipQualityAttrData(std::shared_ptr<const DREquipQualityAttr> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    const std::string& EquipQualityAttrName() const { return m_row->Name(); }

    const DREquipQualityAttr& Row() const { return *m_row; }

private:
    std::shared_ptr<const DREquipQualityAttr> m_row;
};

}  // namespace Varnel::Data
