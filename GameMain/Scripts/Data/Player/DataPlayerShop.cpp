/*
 * Settles claims in the shop and the daily shop, and runs the video ads some of them need. Both
 * kinds follow the same path: the claim type is found, the free or ad claim is recorded or gems
 * are taken, and then OnClaimShopItemEnd gives the reward, logs it and announces the end of the
 * purchase. The shop records claims in its item infos, the daily shop by a stored UTC date. An ad
 * claim may finish after ClaimShopItem has returned, so its result belongs in the callback. Too
 * few gems end a purchase quietly, with no announcement.
 */
#include "GameMain/Scripts/Data/Player/DataPlayer.h"

#include <algorithm>
#include <optional>

#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/DailyShop/DataDailyShop.h"
#include "GameMain/Scripts/Data/Player/DataPlayerSupport.h"
#include "GameMain/Scripts/Data/Shop/DataShopItem.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

using namespace PlayerSupport;

namespace {

// The (amount, weight) pairs of a daily-shop offer; none without the module.
std::vector<std::pair<int, int>> DailyShopAmounts(int id) {
    auto* dailyShop = Module<DataDailyShop>();
    // An empty list also makes GetDailyShopReward find no amount, which stops the claim before
    // gems are spent.
    return dailyShop ? dailyShop->GetDailyShopAmountAndWeight(id) : std::vector<std::pair<int, int>>{};
}

}  // namespace

// --- Shop ---

std::shared_ptr<ShopItemInfoBase> DataPlayer::GetShopItemInfo(int shopItemId) {
    // An existing info is returned as it is, since it carries the claims already taken; a new one
    // is made only on the first request.
    if (auto* found = userData->dicShopItemInfos.Find(shopItemId)) return *found;
    std::shared_ptr<ShopItemInfoBase> info;
    // These two ids get the chest kind of info. The kind is settled when the info is created and
    // is not changed afterwards.
    if (shopItemId == 9001 || shopItemId == 9002) {
        info = std::make_shared<ShopChestInfo>(shopItemId);
    } else {
        info = std::make_shared<ShopItemInfoBase>(shopItemId);
    }
    // The dictionary and the caller share one object, so a claim marked on the returned info is
    // also seen by later lookups.
    userData->dicShopItemInfos.Add(shopItemId, info);
    return info;
}

ClaimType DataPlayer::GetShopItemClaimType(const ShopItemInfoBase& info) const {
    plat::Log::Info("shopItemId = {}", info.shopItemId);
    auto* items = Module<DataShopItem>();
    auto row = items ? items->GetShopItemData(info.shopItemId) : nullptr;
    // An unknown item and a one-time offer already bought can not be claimed in any way, so this
    // comes before the kinds of claim.
    if (!row || IsOneTimeOfferBought(info.shopItemId)) return ClaimType::None;
    // The order is free, ad, gems. An item that offers all three gives Free first, then Ad once
    // the free claim is taken, and Diamond after both on the same day.
    if (row->Free() > 0 && !info.IsTodayClaimedFreeItem()) return ClaimType::Free;
    if (row->Ad() > 0 && !info.IsTodayClaimedAdItem()) return ClaimType::Ad;
    // Only the presence of a price is tested here; whether it is a number is found out in
    // ClaimShopItem.
    if (!row->Price().empty()) return ClaimType::Diamond;
    // Today's free or ad claim already taken is the normal end of an item's day; a row that offers no claim
    // at all is a fault of the table.
    if (row->Free() <= 0 && row->Ad() <= 0)
        plat::Console::LogError("Shop item {} offers no claim: no free, ad or gem price", info.shopItemId);
    return ClaimType::None;
}

