/*
 * Exposes one quality row that it co-owns; the quality name goes through DataText at each call,
 * while the icon and colour cells come back raw.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DREquipQuality.h"

namespace Varnel::Data {

// One EquipQuality row as the game reads it.
class EquipQualityData {
public:
    // Moves the pointer into the record, which then keeps the row alive; null is not allowed.
    explicit EquipQualityData(std::shared_ptr<const DREquipQuality> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    float Multiple() const { return m_row->Multiple(); }
    int MaxLevel() const { return m_row->MaxLevel(); }
    const std::string& Icon() const { return m_row->Icon(); }
    std::string QualityName() const { return DataText::Localized(m_row->QualityName()); }
    const std::string& QualityNameColor() const { return m_row->QualityNameColor(); }

    const DREquipQuality& Row() const { return *m_row; }

private:
    std::shared_ptr<const DREquipQuality> m_row;
};

}  // namespace Varnel::Data
