/*
 * Runs a shop cell whose entries can be claimed with a skip-ad ticket. ConfigureCells takes the
 * shop rows, renews the claim counts on a later day and redraws texts, marks, icons and button; it
 * runs again on item change events and after a claim. OnClickViewADBtn picks the first entry with
 * a claim left and has AddPlayerResource grant it. The counts live in the profile's
 * shopCountAndTime under the row's id, not in the cell.
 */
#include "GameMain/Scripts/UI/UIShop/UIShopAdMiniGemCell.h"

#include <algorithm>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Shop/ShopData.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs.h"
#include "GameMain/Scripts/Event/WatchAdSucceedEventArgs.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/UI/UIShop/ShopClock.h"
#include "GameMain/Scripts/UI/UIShop/ShopFlyRoutine.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIShopAdMiniGemCell);

using Kit = UpgradeScreenKit;
using ItemType = UIItemsFlyParam::ItemType;

void UIShopAdMiniGemCell::Awake() {
    UIBehavior* b = Kit::Finder(gameObject());
    bg = b->FindButton("bg");
    adContent = b->FindGameObject("adContent");
    adIcon = b->FindGameObject("adIcon");
    adTicketIcon = b->FindGameObject("adTicketIcon");
    redPointImg = b->FindGameObject("redPointImg");
    eventSubscriber = EventSubscriber::Create(this);
    // An item change can alter the ticket count, which decides the icon shown, so the cell listens
    // for it and redraws.
    eventSubscriber->Subscribe(ItemUIChangeEventArgs::EventId,
                               plat::EventHandler::Of(this, &UIShopAdMiniGemCell::OnPlayerItemChange));
}

void UIShopAdMiniGemCell::Start() {
    if (plat::Button* b = bg.get()) b->onClick.AddListener(this, &UIShopAdMiniGemCell::OnClickViewADBtn);
}

void UIShopAdMiniGemCell::OnDisable() {
    Kit::Release(eventSubscriber);
}

void UIShopAdMiniGemCell::OnDestroy() {
    Kit::Release(eventSubscriber);
    if (plat::Button* b = bg.get()) b->onClick.RemoveAllListeners();
}

int UIShopAdMiniGemCell::EntryCount() const {
    // Texts, claimed marks and rows are read by the same index, so the shortest list sets the
    // limit: 3 texts, 3 marks and 2 rows give 2 entries.
    return static_cast<int>(std::min({gemItemsText.size(), gemItemsClaimed.size(), shopDatas.size()}));
}

void UIShopAdMiniGemCell::ConfigureCells(std::vector<std::shared_ptr<Data::ShopData>> rows) {
    shopDatas = std::move(rows);
    if (::DataComponent* data = GameEntry::Data()) dataPlayer = data->GetData<Data::DataPlayer>();
    if (!dataPlayer) return;
    auto& user = *dataPlayer->userData;
    const plat::DateTime today = ShopClock::NetToday();
    bool anyOpen = false;
    for (int i = 0; i < EntryCount(); ++i) {
        const auto& row = shopDatas[i];
        if (!row) continue;
        // A row seen for the first time gets a record with counts of 1 and the minimum date, so it
        // starts out claimable. The lookups after this one rely on the record and do not test for
        // null.
        if (!user.shopCountAndTime.Find(row->Id()))
            user.shopCountAndTime.Add(row->Id(),
                                      std::make_shared<Data::ViewAdFree>(1, plat::DateTime::MinValue(), 1,
                                                                         plat::DateTime::MinValue()));
        auto& entry = *user.shopCountAndTime.Find(row->Id());
        // The count is set to 1, not raised by 1, so days without a claim do not pile up.
        if (ShopClock::IsLaterDay(today, entry->ViewAdTime)) entry->ViewAdCount = 1;
        if (!row->ItemsNum().empty())
            Kit::SetText(gemItemsText[i].get(), std::to_string(row->ItemsNum().front()));
        Kit::SetActive(gemItemsClaimed[i], entry->ViewAdCount < 1);
        anyOpen = anyOpen || entry->ViewAdCount > 0;
    }
    const int tickets = dataPlayer->GetSkipAdTicketCount();
    Kit::SetActive(adTicketIcon, anyOpen && tickets > 0);
    // This condition is the exact opposite of the one above, so one icon of the two is on at a
    // time: 2 tickets and an open entry show the ticket, 2 tickets with everything claimed show
    // the ad icon.
    Kit::SetActive(adIcon, tickets < 1 || !anyOpen);
    if (plat::Button* b = bg.get()) b->SetInteractable(anyOpen);
    Kit::SetActive(redPointImg, anyOpen);
}

