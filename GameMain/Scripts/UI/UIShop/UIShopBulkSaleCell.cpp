/*
 * Shows one shop offer and lets the player claim it. SetData binds a daily shop id, looks up its
 * record and repaints amount, price, icon, name and bought mark from the player profile. A tap on
 * either button goes through Claim, after which the cell reads the bought mark back from the
 * profile. ConfigureCell is a second way in and binds a bulk-sale record instead. The repaint has
 * a fixed order, because values stored on the way feed later steps and the claim.
 */
#include "GameMain/Scripts/UI/UIShop/UIShopBulkSaleCell.h"

#include <cmath>
#include <optional>
#include <vector>
#include "GameMain/Scripts/UI/UIShop/ShopFlyRoutine.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DailyShop/DataDailyShop.h"
#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Data/Player/BulkSaleItem.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Player/ItemInfo.h"
#include "GameMain/Scripts/Event/DailyShopItemBoughtEventArgs.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIShopBulkSaleCell);

using Data::ClaimType;
using Kit = UpgradeScreenKit;

namespace {
// Offers whose reward kinds are drawn at the claim. Their amount is shown rounded up, because the
// number of draws is rounded up the same way.
constexpr int RandomBlueprintOfferA = 8006;
constexpr int RandomBlueprintOfferB = 8007;
bool IsRandomBlueprintOffer(int id) {
    return id == RandomBlueprintOfferA || id == RandomBlueprintOfferB;
}
}  // namespace

// Handles are looked up by node name, so renaming a node in the layout means changing the string
// here too.
void UIShopBulkSaleCell::Awake() {
    UIBehavior* b = Kit::Finder(gameObject());
    itemIcon = b->FindImage("itemIcon");
    RewardIcon = b->FindImage("RewardIcon");
    ItemNumText = b->FindTextMeshProUGUI("ItemNumText");
    extraNumBg = b->FindGameObject("extraNumBg");
    extraNum = b->FindTextMeshProUGUI("extraNum");
    redPointTip = b->FindGameObject("redPointTip");
    subTitleText = b->FindTextMeshProUGUI("subTitleText");
    purchasedBg = b->FindGameObject("purchasedBg");
    diamondBtn = b->FindButton("diamondBtn");
    diamondText = b->FindTextMeshProUGUI("diamondText");
    diamondDiscountText = b->FindTextMeshProUGUI("diamondDiscountText");
    freeBtn = b->FindButton("freeBtn");
    freeText = b->FindTextMeshProUGUI("freeText");
    purchasedText = b->FindTextMeshProUGUI("purchasedText");
    eventSubscriber = EventSubscriber::Create(this);
    eventSubscriber->Subscribe(ItemUIChangeEventArgs::EventId,
                               plat::EventHandler::Of(this, &UIShopBulkSaleCell::OnPlayerItemChange));
}

void UIShopBulkSaleCell::OnEnable() {
    // OnDisable releases this subscriber, so it has to be made again when the cell is enabled.
    if (!boughtSubscriber) boughtSubscriber = EventSubscriber::Create(this);
    boughtSubscriber->Subscribe(DailyShopItemBoughtEventArgs::EventId,
                                plat::EventHandler::Of(this, &UIShopBulkSaleCell::OnDailyShopItemBought));
}

void UIShopBulkSaleCell::OnDisable() {
    Kit::Release(boughtSubscriber);
    Kit::Release(eventSubscriber);
}

void UIShopBulkSaleCell::OnDestroy() {
    Kit::Release(boughtSubscriber);
    Kit::Release(eventSubscriber);
}

void UIShopBulkSaleCell::BindButtons() {
    if (plat::Button* b = freeBtn.get()) {
        // SetData and ConfigureCell both come through here, possibly several times on one cell.
        // Without clearing first, a second bind would make one tap run the handler twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, &UIShopBulkSaleCell::OnClickFreeBtn);
    }
    if (plat::Button* b = diamondBtn.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, &UIShopBulkSaleCell::OnClickDiamondBtn);
    }
}

void UIShopBulkSaleCell::SetData(std::shared_ptr<Data::ShopItemInfoBase> info) {
    UIShopItem::SetData(info);
    currentItemId = info ? info->shopItemId : 0;
    if (::DataComponent* data = GameEntry::Data()) {
        dataPlayer = data->GetData<Data::DataPlayer>();
        dataDailyShop = data->GetData<Data::DataDailyShop>();
    }
    // A non-null dailyShopData implies a non-null dataDailyShop. The Update methods rely on this
    // and use the table after a test of the record alone.
    dailyShopData = dataDailyShop ? dataDailyShop->GetDailyShopData(currentItemId) : nullptr;
    BindButtons();
    RefreshUI();
}

