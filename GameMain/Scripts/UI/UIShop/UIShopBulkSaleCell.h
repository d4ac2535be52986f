#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"
#include "GameMain/Scripts/UI/UIShop/UIShopItem.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class Image;
class Text;
}  // namespace plat

namespace Varnel {

namespace Data {
class BulkSaleItem;
class DailyShopData;
class DataDailyShop;
class DataPlayer;
}  // namespace Data
class EventSubscriber;

// One offer of the daily shop: the amount drawn today, a gem price with its discount or a free claim, and
// the bought mark once the player has taken the reward.
class UIShopBulkSaleCell : public UIShopItem {
    PLAT_COMPONENT("Varnel.UIShopBulkSaleCell")
public:
    void SetData(std::shared_ptr<Data::ShopItemInfoBase> info) override;
    void RefreshUI() override;
    void ShowBulkSaleInfo2();
    void RefreshLocalization();
    void ConfigureCell(const Data::BulkSaleItem& record);
    void UpdateBulkDiscount();
    void PlayFlyItemAnim(int deltaItemCount, int flyItemCount, UIItemsFlyParam::ItemType itemType);
    void OnClickFreeBtn();
    void OnClickDiamondBtn();
    void OnDailyShopItemBought(void* sender, plat::GameEventArgs& e);
    void OnPlayerItemChange(void* sender, plat::GameEventArgs& e);
    // Count draws of the six blueprint kinds as a reward string, kinds in the order of their first draw.
    static std::string GetRandomBluePrintItem(float count, const std::function<int()>& drawKind);

    int CurrentItemId() const { return currentItemId; }
    bool IsFree() const { return isFree; }
    int ChargedPrice() const;
    float Amount() const { return amount; }
    // The amount the cell shows: what the claim grants.
    float ShownAmount() const;
    plat::Button* FreeButton() const { return freeBtn.get(); }
    plat::Button* DiamondButton() const { return diamondBtn.get(); }

    plat::Color sufficientColor{1, 1, 1, 1};
    plat::Color insufficientColor{1, 0, 0, 1};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void UpdateRewardNumText();
    void UpdateDiscountText();
    void UpdateRewardIcon();
    void UpdateRewardPrice();
    void UpdateRewardClaimState();
    void UpdateRewardItemName();
    void Claim();
    void AddClaimedMask(bool bought);
    bool Bought() const;
    int TotalPrice() const;
    bool ChargesNothing() const;

    int currentItemId = 0;
    std::shared_ptr<Data::DailyShopData> dailyShopData;
    float amount = 0;
    bool isFree = false;
    std::string dailyShopItem;
    std::shared_ptr<Data::BulkSaleItem> bulkSaleItem;
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataDailyShop* dataDailyShop = nullptr;
    EventSubscriber* eventSubscriber = nullptr;
    EventSubscriber* boughtSubscriber = nullptr;

    plat::Handle<plat::Image> itemIcon, RewardIcon;
    plat::Handle<plat::Text> ItemNumText, extraNum, subTitleText, diamondText, diamondDiscountText, freeText,
        purchasedText;
    plat::Handle<plat::GameObject> extraNumBg, redPointTip, purchasedBg;
    plat::Handle<plat::Button> diamondBtn, freeBtn;
};

}  // namespace Varnel
