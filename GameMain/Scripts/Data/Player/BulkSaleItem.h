/*
 * Keeps one offer as plain public fields and passes them by name to an archive in Visit. Visit is
 * the one place that lists the fields for saving, so a new field is archived only once it is added
 * there too.
 */
#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/serial/Archive.h"

namespace Varnel::Data {

// A bulk-sale offer of the shop screen; saved with the profile, which nothing fills it in.
class BulkSaleItem {
public:
    int OrderIndex = 0;
    std::string RewardInfo;
    bool Purchased = false;
    int ItemType = 0;
    std::string SubTitle;
    int CostGemNum = 0;
    int OriginCostGemNum = 0;
    int CostDiscount = 0;
    plat::DateTime PurchaseTime;
    plat::DateTime TodayDate;

    BulkSaleItem() = default;
    // The strings come in by value and are moved into place, so a temporary argument is not copied
    // again.
    BulkSaleItem(int orderIndex, std::string rewardInfo, bool purchased, int itemType, std::string subTitle,
                 int costGemNum, int originCostGemNum, int costDiscount, plat::DateTime purchaseTime,
                 plat::DateTime todayDate)
        : OrderIndex(orderIndex),
          RewardInfo(std::move(rewardInfo)),
          Purchased(purchased),
          ItemType(itemType),
          SubTitle(std::move(subTitle)),
          CostGemNum(costGemNum),
          OriginCostGemNum(originCostGemNum),
          CostDiscount(costDiscount),
          PurchaseTime(purchaseTime),
          TodayDate(todayDate) {}

    // The quoted names are the keys given to the archive and are separate from the member names: a
    // member can be renamed as long as its string stays.
    void Visit(plat::Archive& ar) {
        ar.Field("OrderIndex", OrderIndex);
        ar.Field("RewardInfo", RewardInfo);
        ar.Field("Purchased", Purchased);
        ar.Field("ItemType", ItemType);
        ar.Field("SubTitle", SubTitle);
        ar.Field("CostGemNum", CostGemNum);
        ar.Field("OriginCostGemNum", OriginCostGemNum);
        ar.Field("CostDiscount", CostDiscount);
        ar.Field("PurchaseTime", PurchaseTime);
        ar.Field("TodayDate", TodayDate);
    }
};

}  // namespace Varnel::Data