// `answered` runs once the claim is settled, a video's answer included, so that a caller can hold its ad
// button until then.
void DataPlayer::ClaimShopItem(const ShopItemData& shopItemData, std::function<void()> answered) {
    auto info = GetShopItemInfo(shopItemData.Id());
    switch (GetShopItemClaimType(*info)) {
        case ClaimType::Free:
            // The free claim is marked before the reward is given, so anything that asks during
            // the reward already sees it as taken.
            info->ClaimTodayFree();
            OnClaimShopItemEnd(shopItemData, true);
            break;
        case ClaimType::Ad:
            WatchAd(
                shopItemData.TaponId(),
                [this, info, shopItemData, answered](EnumWatchAdType) {
                    // Marked only once the ad has succeeded; a failed one leaves today's ad claim
                    // open.
                    info->ClaimTodayAd();
                    OnClaimShopItemEnd(shopItemData, true);
                    if (answered) answered();
                },
                [answered] {
                    if (answered) answered();
                });
            // Returns instead of breaking, because the two callbacks call `answered` themselves;
            // falling through would release the caller's button early and call it twice.
            return;
        case ClaimType::Diamond: {
            int price = 0;
            if (!ParseInt(shopItemData.Price(), price)) {
                plat::Console::LogError("Shop item {} has the price '{}', which is no integer",
                                        shopItemData.Id(), shopItemData.Price());
                break;
            }
            // Too few gems also end here, and `answered` still runs below, so the caller's button
            // is released without a purchase.
            TryCostDiamond(price, shopItemData);
            break;
        }
        default:
            plat::Console::LogError("Xxx");
            break;
    }
    if (answered) answered();
}

void DataPlayer::TryCostDiamond(int costCount, const ShopItemData& shopItemData) {
    // A negative cost would pass the gem check below, and taking it away would add gems to the
    // player.
    if (costCount < 0) {
        plat::Console::LogError("Shop item {} costs {} gems; a price below 0 is refused", shopItemData.Id(),
                                costCount);
        return;
    }
    // An exact amount is enough: 50 gems pay a price of 50. With fewer, nothing is taken, given or
    // announced.
    if (userData->gem < costCount) return;
    AddGem(-costCount, "Shop", "ShopBuy", true);
    OnClaimShopItemEnd(shopItemData, true);
}

// The reward and the analytics entry belong to success only, while the purchase-end event is fired
// for both outcomes and carries the flag. The reward comes first, so listeners find it already
// added.
void DataPlayer::OnClaimShopItemEnd(const ShopItemData& shopItemData, bool isSuccess) {
    if (isSuccess) {
        AddReward(shopItemData.Item(), shopItemData.Id(), nullptr);
        if (Analytics()) Analytics()->LogShopPurchaseDesign(shopItemData.Id());
    }
    if (m_services) m_services->FirePurchaseEnd(shopItemData.Id(), isSuccess);
}

bool DataPlayer::IsOneTimeOffer(int shopItemId) const {
    auto* items = Module<DataShopItem>();
    auto row = items ? items->GetShopItemData(shopItemId) : nullptr;
    if (!row) return false;
    // One part of kind Noad or Speed is enough to make the whole offer one-time, whatever else it
    // contains.
    for (const auto& part : CellText::Split(row->Item(), '|')) {
        const EnumItemType kind = ItemInfo::GetItemType(part).first;
        if (kind == EnumItemType::Noad || kind == EnumItemType::Speed) return true;
    }
    return false;
}

bool DataPlayer::IsOneTimeOfferBought(int shopItemId) const {
    const bool* bought = userData->oneTimeOfferBuyDic.Find(shopItemId);
    return bought && *bought;
}

// Free once per UTC day; a clock set back does not give the day's claim again.
ClaimType DataPlayer::GetDailyShopClaimType(const DailyShopData& dailyShopData) const {
    const plat::DateTime* stored = userData->dailyShopItemTimeDic.Find(dailyShopData.Id());
    // An offer never claimed gets the earliest date, so today is later and the free claim is open.
    // Only dates are compared: a claim at 23:50 UTC allows the next at 00:10.
    plat::DateTime last = stored ? stored->Date() : plat::DateTime::MinValue();
    plat::DateTime today = plat::DateTime::UtcNow().Date();
    if (dailyShopData.DailyFree() > 0 && today > last) return ClaimType::Free;
    // With the free claim used or not offered, a price of 0 means there is nothing left to claim,
    // not a purchase for nothing.
    if (dailyShopData.Price() == 0) return ClaimType::None;
    return ClaimType::Diamond;
}

