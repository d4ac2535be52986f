#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/Player/ChestEquip.h"
#include "GameMain/Scripts/Definition/EnumItemType.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"
#include "GameMain/Scripts/UI/UIShop/UIShopItem.h"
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
class ChestData;
class DataPlayer;
class ShopChestInfo;
class SuppliesChest;
}  // namespace Data
class EventSubscriber;

// One key chest: the key button opens as many chests as keys are held (at most ten), the ad button one
// chest per cool-down; each chest rolls one equipment for the award screen.
class UIShopSuppliesCell : public UIShopItem {
    PLAT_COMPONENT("Varnel.UIShopSuppliesCell")
public:
    static constexpr int OpenChestMaxTimes = 10;

    void SetData(std::shared_ptr<Data::ShopItemInfoBase> info) override;
    void RefreshUI() override;
    void ShowSplliesChestInfo();
    void OnClickKeyBtn();
    void OnClickAdBtn();
    void OnPlayerItemChange(void* sender, plat::GameEventArgs& e);
    std::vector<ChestEquip> GetRandomEquip(int equipCount);
    std::string GetRewardItemInfo(const std::vector<ChestEquip>& equips) const;
    int GetOpenChestNum() const;
    // Whether this chest counts toward the guarantee (the epic chest).
    bool CountsGuarantee() const;
    int GetGuaranteeQuality() const { return GuaranteeQuality; }
    // The fixed supplies block's entry; the cell shows its chest row instead.
    void ConfigureCell(const Data::SuppliesChest&) {}
    // The supplies block's coin gift: 20 coins flying in six icons.
    void AddPlayerResource();
    void PlayFlyItemAnim(int deltaItemCount, int flyItemCount, UIItemsFlyParam::ItemType itemType);
    static constexpr int GuaranteeQuality = 4;

    bool AdPending() const { return m_adPending; }
    plat::Button* KeyBtn() const { return keyBtnButton.get(); }
    plat::Button* AdBtn() const { return adBtnButton.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int KeysHeld() const;
    void GiveEquips(const std::vector<ChestEquip>& equips);

    std::shared_ptr<Data::ShopChestInfo> shopChestInfo;
    std::shared_ptr<Data::ChestData> chestData;
    Data::EnumItemType keyKind = Data::EnumItemType::RareKey;
    int keysNeeded = 1;
    bool adClaimed = false;
    bool m_adPending = false;
    int shopChestGuaranteeTimes = 0;
    long long claimTimeSpan = 1;
    Data::DataPlayer* dataPlayer = nullptr;
    EventSubscriber* eventSubscriber = nullptr;

    plat::Handle<plat::Text> headTitle, remarkDesc, adTicketCountText, keyText, countDownText;
    plat::Handle<plat::Image> bg, chestImage, adBtnImage, keyIcon, topIcon, bottomIcon;
    plat::Handle<plat::GameObject> adIcon, adTicketIcon, ticketInfo, redPointTip;
    plat::Handle<plat::Button> adBtnButton, keyBtnButton;
};

}  // namespace Varnel