void UIShopBulkSaleCell::RefreshUI() {
    UIShopItem::RefreshUI();
    ShowBulkSaleInfo2();
    // Runs even when there is no offer record, because only ShowBulkSaleInfo2 returns early.
    RefreshLocalization();
}

// Order matters here: UpdateRewardPrice sets isFree, which UpdateRewardClaimState reads to choose
// between the red point and the discount tag. Swapped, those two would follow the previous state
// of the cell.
void UIShopBulkSaleCell::ShowBulkSaleInfo2() {
    if (!dailyShopData || !dataPlayer) return;
    UpdateRewardNumText();
    UpdateDiscountText();
    UpdateRewardIcon();
    UpdateRewardPrice();
    UpdateRewardClaimState();
    UpdateRewardItemName();
}

void UIShopBulkSaleCell::RefreshLocalization() {
    Kit::SetWord(freeText.get(), WordIDs::UIShopBulkSaleCell_freeBtn_freeText);
    Kit::SetWord(purchasedText.get(), WordIDs::UIShopBulkSaleCell_purchasedBg_purchasedText);
}

void UIShopBulkSaleCell::UpdateRewardNumText() {
    // The profile stores which of the offer's amounts was drawn, as an index written by
    // UIShopCategoryItem. With three amounts and a stored index of 2, the first value of the third
    // pair is taken. A missing or out-of-range index gives 0.
    const int* index = dataPlayer->userData->dailyShopItemDic.Find(currentItemId);
    auto amounts = dataDailyShop->GetDailyShopAmountAndWeight(currentItemId);
    amount = index && *index >= 0 && *index < static_cast<int>(amounts.size())
                 ? static_cast<float>(amounts[*index].first)
                 : 0.0f;
    // Must follow the assignment above, since ShownAmount reads the stored amount for random
    // blueprint offers.
    Kit::SetText(ItemNumText.get(), IntStringUtility::IntToString2(static_cast<std::int64_t>(ShownAmount())));
}

// What the claim pays: every random blueprint drawn, or the offer's reward string as the award screen reads
// it (a shop-coin amount scaled by the player's level there, and only there).
float UIShopBulkSaleCell::ShownAmount() const {
    // An amount of 2.5 shows as 3, the number of draws Claim will make.
    if (IsRandomBlueprintOffer(currentItemId)) return std::ceil(amount);
    if (!dailyShopData || !dataPlayer) return 0;
    return Data::ItemInfo(dataPlayer->GetDailyShopReward(*dailyShopData)).count.f;
}

void UIShopBulkSaleCell::UpdateDiscountText() {
    Kit::SetText(extraNum.get(),
                 plat::NetFormat(Data::DataText::Dictionary("Shop.Off"), dailyShopData->Discount()));
}

void UIShopBulkSaleCell::UpdateRewardIcon() {
    // The lookup keys end in an underscore, so an item text X is sought as X_.
    const Data::EnumItemType* kind = dataPlayer->str2ItemType.Find(dailyShopData->Item() + "_");
    plat::Image* icon = RewardIcon.get();
    if (!icon) return;
    auto sprite = kind ? dataPlayer->GetSprite(*kind) : std::nullopt;
    // An unknown item type or a missing sprite clears the picture, so a cell that is bound again
    // does not keep the icon of its former offer.
    icon->SetSprite(sprite ? SpriteLoadManage::Sprite(sprite->first, sprite->second) : nullptr);
    icon->SetNativeSize();
}

int UIShopBulkSaleCell::TotalPrice() const {
    return dataDailyShop ? dataDailyShop->GetDailyShopItemTotalPrice(currentItemId) : 0;
}

// True only if a total price could be read, so an offer without one is not taken for a free claim.
// A discount can also bring the charge to nothing: a total of 80 with a discount of 100 gives 80 -
// 80 = 0.
bool UIShopBulkSaleCell::ChargesNothing() const {
    std::optional<int> total =
        dataDailyShop ? dataDailyShop->TryGetDailyShopItemTotalPrice(currentItemId) : std::nullopt;
    return total && ChargedPrice() <= 0;
}

