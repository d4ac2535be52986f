#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DRWorkshop.h"

namespace Varnel::Data {

// One workshop attribute: its texts, how its effect grows per level and how its value is written.
class WorkshopData {
public:
    explicit WorkshopData(std::shared_ptr<const DRWorkshop> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    std::string Title() const { return DataText::Localized(m_row->Title()); }
    std::string Description() const { return DataText::Localized(m_row->Description()); }
    int CalcuType() const { return m_row->CalcuType(); }
    int ValueFraction() const { return m_row->ValueFraction(); }
    int CostBase() const { return m_row->CostBase(); }
    float ValueBase() const { return m_row->ValueBase(); }
    float ValueGrowthRate() const { return m_row->ValueGrowthRate(); }
    int ValueIsInteger() const { return m_row->ValueIsInteger(); }
    int ValueMaxLevel() const { return m_row->ValueMaxLevel(); }

    // The ValueFormat cell with every "(v)" replaced by `value`.
    std::string ValueFormat(const std::string& value) const;

private:
    std::shared_ptr<const DRWorkshop> m_row;
};

}  // namespace Varnel::Data
