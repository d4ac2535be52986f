/*
 * Wraps one shared daily-shop row, which must not be null, and forwards its cells unparsed.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRDailyShop.h"

namespace Varnel::Data {

// One DailyShop row as the game reads it.
class DailyShopData {
public:
    explicit DailyShopData(std::shared_ptr<const DRDailyShop> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    // A "|" list, so one offer can fit several slots; DataDailyShop::GetSlotPairId searches it.
    const std::string& SlotId() const { return m_row->SlotId(); }
    const std::string& Name() const { return m_row->Name(); }
    const std::string& Item() const { return m_row->Item(); }
    float Price() const { return m_row->Price(); }
    int Discount() const { return m_row->Discount(); }
    const std::string& AmountWeight() const { return m_row->AmountWeight(); }
    // Either one total or a "|" list of totals picked by the amount index in the player's profile.
    const std::string& TotalPrice() const { return m_row->TotalPrice(); }
    int DailyFree() const { return m_row->DailyFree(); }
    int DailyAd() const { return m_row->DailyAd(); }

    const DRDailyShop& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRDailyShop> m_row;
};

}  // namespace Varnel::Data