// Builds the reward text from the item and the amount drawn earlier. Item "3" with index 1 and the
// amounts 10 and 20 gives "3_20". A missing or out-of-range index gives no text, which callers
// test for with empty().
std::string DataPlayer::GetDailyShopReward(const DailyShopData& dailyShopData) const {
    const int* index = userData->dailyShopItemDic.Find(dailyShopData.Id());
    auto amounts = DailyShopAmounts(dailyShopData.Id());
    if (!index || *index < 0 || *index >= static_cast<int>(amounts.size())) return "";
    return fmt::format("{}_{}", dailyShopData.Item(), amounts[*index].first);
}

void DataPlayer::ClaimDailyShopItem(const DailyShopData& dailyShopData, const std::string& dailyShopItem) {
    // The result is not used; the call makes sure the offer has an entry in dicShopItemInfos.
    GetShopItemInfo(dailyShopData.Id());
    ClaimType kind = GetDailyShopClaimType(dailyShopData);
    // Indexed by the number of the claim type, so the order must follow ClaimType.
    static const char* const names[] = {"None", "Free", "Ad", "Diamond"};
    plat::Log::Info("claimType = {}", names[static_cast<int>(kind)]);
    if (kind == ClaimType::None) return;
    // Whether a reward can be named at all is checked before any gem is taken.
    if (dailyShopItem.empty() && GetDailyShopReward(dailyShopData).empty()) {
        plat::Console::LogError("Daily-shop offer {} has no drawn amount; nothing is claimed",
                                dailyShopData.Id());
        return;
    }
    if (kind == ClaimType::Diamond) {
        // A price the table can not tell is no price of 0: the offer is refused, nothing is spent.
        auto* dailyShop = Module<DataDailyShop>();
        std::optional<int> price =
            dailyShop ? dailyShop->TryGetDailyShopItemTotalPrice(dailyShopData.Id(), userData.get())
                      : std::nullopt;
        if (!price) {
            plat::Console::LogError("Daily-shop offer {} has no price to charge; nothing is claimed",
                                    dailyShopData.Id());
            return;
        }
        float total = static_cast<float>(*price);
        // The discount is in percent and lowers the price through the negative divisor: a total of
        // 200 with a discount of 20 gives 200 - 0.2 * 200 = 160.
        float discounted = total + (static_cast<float>(dailyShopData.Discount()) / -100.0f) * total;
        TryCostDiamond(Trunc(discounted), dailyShopData, dailyShopItem);
    } else {
        // Only the free claim stores today's date; a purchase with gems leaves it alone, so paying
        // does not use up a free claim.
        userData->dailyShopItemTimeDic.Set(dailyShopData.Id(), plat::DateTime::UtcNow().Date());
        OnClaimShopItemEnd(dailyShopData, dailyShopItem, true);
    }
}

void DataPlayer::TryCostDiamond(int costCount, const DailyShopData& dailyShopData,
                                const std::string& dailyShopItem) {
    // The same guard as for shop items: a negative cost would turn the purchase into a gift of
    // gems.
    if (costCount < 0) {
        plat::Console::LogError("Daily-shop offer {} costs {} gems; a price below 0 is refused",
                                dailyShopData.Id(), costCount);
        return;
    }
    if (userData->gem < costCount) return;
    AddGem(-costCount, "Shop", "ShopBuy", true);
    OnClaimShopItemEnd(dailyShopData, dailyShopItem, true);
}

