#pragma once

#include <map>
#include <memory>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/Definition/EnumShop.h"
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

class UIBehavior;

namespace Varnel {

namespace Data {
class DataPlayer;
class ShopItemData;
}  // namespace Data
class EventSubscriber;

// One shop item: claimed free once a day, by a rewarded ad once a day, or for gems; exactly one claim
// button shows, the one the profile allows now, with a countdown to the next free claim.
class UIShopItemCell : public UIShopItem {
    PLAT_COMPONENT("Varnel.UIShopItemCell")
public:
    // The badge of an offer worth more than its price ("{0}\nVALUE"), from the dictionary.
    static constexpr const char* ValueKey = "Shop.Value";
    void SetData(std::shared_ptr<Data::ShopItemInfoBase> info) override;
    void RefreshUI() override;
    void ShowRewardInfo();
    void ShowBtn(Data::ClaimType claimType);
    void RefreshAdTicket();
    void ShowCountDownInfo();
    void RefreshCountDownText();
    void RefreshLocalization();
    void OnClickFreeBtn();
    void OnClickViewADBtn();
    void OnClickDiamondBtn();
    void OnPlayerItemChange(void* sender, plat::GameEventArgs& e);
    // The ad-not-ready notice when a video is not ready (the profile opens it itself after a failed claim).
    void DisplayAdNotReadyMessage(bool isReady);
    void AddPlayerResource() {}
    void PlayFlyItemAnim(int deltaItemCount, int flyItemCount, UIItemsFlyParam::ItemType itemType);

    bool AdPending() const { return m_adPending; }
    plat::Button* Btn(Data::ClaimType type) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Claim();
    bool FreeUsedToday() const;

    std::shared_ptr<Data::ShopItemInfoBase> currentShopItemInfo;
    std::shared_ptr<Data::ShopItemData> shopItemData;
    EnumShop enumShop = 0;
    std::map<Data::ClaimType, plat::Handle<plat::GameObject>> claimBtns;
    bool needShowCountDownBool = false;
    bool m_adPending = false;
    Data::DataPlayer* dataPlayer = nullptr;
    EventSubscriber* eventSubscriber = nullptr;

    plat::Handle<plat::Image> itemImage;
    plat::Handle<plat::Text> ItemNumText, extraNum, diamondText1, diamondText2, freeText, adText,
        countDownText, adTicketCountText;
    plat::Handle<plat::GameObject> extraNumBg, diamondBtn, freeBtn, adBtn, adContent, adIcon, adTicketIcon,
        ticketInfo;
};

}  // namespace Varnel