void UIShopAdMiniGemCell::OnPlayerItemChange(void*, plat::GameEventArgs&) {
    // ConfigureCells takes its rows by value, so it receives a copy here and its move into
    // `shopDatas` does not move the list onto itself.
    ConfigureCells(shopDatas);
}

void UIShopAdMiniGemCell::OnClickViewADBtn() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    if (!dataPlayer) return;
    auto& user = *dataPlayer->userData;
    // Clears the choice of the previous tap; otherwise a tap that finds no open entry would go on
    // with the old row.
    shopData.reset();
    for (int i = 0; i < EntryCount(); ++i) {
        auto* entry = shopDatas[i] ? user.shopCountAndTime.Find(shopDatas[i]->Id()) : nullptr;
        if (entry && (*entry)->ViewAdCount > 0) {
            // Sharing ownership keeps the chosen row alive even if the row list is replaced while
            // the reward is being granted.
            shopData = shopDatas[i];
            enumShop = shopData->Id();
            break;
        }
    }
    // The changes to the profile come after this line, so a tap that stops here costs nothing.
    if (!shopData || dataPlayer->GetSkipAdTicketCount() <= 0) return;
    dataPlayer->ViewAd();
    AddPlayerResource();
    // The pointer found in the loop is out of scope, so the record is looked up again by the id
    // kept there; the loop has already shown that it exists.
    auto& entry = *user.shopCountAndTime.Find(enumShop);
    entry->ViewAdCount -= 1;
    entry->ViewAdTime = ShopClock::LocalNow();
    Kit::Fire(WatchAdSucceedEventArgs::Create());
    ConfigureCells(shopDatas);
}

void UIShopAdMiniGemCell::AddPlayerResource() {
    // A row is granted by its first type and first amount, so both lists need at least one
    // element; further elements are not read.
    if (!shopData || !dataPlayer || shopData->ItemsType().empty() || shopData->ItemsNum().empty()) return;
    const auto kind = static_cast<ItemType>(shopData->ItemsType().front());
    const int n = shopData->ItemsNum().front();
    switch (kind) {
        case ItemType::DUNGEONKEY:
            dataPlayer->AddDungeonKey(n, "ShopAddDungeonKey");
            break;
        case ItemType::ADTICKET:
            dataPlayer->AddTicketSkipAd(n, false);
            break;
        // The icons that fly are the gain granted.
        case ItemType::GEM:
            dataPlayer->AddGem(n, "Shop", "ShopAdMiniGem", true);
            break;
        case ItemType::COIN:
            // Coins are added as a BIorF, so the whole number is widened and converted first.
            dataPlayer->AddCoin(BIorF(static_cast<std::int64_t>(n)), "Shop", "ShopAdMiniGem", true);
            break;
        default:
            plat::Log::Error("No this resource type");
            break;
    }
    dataPlayer->SaveData();
    // Has to follow the grant, because the flight counts up to what the profile holds: 10 gems
    // added to 100 are read back as 110 and shown from 100 upwards. Six icons fly whatever the
    // amount.
    ShopFlyRoutine::PlayFlyItemAnim(n, 6, kind);
}

}  // namespace Varnel
