/*
 * Brings the Goods table in, turns its rows into records and releases both on unload.
 */
#include "GameMain/Scripts/Data/Goods/DataGoods.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataGoods, ::Data> s_registration("Varnel.Data.DataGoods");
}

void DataGoods::OnPreload() {
    LoadDataTable("Goods");
}

void DataGoods::OnLoad() {
    drGoods = IndexTable<DRGoods>(dicGoodsData, "Can not get data table Goods");
}

void DataGoods::OnUnload() {
    DestroyDataTable<DRGoods>();
    drGoods = nullptr;
    dicGoodsData.Clear();
}

// Unknown goods give 0, the same result as a row whose TableId is 0.
int DataGoods::GetFeatureTableId(int goodsId) const {
    auto goods = GetGoodsData(goodsId);
    return goods ? goods->TableId() : 0;
}

}  // namespace Varnel::Data
