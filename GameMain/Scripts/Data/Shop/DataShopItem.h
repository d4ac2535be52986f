#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Shop/ShopItemData.h"

namespace Varnel::Data {

// The shop items: what a claim grants and how it is claimed.
class DataShopItem : public DataBase {
public:
    std::shared_ptr<ShopItemData> GetShopItemData(int id) const { return FindRecord(dicShopItemData, id); }
    const RecordDic<ShopItemData>& GetAllData() const { return dicShopItemData; }
    // Ids of the items of that cell kind, in row order.
    std::vector<int> GetShopItemDatas(int type) const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRShopItem> drShopItems;
    RecordDic<ShopItemData> dicShopItemData;
};

}  // namespace Varnel::Data
