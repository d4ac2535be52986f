/*
 * Read-only view of one shared card row, which must not be null. Most getters pass the cell
 * through; the display texts are localised on each call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DRCard.h"

namespace Varnel::Data {

// One Card row as the game reads it.
class CardData {
public:
    explicit CardData(std::shared_ptr<const DRCard> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    const std::string& Type() const { return m_row->Type(); }
    const std::string& Name() const { return m_row->Name(); }
    std::string CardName() const { return DataText::Localized(m_row->CardName()); }
    std::string Description() const { return DataText::Localized(m_row->Desc()); }
    // A plain int that matches the values of the Quality enum; cast the enum to compare, as
    // DataCard does.
    int Quality() const { return m_row->Qulity(); }
    // Not read from the row: every card gives 1.
    int Rarity() const { return 1; }
    int Chara() const { return m_row->Chara(); }
    int MaxLevel() const { return m_row->MaxLevel(); }
    // The upgrade price is CostBasic + CostAdd * current level, worked out in DataCard.
    int CostBasic() const { return m_row->CostBasic(); }
    int CostAdd() const { return m_row->CostAdd(); }
    int CalcuType() const { return m_row->CalcuType(); }
    // The effect per level; DataCard multiplies it by the level.
    float EffectValue() const { return m_row->EffectValue(); }
    const std::string& Icon() const { return m_row->Icon(); }
    int Weight() const { return m_row->Weight(); }

    const DRCard& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRCard> m_row;
};

}  // namespace Varnel::Data
