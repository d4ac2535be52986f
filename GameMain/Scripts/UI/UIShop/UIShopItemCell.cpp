/*
 * Draws one shop item from its claim record, its shop row and the player's profile, and passes a
 * tap on its claim button to the profile. SetData has to come first: it looks up the row and the
 * player, then draws. Item-change events, the end of a claim and a run-out countdown lead back to
 * RefreshUI, which asks the profile again instead of patching what is on screen. Two flags link
 * the steps: needShowCountDownBool, set while the reward is drawn and read by the countdown code,
 * and m_adPending, set by a claim and read when the buttons are drawn.
 */
#include "GameMain/Scripts/UI/UIShop/UIShopItemCell.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Player/ItemInfo.h"
#include "GameMain/Scripts/Data/Shop/DataShopItem.h"
#include "GameMain/Scripts/Event/UserItemChangeEventArgs.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UIShop/ShopClock.h"
#include "GameMain/Scripts/UI/UIShop/ShopFlyRoutine.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIShopItemCell);

using Data::ClaimType;
using Kit = UpgradeScreenKit;

void UIShopItemCell::Awake() {
    UIBehavior* b = Kit::Finder(gameObject());
    itemImage = b->FindImage("itemImage");
    ItemNumText = b->FindTextMeshProUGUI("ItemNumText");
    extraNumBg = b->FindGameObject("extraNumBg");
    extraNum = b->FindTextMeshProUGUI("extraNum");
    diamondBtn = b->FindGameObject("diamondBtn");
    diamondText1 = b->FindTextMeshProUGUI("diamondText1");
    diamondText2 = b->FindTextMeshProUGUI("diamondText2");
    freeBtn = b->FindGameObject("freeBtn");
    freeText = b->FindTextMeshProUGUI("freeText");
    adBtn = b->FindGameObject("adBtn");
    adContent = b->FindGameObject("adContent");
    adText = b->FindTextMeshProUGUI("adText");
    countDownText = b->FindTextMeshProUGUI("countDownText");
    adIcon = b->FindGameObject("adIcon");
    adTicketIcon = b->FindGameObject("adTicketIcon");
    ticketInfo = b->FindGameObject("ticketInfo");
    adTicketCountText = b->FindTextMeshProUGUI("adTicketCountText");
    // Filled last because it copies the three button handles found above; filled earlier it would
    // hold empty ones. Btn and ShowBtn then work by claim type alone.
    claimBtns = {{ClaimType::Free, freeBtn}, {ClaimType::Ad, adBtn}, {ClaimType::Diamond, diamondBtn}};
}

// Gives null for a type without an entry, such as None, for an empty handle and for an object that
// has no Button, so callers test the result before using it.
plat::Button* UIShopItemCell::Btn(ClaimType type) const {
    auto it = claimBtns.find(type);
    plat::GameObject* go = it == claimBtns.end() ? nullptr : it->second.get();
    return go ? go->GetComponent<plat::Button>() : nullptr;
}

void UIShopItemCell::OnEnable() {
    // A subscriber is created only when none is held; OnDisable releases it again.
    if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
    eventSubscriber->Subscribe(UserItemChangeEventArgs::EventId,
                               plat::EventHandler::Of(this, &UIShopItemCell::OnPlayerItemChange));
    if (plat::Button* b = Btn(ClaimType::Free)) b->onClick.AddListener(this, &UIShopItemCell::OnClickFreeBtn);
    if (plat::Button* b = Btn(ClaimType::Ad)) b->onClick.AddListener(this, &UIShopItemCell::OnClickViewADBtn);
    if (plat::Button* b = Btn(ClaimType::Diamond))
        b->onClick.AddListener(this, &UIShopItemCell::OnClickDiamondBtn);
}

void UIShopItemCell::OnDisable() {
    Kit::Release(eventSubscriber);
    // The listeners are added at each enable, so they have to go here. Otherwise a cell shown
    // twice would answer one tap with two claims.
    for (ClaimType type : {ClaimType::Free, ClaimType::Ad, ClaimType::Diamond})
        if (plat::Button* b = Btn(type)) b->onClick.RemoveAllListeners();
}

