/*
 * Wraps one shared, read-only DRWorkshopGroup row. DataWorkshop searches these records by
 * WorkshopCategory, NeedGroup and WorkshopIds.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRWorkshopGroup.h"

namespace Varnel::Data {

// One WorkshopGroup row as the game reads it.
class WorkshopGroupData {
public:
    explicit WorkshopGroupData(std::shared_ptr<const DRWorkshopGroup> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int WorkshopCategory() const { return m_row->WorkshopCategory(); }
    int NeedGroup() const { return m_row->NeedGroup(); }
    // Returned as stored, without the localization that WorkshopData applies to its own Title.
    const std::string& Title() const { return m_row->Title(); }
    float Cost() const { return m_row->Cost(); }
    int CostExponent() const { return m_row->CostExponent(); }
    // Refers to the list inside the row, so it must not outlive the row.
    const std::vector<int>& WorkshopIds() const { return m_row->WorkshopIds(); }

    const DRWorkshopGroup& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRWorkshopGroup> m_row;
};

}  // namespace Varnel::Data
