#pragma once

#include <memory>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Shop/ShopData.h"

namespace Varnel::Data {

// The shop offers: bundles of resources with their texts and icons.
class DataShop : public DataBase {
public:
    std::shared_ptr<ShopData> GetShopData(int id) const { return FindRecord(dicShopData, id); }
    const RecordDic<ShopData>& GetAllData() const { return dicShopData; }

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRShop> drShop;
    RecordDic<ShopData> dicShopData;
};

}  // namespace Varnel::Data