// Stores the record, resolves the player and the row, seeds the player's counters and draws last,
// since the drawing needs all of these. A null record leaves the row unresolved.
void UIShopItemCell::SetData(std::shared_ptr<Data::ShopItemInfoBase> info) {
    UIShopItem::SetData(info);
    currentShopItemInfo = info;
    if (::DataComponent* data = GameEntry::Data()) {
        dataPlayer = data->GetData<Data::DataPlayer>();
        if (auto* items = data->GetData<Data::DataShopItem>(); items && info)
            shopItemData = items->GetShopItemData(info->shopItemId);
    }
    // 0 stands for no item; RefreshUI tests for it before asking about a one-time purchase.
    enumShop = info ? info->shopItemId : 0;
    // An item the player has no entry for starts with the ad and free counts of its row and both
    // dates at the minimum. A row with 1 ad and 1 free claim starts at 1 and 1. An existing entry
    // is left alone, so building the cell again does not give used claims back.
    if (dataPlayer && shopItemData && !dataPlayer->userData->shopCountAndTime.Find(enumShop)) {
        dataPlayer->userData->shopCountAndTime.Add(
            enumShop, std::make_shared<Data::ViewAdFree>(shopItemData->Ad(), plat::DateTime::MinValue(),
                                                         shopItemData->Free(), plat::DateTime::MinValue()));
    }
    RefreshUI();
}

void UIShopItemCell::RefreshUI() {
    // A one-time offer leaves the shop once it has been paid out.
    if (dataPlayer && enumShop != 0 && dataPlayer->IsOneTimeOfferBought(enumShop)) {
        // Nothing in this class switches the object on again, and the return leaves its texts and
        // buttons as they were.
        gameObject()->SetActive(false);
        return;
    }
    // This goes first because it sets needShowCountDownBool, which the two calls after it read.
    ShowRewardInfo();
    ShowCountDownInfo();
    RefreshLocalization();
}

// A row without free claims gives false whatever the record says, so an item sold only for gems or
// ads never starts a countdown.
bool UIShopItemCell::FreeUsedToday() const {
    return shopItemData && currentShopItemInfo && shopItemData->Free() > 0 &&
           currentShopItemInfo->IsTodayClaimedFreeItem();
}

void UIShopItemCell::ShowRewardInfo() {
    if (!shopItemData || !dataPlayer || !currentShopItemInfo) {
        // None matches no entry in claimBtns, so all claim buttons are hidden while data is
        // missing.
        ShowBtn(ClaimType::None);
        return;
    }
    if (plat::Image* image = itemImage.get()) {
        image->SetSprite(SpriteLoadManage::Sprite("Shop", shopItemData->Icon()));
        image->SetNativeSize();
    }
    // One count for a reward of one part; a bundle of several parts has no one count to show (the award
    // screen shows each), never a 0 it does not pay.
    const std::string& item = shopItemData->Item();
    Kit::SetText(ItemNumText.get(),
                 item.find('|') == std::string::npos ? Data::ItemInfo(item).count.ToString() : std::string());
    const std::string& over = shopItemData->OverPrice();
    Kit::SetActive(extraNumBg, !over.empty());
    // "+20%" over "VALUE", in the player's language.
    if (!over.empty())
        Kit::SetText(extraNum.get(), plat::NetFormat(Data::DataText::Dictionary(ValueKey), over));
    // The type is asked of the profile at each redraw, so the button changes as soon as a claim
    // has been used up.
    ShowBtn(dataPlayer->GetShopItemClaimType(*currentShopItemInfo));
    needShowCountDownBool = FreeUsedToday();
    Kit::SetActive(countDownText ? countDownText->gameObject() : nullptr, needShowCountDownBool);
    if (needShowCountDownBool) RefreshCountDownText();
}

// The loop leaves at most one button on, and the switch then fills in what belongs to that button.
void UIShopItemCell::ShowBtn(ClaimType claimType) {
    for (auto& [type, button] : claimBtns) Kit::SetActive(button, type == claimType);
    switch (claimType) {
        case ClaimType::Free:
            Kit::SetWord(freeText.get(), WordIDs::UIShopItemCell_freeBtn_freeText);
            // The ticket count belongs to the ad button, so the free and gem cases switch it off
            // in case the cell showed an ad before.
            Kit::SetActive(ticketInfo, false);
            break;
        case ClaimType::Ad:
            Kit::SetWord(freeText.get(), WordIDs::UIShopItemCell_freeBtn_freeText);
            RefreshAdTicket();
            break;
        case ClaimType::Diamond: {
            const std::string price = shopItemData ? shopItemData->Price() : "";
            Kit::SetText(diamondText1.get(), price);
            Kit::SetText(diamondText2.get(), price);
            Kit::SetActive(ticketInfo, false);
            break;
        }
        default:
            break;
    }
    // A video asked for and not yet answered: a second tap would replace the pending answer.
    if (plat::Button* ad = Btn(ClaimType::Ad)) ad->SetInteractable(!m_adPending);
}

