#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Data/DailyShop/DailyShopData.h"
#include "GameMain/Scripts/Data/DataBase.h"

namespace Varnel::Data {

// The daily-shop offers: which slots they may fill, their amounts with weights and their total prices.
class DataDailyShop : public DataBase {
public:
    std::shared_ptr<DailyShopData> GetDailyShopData(int id) const { return FindRecord(dicDailyShopData, id); }
    const RecordDic<DailyShopData>& GetAllData() const { return dicDailyShopData; }
    std::vector<std::pair<int, int>> GetDailyShopAmountAndWeight(int id) const;
    std::vector<int> GetSlotPairId(int slotId) const;
    // The total at the amount index the profile holds for the offer; 0 when it cannot be told.
    int GetDailyShopItemTotalPrice(int dailyShopItemId) const;
    // The same, with none (logged) instead of 0 when the price can not be told: no offer, no drawn amount
    // index, an index past the TotalPrice list, or a piece that is no integer.
    std::optional<int> TryGetDailyShopItemTotalPrice(int dailyShopItemId) const;
    // The same at the amount index `profile` holds (the profile module asks with its own record).
    std::optional<int> TryGetDailyShopItemTotalPrice(int dailyShopItemId, const UserData* profile) const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRDailyShop> drDailyShop;
    RecordDic<DailyShopData> dicDailyShopData;
};

}  // namespace Varnel::Data