void DataPlayer::OnClaimShopItemEnd(const DailyShopData& dailyShopData, const std::string& dailyShopItem,
                                    bool isSuccess) {
    if (isSuccess) {
        // Text given by the caller goes before the drawn amount, which is looked up only when none
        // was passed in.
        std::string reward = dailyShopItem.empty() ? GetDailyShopReward(dailyShopData) : dailyShopItem;
        if (reward.empty())
            plat::Console::LogError("Daily-shop offer {} has no drawn amount", dailyShopData.Id());
        AddReward(reward, dailyShopData.Id(), nullptr);
        if (Analytics()) Analytics()->LogShopPurchaseDesign(dailyShopData.Id());
    }
    if (m_services) m_services->FirePurchaseEnd(dailyShopData.Id(), isSuccess);
}

// Exactly one of the two callbacks is chosen for each answer, and either may be empty. Success can
// arrive while this call is still running, so a caller must have its state ready before calling.
void DataPlayer::WatchAd(const std::string& adId, std::function<void(EnumWatchAdType)> successCallback,
                         std::function<void()> failCallback, const std::string&) {
    // With a ticket at hand no video is shown and success is reported at once, even when there are
    // no services.
    if (userData->ticketSkipAd > 0) {
        AddReward(EnumItemType::AdTicket, -1, 1);
        if (successCallback) successCallback(EnumWatchAdType::AdTicketSkip);
        return;
    }
    // Without services no answer would ever arrive, so the failure is reported here and the caller
    // is not left waiting.
    if (!m_services) {
        if (failCallback) failCallback();
        return;
    }
    m_services->ShowVideoAd(
        [this, adId, successCallback, failCallback](bool rewarded) {
            auto* analytics = Analytics();
            if (rewarded) {
                // The callback runs before the event is fired, so listeners to the event find the
                // claim and its reward already in place.
                if (successCallback) successCallback(EnumWatchAdType::RealAd);
                if (m_services) m_services->FireWatchAdSucceed();
                if (analytics) {
                    analytics->Client().AdEvent(IAnalyticsClient::AdAction::RewardReceived,
                                                IAnalyticsClient::AdType::RewardedVideo, "applovin", adId,
                                                "");
                }
            } else {
                if (failCallback) failCallback();
                if (analytics) {
                    analytics->Client().AdEvent(IAnalyticsClient::AdAction::FailedShow,
                                                IAnalyticsClient::AdType::RewardedVideo, "applovin", adId,
                                                IAnalyticsClient::NoAdUndefined);
                }
                DisplayAdNotReadyMessage(false);
            }
        },
        adId);
}

void DataPlayer::DisplayAdNotReadyMessage(bool isReady) {
    // Only false opens the form; true does nothing.
    if (!isReady && m_services) m_services->OpenAdNotReadyForm();
}

void DataPlayer::ViewAd() {
    // The count is tested first, so a call without tickets does not take it below 0.
    if (userData->ticketSkipAd > 0) AddTicketSkipAd(-1, true);
}

// A bought no-ads offer sets hasBoughtNoAd and no item count, so both are read.
bool DataPlayer::NoForceAds() const {
    return userData->hasBoughtNoAd || GetItemCount(EnumItemType::Noad) > 0;
}

// Limits a bulk use to the range 1 to 10: 37 gives 10, 7 gives 7 and 0 gives 1. As 0 also gives 1,
// a caller has to check separately that there is anything to use.
int DataPlayer::GetOnceCanUseCount(int totalCount) {
    if (totalCount > 10) return 10;
    if (totalCount < 2) return 1;
    return totalCount;
}

void DataPlayer::DecreaseShopChestGuaranteeTimes(int value) {
    // The counter stops at 0: with 3 left, a decrease of 5 leaves 0 and not -2.
    userData->shopChestGuaranteeTimes = std::max(0, SaturatedAdd(userData->shopChestGuaranteeTimes, -value));
}

}  // namespace Varnel::Data
