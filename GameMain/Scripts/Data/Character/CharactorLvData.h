/*
 * Gives read-only access to one shared level row, which must not be null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRCharactorLv.h"

namespace Varnel::Data {

// One CharactorLv row as the game reads it.
class CharactorLvData {
public:
    explicit CharactorLvData(std::shared_ptr<const DRCharactorLv> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int CardCost() const { return m_row->CardCost(); }
    int TokenCost() const { return m_row->TokenCost(); }
    // GetHeroBaseAttr multiplies the sum of base stat and bonus by this, not the base stat alone.
    float Multiple() const { return m_row->Multiple(); }

    const DRCharactorLv& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRCharactorLv> m_row;
};

}  // namespace Varnel::Data
