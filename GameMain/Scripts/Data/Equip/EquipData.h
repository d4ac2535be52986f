/*
 * Wraps one shared equipment row and answers each getter straight from it, passing the name and
 * quality description through DataText on every call, so no text is cached here.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DREquip.h"

namespace Varnel::Data {

// One Equip row as the game reads it.
class EquipData {
public:
    // The row must not be null, since the getters dereference it unchecked.
    explicit EquipData(std::shared_ptr<const DREquip> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int SuitId() const { return m_row->SuitId(); }
    std::string Name() const { return DataText::Localized(m_row->Name()); }
    const std::string& Part() const { return m_row->Part(); }
    const std::string& BasicAttri() const { return m_row->BasicAttri(); }
    const std::string& QualityAttri() const { return m_row->QualityAttri(); }
    std::string QualityDesc() const { return DataText::Localized(m_row->QualityDesc()); }
    const std::string& Icon() const { return m_row->Icon(); }
    const std::string& ChestShopItem() const { return m_row->ChestShopItem(); }

    // The reference is valid only while something still owns the row, such as this record.
    const DREquip& Row() const { return *m_row; }

private:
    std::shared_ptr<const DREquip> m_row;
};

}  // namespace Varnel::Data
