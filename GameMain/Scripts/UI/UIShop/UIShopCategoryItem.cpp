/*
 * Turns the ids of one shop category into cells and packs them into rows, cloning for each id the
 * template that fits the table it is found in. SetData leads to RefreshContent, which builds the
 * cells once and afterwards only refreshes them. For the daily category the ids come from a draw
 * kept in the player profile, together with the amount index that the bulk-sale cell reads back.
 * Awake has to fetch the tables and templates before SetData can build anything.
 */
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Chest/DataChest.h"
#include "GameMain/Scripts/Data/DailyShop/DataDailyShop.h"
#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Shop/DataShopItem.h"
#include "GameMain/Scripts/Data/Shop/ShopCategoryData.h"
#include "GameMain/Scripts/UI/UIShop/ShopClock.h"
#include "GameMain/Scripts/UI/UIShop/UIShopItem.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIShopCategoryItem);

using Kit = UpgradeScreenKit;

void UIShopCategoryItem::Awake() {
    UIBehavior* b = Kit::Finder(gameObject());
    textTitle = b->FindTextMeshProUGUI("textTitle");
    categoryContent = b->FindGameObject("categoryContent");
    uiShopItemParent = b->FindGameObject("uiShopItemParent");
    uiShopItemCell = b->FindGameObject("uiShopItemCell");
    uiShopSuppliesCell = b->FindGameObject("uiShopSuppliesCell");
    uiShopBulkSaleCell = b->FindGameObject("uiShopBulkSaleCell");
    // The row and the three cells are only patterns to clone, so they stay hidden and each clone
    // is switched on by itself.
    Kit::SetActive(uiShopItemParent, false);
    for (auto* cell : {&uiShopItemCell, &uiShopSuppliesCell, &uiShopBulkSaleCell})
        Kit::SetActive(*cell, false);
    if (::DataComponent* data = GameEntry::Data()) {
        dataPlayer = data->GetData<Data::DataPlayer>();
        dataShopItem = data->GetData<Data::DataShopItem>();
        dataDailyShop = data->GetData<Data::DataDailyShop>();
        dataChest = data->GetData<Data::DataChest>();
    }
}

void UIShopCategoryItem::SetData(std::shared_ptr<Data::ShopCategoryData> data) {
    shopCategoryData = std::move(data);
    RefreshTitle();
    RefreshContent();
}

void UIShopCategoryItem::RefreshUI() {
    RefreshTitle();
    RefreshContent();
}

void UIShopCategoryItem::RefreshTitle() {
    if (shopCategoryData) Kit::SetText(textTitle.get(), Data::DataText::Localized(shopCategoryData->Name()));
}

void UIShopCategoryItem::RefreshContent() {
    // The flag is set only once both the category and the player data are there, so a call that
    // comes too early can be repeated later.
    if (!m_built) {
        CreateUIShopItems();
        return;
    }
    RefreshUIShopItems();
}

void UIShopCategoryItem::RefreshUIShopItems() {
    for (auto& [id, cell] : dicUIshopItems) cell->RefreshUI();
}

// Needs a non-null dataPlayer, which CreateUIShopItems checks before calling.
std::vector<int> UIShopCategoryItem::DailyShopIds() {
    auto& user = *dataPlayer->userData;
    const plat::DateTime today = ShopClock::UtcToday();
    // A stored day equal to today keeps the saved offers. So does a later one, which means that
    // setting the clock back does not bring a new draw.
    if (user.dailyShopRefreshTime.Date() >= today) return user.dailyShopItemIds;
    // A new day: yesterday's bought marks belong to yesterday's offers, and the draw is saved at once so
    // that a restart shows the same offers.
    user.dailyShopItemBuyDic.Clear();
    user.dailyShopItemIds = SelectRandomDailyShopItems(DailyShopEachRefreshItemCount);
    user.dailyShopRefreshTime = today;
    dataPlayer->SaveData();
    return user.dailyShopItemIds;
}

