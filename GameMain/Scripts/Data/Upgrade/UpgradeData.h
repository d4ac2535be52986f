/*
 * Forwards reads to one shared const Upgrade row.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRUpgrade.h"

namespace Varnel::Data {

// One Upgrade row as the game reads it.
class UpgradeData {
public:
    explicit UpgradeData(std::shared_ptr<const DRUpgrade> row) : m_row(std::move(row)) {}

    // Both the lookup key and the sort key of DataUpgrade's list.
    int Id() const { return m_row->Id(); }
    int PlayerLv() const { return m_row->PlayerLv(); }
    const std::string& AttriType() const { return m_row->AttriType(); }
    // Value and cost are long long; storing either in an int could cut off large figures.
    long long AttriValue() const { return m_row->AttriValue(); }
    long long Cost() const { return m_row->Cost(); }

    const DRUpgrade& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRUpgrade> m_row;
};

}  // namespace Varnel::Data