int UIShopBulkSaleCell::ChargedPrice() const {
    if (!dailyShopData) return 0;
    // A total of 50 with a discount of 10 gives 50 + (-0.1 * 50) = 45. Fractions are dropped: a
    // total of 45 gives 40.5 and is charged as 40.
    const float total = static_cast<float>(TotalPrice());
    return static_cast<int>(
        std::trunc(total + (static_cast<float>(dailyShopData->Discount()) / -100.0f) * total));
}

void UIShopBulkSaleCell::UpdateRewardPrice() {
    const float total = static_cast<float>(TotalPrice());
    const float shown = total - total * static_cast<float>(dailyShopData->Discount()) / 100.0f;
    // The button follows the claim the profile will make, so that a tap never claims what it does not show:
    // a gem claim charged nothing (a total price of 0) is a free one.
    isFree = dataPlayer->GetDailyShopClaimType(*dailyShopData) != ClaimType::Diamond || ChargesNothing();
    Kit::SetActive(diamondBtn ? diamondBtn->gameObject() : nullptr, !isFree);
    Kit::SetActive(freeBtn ? freeBtn->gameObject() : nullptr, isFree);
    // Mind the names: diamondDiscountText carries the price before the discount, and diamondText
    // the price after it.
    Kit::SetText(diamondDiscountText.get(), std::to_string(static_cast<int>(total)));
    if (plat::Text* text = diamondText.get()) {
        text->SetText(plat::DotNetFormat::General(shown));
        // OnClickDiamondBtn refuses a tap by the same comparison, so keep the two in step.
        text->color = dataPlayer->userData->gem < ChargedPrice() ? insufficientColor : sufficientColor;
    }
}

// An id without an entry counts as not bought. UIShopCategoryItem clears the whole table when it
// draws a new day's offers.
bool UIShopBulkSaleCell::Bought() const {
    const bool* bought = dataPlayer ? dataPlayer->userData->dailyShopItemBuyDic.Find(currentItemId) : nullptr;
    return bought && *bought;
}

void UIShopBulkSaleCell::UpdateRewardClaimState() {
    const bool bought = Bought();
    const ClaimType claim = dataPlayer->GetDailyShopClaimType(*dailyShopData);
    Kit::SetActive(purchasedBg, bought);
    // With claim type None the free button is still the visible one, because isFree holds for
    // every type but Diamond. It then cannot be pressed and gets no red point.
    if (plat::Button* b = freeBtn.get()) b->SetInteractable(!bought && claim != ClaimType::None);
    if (plat::Button* b = diamondBtn.get()) b->SetInteractable(!bought);
    Kit::SetActive(redPointTip, !bought && isFree && claim != ClaimType::None);
    Kit::SetActive(extraNumBg, !bought && !isFree);
}

void UIShopBulkSaleCell::UpdateRewardItemName() {
    std::string name = Data::DataText::Localized(dailyShopData->Name());
    // The comparison is made on the localized text, and the line break splits the title over two
    // lines.
    if (name == "RandomBluePrint") name = "Random\nBlueprint";
    Kit::SetText(subTitleText.get(), name);
}

// Draws ceil(count) times and merges equal kinds. A count of 2.4 makes three draws, and the kinds
// 3, 1, 3 then give "2_3_2|2_1_1". A count of 0 or less draws nothing and gives an empty string.
std::string UIShopBulkSaleCell::GetRandomBluePrintItem(float count, const std::function<int()>& drawKind) {
    std::vector<std::pair<int, int>> drawn;  // kind -> count, in order of first draw
    const int draws = static_cast<int>(std::ceil(count));
    for (int i = 0; i < draws; ++i) {
        const int kind = drawKind();
        auto it = std::find_if(drawn.begin(), drawn.end(), [kind](const auto& p) { return p.first == kind; });
        if (it == drawn.end()) {
            drawn.emplace_back(kind, 1);
        } else {
            ++it->second;
        }
    }
    std::string reward;
    for (const auto& [kind, n] : drawn) {
        if (!reward.empty()) reward += "|";
        reward += plat::NetFormat("2_{0}_{1}", kind, n);
    }
    return reward;
}

// Blueprint kinds are settled only at this point, not when the cell is painted, so the label can
// show how many there will be but not which. Callers must have checked dataPlayer and
// dailyShopData, as both are used here without a test.
void UIShopBulkSaleCell::Claim() {
    if (IsRandomBlueprintOffer(currentItemId)) {
        plat::Random& random = plat::Random::Global();
        // The upper bound is excluded, which gives the kinds 1 to 6.
        dailyShopItem = GetRandomBluePrintItem(amount, [&random] { return random.Range(1, 7); });
    }
    dataPlayer->ClaimDailyShopItem(*dailyShopData, dailyShopItem);
}