// Offers every daily shop row to the draw with its slots and weighted amounts, then notes in the
// profile which amount each pick got. Saving is left to the caller.
std::vector<int> UIShopCategoryItem::SelectRandomDailyShopItems(int count) {
    std::vector<DailyShopDraw::Offer> offers;
    if (dataDailyShop) {
        for (const auto& [id, row] : dataDailyShop->GetAllData()) {
            DailyShopDraw::Offer offer{id, {}, dataDailyShop->GetDailyShopAmountAndWeight(id)};
            // A slot text of "1|3" makes the offer fit slots 1 and 3. A piece that is not a number
            // is skipped.
            for (const auto& piece : Data::CellText::Split(row->SlotId(), '|')) {
                int slot = 0;
                if (Data::CellText::TryParseInt(piece, slot)) offer.slots.push_back(slot);
            }
            offers.push_back(std::move(offer));
        }
    }
    plat::Random& random = plat::Random::Global();
    auto picks = DailyShopDraw::SelectRandomDailyShopItems(
        offers, count, [&random](int total) { return random.Range(0, total); });
    std::vector<int> ids;
    for (const auto& pick : picks) {
        // This is an index into the offer's amount list, not the amount itself. UIShopBulkSaleCell
        // looks the amount up from it, so reordering that list changes offers already drawn.
        dataPlayer->userData->dailyShopItemDic.Set(pick.id, pick.amountIndex);
        ids.push_back(pick.id);
    }
    return ids;
}

void UIShopCategoryItem::CreateUIShopItems() {
    if (!shopCategoryData || !dataPlayer) return;
    m_built = true;
    std::vector<int> ids = shopCategoryData->ItemId();
    if (shopCategoryData->Id() == DailyShopCategoryId) ids = DailyShopIds();
    dicUIshopItems.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (dataPlayer->IsOneTimeOfferBought(ids[i])) continue;  // sold once, never shown again
        auto info = dataPlayer->GetShopItemInfo(ids[i]);
        UIShopItem* cell = CreateUIShopItem(info, static_cast<int>(i));
        // When an id is listed twice, the map keeps its first cell.
        if (cell && !dicUIshopItems.count(info->shopItemId)) dicUIshopItems[info->shopItemId] = cell;
    }
}

// Returns null, after logging, when the template or its cell component is missing. The flag
// chooses whether the cell gets its data before or after it is placed in a row.
UIShopItem* UIShopCategoryItem::Clone(plat::GameObject* cellTemplate, bool setDataFirst,
                                      const std::shared_ptr<Data::ShopItemInfoBase>& info) {
    if (!cellTemplate) {
        plat::Log::Error("UIShopCategoryItem: the section has no template for shop id {}.", info->shopItemId);
        return nullptr;
    }
    plat::GameObject* clone = plat::GameObject::Instantiate(cellTemplate);
    // Named after the shop id, so that scripts and tests can find the cell.
    clone->SetName("shop_" + std::to_string(info->shopItemId));
    clone->SetActive(true);
    auto* cell = clone->GetComponent<UIShopItem>();
    if (!cell) {
        plat::Log::Error("UIShopCategoryItem: the cell template of shop id {} has no cell.",
                         info->shopItemId);
        plat::GameObject::Destroy(clone);
        return nullptr;
    }
    if (setDataFirst) cell->SetData(info);
    // The row is asked for only after the cell check, so a failed clone neither opens a new row
    // nor takes up a place in one.
    clone->transform()->SetParent(GetItemParent(), false);
    if (!setDataFirst) cell->SetData(info);
    return cell;
}

// The tables are tried in order: shop items, chests, daily offers. An id found in the first one
// never reaches the others, even if its type is not handled. An id in none of them gives null
// without a log entry. The info must not be null, since its id is read at once.
UIShopItem* UIShopCategoryItem::CreateUIShopItem(const std::shared_ptr<Data::ShopItemInfoBase>& info, int) {
    const int id = info->shopItemId;
    if (auto row = dataShopItem ? dataShopItem->GetShopItemData(id) : nullptr) {
        const int type = row->Type();
        if (type == 1 || type == 3 || type == 4) return Clone(uiShopItemCell.get(), false, info);
        plat::Log::Error("type :{}, 没有处理", type);
        return nullptr;
    }
    if (dataChest && dataChest->GetDataChest(id)) return Clone(uiShopSuppliesCell.get(), true, info);
    if (dataDailyShop && dataDailyShop->GetDailyShopData(id))
        return Clone(uiShopBulkSaleCell.get(), false, info);
    return nullptr;
}

plat::Transform* UIShopCategoryItem::GetItemParent() {
    // A row is full at three children. Seven cells make rows of 3, 3 and 1, the fourth cell
    // opening row_1 because 3 > 2. This counts on the row template having no children of its own.
    if (itemParents.empty() || itemParents.back()->childCount() > 2) {
        plat::GameObject* row = plat::GameObject::Instantiate(uiShopItemParent.get());
        row->SetName("row_" + std::to_string(itemParents.size()));
        row->SetActive(true);
        // Without a content node the rows go directly under this object.
        row->transform()->SetParent(categoryContent ? categoryContent->transform() : transform(), false);
        row->transform()->SetAsLastSibling();
        itemParents.push_back(row->transform());
    }
    return itemParents.back();
}

}  // namespace Varnel
