#pragma once

#include <memory>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Shop/ShopCategoryData.h"

namespace Varnel::Data {

// The sections of the shop screen and the shop items each lists.
class DataShopCategory : public DataBase {
public:
    std::shared_ptr<ShopCategoryData> GetShopCategoryData(int id) const {
        return FindRecord(dicShopCategoryData, id);
    }
    const RecordDic<ShopCategoryData>& GetAllData() const { return dicShopCategoryData; }

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRShopCategory> drShopCategory;
    RecordDic<ShopCategoryData> dicShopCategoryData;
};

}  // namespace Varnel::Data
