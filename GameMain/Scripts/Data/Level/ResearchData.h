/*
 * Wraps one shared, read-only research row and forwards the getters to it, so no value is copied
 * into the wrapper or cached there.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRResearch.h"

namespace Varnel::Data {

// One Research row as the game reads it.
class ResearchData {
public:
    // The row must not be null, because the accessors dereference it unchecked. Shared ownership
    // keeps it alive at least as long as this object.
    explicit ResearchData(std::shared_ptr<const DRResearch> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int UnitId() const { return m_row->UnitId(); }
    const std::string& Title() const { return m_row->Title(); }
    const std::string& Icon() const { return m_row->Icon(); }
    const std::string& Description() const { return m_row->Description(); }
    float Base() const { return m_row->Base(); }
    float GrowthRate() const { return m_row->GrowthRate(); }
    int Exponent() const { return m_row->Exponent(); }
    int Level() const { return m_row->Level(); }
    int MaxLevel() const { return m_row->MaxLevel(); }
    int CalcuType() const { return m_row->CalcuType(); }

    // The reference stays valid only while some owner, such as this wrapper, holds the row.
    const DRResearch& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRResearch> m_row;
};

}  // namespace Varnel::Data
