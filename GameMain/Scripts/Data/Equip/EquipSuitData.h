/*
 * Gives read access to one suit row that the record co-owns, with the suit name and effect
 * description looked up through DataText at each call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DREquipSuit.h"

namespace Varnel::Data {

// One EquipSuit row as the game reads it.
class EquipSuitData {
public:
    // A null row would only surface later, as a crash in the first getter, because nothing checks
    // it here.
    explicit EquipSuitData(std::shared_ptr<const DREquipSuit> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int IsSuit() const { return m_row->IsSuit(); }
    std::string SuitName() const { return DataText::Localized(m_row->Name()); }
    int EquipNeed() const { return m_row->EquipNeed(); }
    const std::string& EffectName() const { return m_row->EffectName(); }
    const std::string& Effect() const { return m_row->Effect(); }
    std::string EffectDesc() const { return DataText::Localized(m_row->EffectDesc()); }

    const DREquipSuit& Row() const { return *m_row; }

private:
    std::shared_ptr<const DREquipSuit> m_row;
};

}  // namespace Varnel::Data
