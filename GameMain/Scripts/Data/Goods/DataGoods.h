/*
 * Answers lookups by goods id from records that OnLoad builds and OnUnload clears; outside that
 * span the dictionary is empty.
 */
#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Goods/GoodsData.h"

namespace Varnel::Data {

// Every kind of thing an item widget can show.
class DataGoods : public DataBase {
public:
    std::shared_ptr<GoodsData> GetGoodsData(int id) const { return FindRecord(dicGoodsData, id); }
    std::vector<int> getAllIds() const { return dicGoodsData.Keys(); }
    // Goes through GetGoodsData, so it depends on the same loaded records.
    int GetFeatureTableId(int goodsId) const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRGoods> drGoods;
    RecordDic<GoodsData> dicGoodsData;
};

}  // namespace Varnel::Data