// The ad button shows either the video icon or the ticket icon. With 0 tickets the video icon
// shows and the count is hidden; with 3 the ticket icon shows beside "3". Without a player the
// count is taken as 0.
void UIShopItemCell::RefreshAdTicket() {
    const int tickets = dataPlayer ? dataPlayer->GetSkipAdTicketCount() : 0;
    Kit::SetActive(ticketInfo, tickets > 0);
    Kit::SetActive(adIcon, tickets <= 0);
    Kit::SetActive(adTicketIcon, tickets > 0);
    if (tickets > 0) Kit::SetText(adTicketCountText.get(), std::to_string(tickets));
}

void UIShopItemCell::ShowCountDownInfo() {
    Kit::SetActive(countDownText ? countDownText->gameObject() : nullptr, needShowCountDownBool);
}

void UIShopItemCell::RefreshLocalization() {
    Kit::SetWord(adText.get(), WordIDs::UIShopItemCell_adContent_adText);
    // While a countdown runs, the text must keep the remaining time. The bare word is the format
    // for that time and is written only when the flag is off.
    if (needShowCountDownBool) {
        RefreshCountDownText();
    } else {
        Kit::SetWord(countDownText.get(), WordIDs::UIShopItemCell_bg_countDownText);
    }
    Kit::SetWord(freeText.get(), WordIDs::UIShopItemCell_freeBtn_freeText);
}

void UIShopItemCell::RefreshCountDownText() {
    if (!currentShopItemInfo) return;
    const plat::TimeSpan left = currentShopItemInfo->GetNextFreeDate() - ShopClock::NetNow();
    if (left.Ticks() > 0) {
        // The cast drops the fraction: 59.9 seconds left are shown as 59, and the last part of a
        // second as 0.
        const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
        Kit::SetText(countDownText.get(), plat::NetFormat(Kit::Word(WordIDs::UIShopItemCell_bg_countDownText),
                                                          TimeUtility::ChangeSecondsToShort(seconds)));
    } else {
        // Once the time is reached the whole cell is redrawn, because the claim button may change
        // along with the countdown.
        RefreshUI();
    }
}

void UIShopItemCell::Update() {
    // The flag is tested first, so a cell without a countdown does no more than that each frame.
    // FreeUsedToday is asked again because the record can change between two redraws.
    if (!needShowCountDownBool || !FreeUsedToday()) return;
    Kit::SetActive(countDownText ? countDownText->gameObject() : nullptr, true);
    RefreshCountDownText();
}

// The event's arguments are not read: ticket count, claim type and one-time purchases all come
// from the player, so one full redraw covers whatever changed.
void UIShopItemCell::OnPlayerItemChange(void*, plat::GameEventArgs&) {
    RefreshUI();
}

void UIShopItemCell::OnClickFreeBtn() {
    if (!shopItemData) {
        plat::Log::Error("shopData空数据Error!!!");
        return;
    }
    Claim();
}

void UIShopItemCell::OnClickViewADBtn() {
    if (m_adPending) return;
    Claim();
}

void UIShopItemCell::OnClickDiamondBtn() {
    if (!shopItemData) {
        plat::Log::Error("shopData空数据Error!!!");
        return;
    }
    Claim();
}

// All three buttons end here, and none of them says which it was. ClaimShopItem gets only the row,
// so the way of paying is not taken from the button tapped.
void UIShopItemCell::Claim() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    if (!dataPlayer || !shopItemData) return;
    // Asked before the claim, since the claim itself can change the answer.
    const bool byAd =
        currentShopItemInfo && dataPlayer->GetShopItemClaimType(*currentShopItemInfo) == ClaimType::Ad;
    // The answer can come after this cell is gone. The handle then gives null and the callback
    // does nothing, where a plain pointer would dangle.
    plat::Handle<UIShopItemCell> self = this;
    // Has to be set before the call. If the callback ran inside ClaimShopItem, setting the flag
    // afterwards would leave the ad button locked.
    if (byAd) m_adPending = true;
    dataPlayer->ClaimShopItem(*shopItemData, [self] {
        if (UIShopItemCell* cell = self.get()) {
            cell->m_adPending = false;
            cell->RefreshUI();
        }
    });
    // Does not wait for the answer: this redraw is what disables the ad button while the video is
    // pending.
    RefreshUI();
}

void UIShopItemCell::DisplayAdNotReadyMessage(bool isReady) {
    if (isReady) return;
    if (plat::UIModule* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, EnumUIForm::UIAdNotReadyForm);
}

void UIShopItemCell::PlayFlyItemAnim(int deltaItemCount, int flyItemCount,
                                     UIItemsFlyParam::ItemType itemType) {
    ShopFlyRoutine::PlayFlyItemAnim(deltaItemCount, flyItemCount, itemType);
}

}  // namespace Varnel
