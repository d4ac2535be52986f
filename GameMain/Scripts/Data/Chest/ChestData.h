/*
 * Wraps one shared chest row, which must not be null, translating the name and description and
 * leaving the rate cells as raw text.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DRChest.h"

namespace Varnel::Data {

// One Chest row as the game reads it.
class ChestData {
public:
    explicit ChestData(std::shared_ptr<const DRChest> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    std::string Name() const { return DataText::Localized(m_row->Name()); }
    int AdCD() const { return m_row->AdCD(); }
    const std::string& Price() const { return m_row->Price(); }
    // Pairs of quality and percent such as "1_70|2_30", parsed by DataChest::GetEquipGotRate.
    const std::string& NormalRate() const { return m_row->NormalRate(); }
    int GuaranteeTimes() const { return m_row->GuaranteeTimes(); }
    const std::string& GuaranteeRate() const { return m_row->GuaranteeRate(); }
    // Looked up again on each call, so keep the result if it is needed repeatedly.
    std::string Desc() const { return DataText::Localized(m_row->Desc()); }
    const std::string& TapOnId() const { return m_row->TaponId(); }

    const DRChest& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRChest> m_row;
};

}  // namespace Varnel::Data