void UIShopBulkSaleCell::OnClickFreeBtn() {
    if (!shopItemInfo || !dailyShopData || !dataPlayer) {
        plat::Log::Error("shopData空数据Error!!!");
        return;
    }
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    // Stops a second claim when the profile already has the offer marked but the button has not
    // been repainted.
    if (Bought()) return;
    Claim();
    // The mark is read again rather than assumed, so a claim that leaves the offer unmarked also
    // leaves the button usable.
    const bool bought = Bought();
    if (plat::Button* b = freeBtn.get()) b->SetInteractable(!bought);
    AddClaimedMask(bought);
    if (bought) Kit::SetActive(redPointTip, false);
}

void UIShopBulkSaleCell::OnClickDiamondBtn() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    // Owning exactly the price is enough. With fewer gems the tap ends after the sound, without a
    // log entry.
    if (!dataPlayer || dataPlayer->userData->gem < ChargedPrice()) return;
    if (!shopItemInfo || !dailyShopData) {
        plat::Log::Error("shopData空数据Error!!!");
        return;
    }
    if (Bought()) return;
    Claim();
    AddClaimedMask(Bought());
}

void UIShopBulkSaleCell::AddClaimedMask(bool bought) {
    plat::Log::Info("isCalimed: {}", bought);
    Kit::SetActive(purchasedBg, bought);
}

void UIShopBulkSaleCell::OnDailyShopItemBought(void*, plat::GameEventArgs& e) {
    // The event is not addressed to one cell, so a purchase of another offer is skipped here.
    if (static_cast<DailyShopItemBoughtEventArgs&>(e).DailyShopItemId != currentItemId) return;
    ShowBulkSaleInfo2();
    // Both are hidden after the repaint, not before, because the repaint sets them from the stored
    // bought mark and would show one again if that mark were not there yet.
    Kit::SetActive(redPointTip, false);
    Kit::SetActive(extraNumBg, false);
}

void UIShopBulkSaleCell::OnPlayerItemChange(void*, plat::GameEventArgs&) {
    if (bulkSaleItem) ConfigureCell(*bulkSaleItem);
}

void UIShopBulkSaleCell::ConfigureCell(const Data::BulkSaleItem& record) {
    // Dropped before the search, so a record that is no longer in the profile leaves the cell
    // unbound and later item changes pass it by.
    bulkSaleItem.reset();
    // The bulk-sale block binds cells that were never given a shop record.
    if (!dataPlayer)
        if (::DataComponent* data = GameEntry::Data()) dataPlayer = data->GetData<Data::DataPlayer>();
    if (dataPlayer) {
        // The cell keeps the profile's own shared record, found by day and order number. Changes
        // made to the stored record are therefore seen here too.
        if (auto* day = dataPlayer->userData->shopBulkSaleInfo.Find(record.TodayDate)) {
            for (const auto& item : *day)
                if (item && item->OrderIndex == record.OrderIndex) bulkSaleItem = item;
        }
    }
    BindButtons();
    if (bulkSaleItem) {
        RefreshLocalization();
    } else {
        plat::Log::Error("配置数据为空 !!!!");
    }
}

// Raises the discount of every record of that day, not just this cell's. An original price of 50
// at discount 10 goes to discount 20 and a cost of (100 - 20) * 50 / 100 = 40. Working from the
// original price keeps repeated calls from compounding.
void UIShopBulkSaleCell::UpdateBulkDiscount() {
    if (!bulkSaleItem || !dataPlayer) return;
    auto* day = dataPlayer->userData->shopBulkSaleInfo.Find(bulkSaleItem->TodayDate);
    if (!day) return;
    for (const auto& item : *day) {
        if (!item) continue;
        item->CostDiscount += 10;
        item->CostGemNum = (100 - item->CostDiscount) * item->OriginCostGemNum / 100;
    }
}

void UIShopBulkSaleCell::PlayFlyItemAnim(int deltaItemCount, int flyItemCount,
                                         UIItemsFlyParam::ItemType itemType) {
    ShopFlyRoutine::PlayFlyItemAnim(deltaItemCount, flyItemCount, itemType);
}

}  // namespace Varnel
