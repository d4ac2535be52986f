#pragma once

#include <map>
#include <memory>
#include <vector>

#include "GameMain/Scripts/UI/UIShop/DailyShopDraw.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataChest;
class DataDailyShop;
class DataPlayer;
class DataShopItem;
class ShopCategoryData;
class ShopItemInfoBase;
}  // namespace Data
class UIShopItem;

// One block of the shop screen: a title and rows of three cells, one per id of its category. The daily
// shop's block (category 4) shows the offers drawn once per UTC day instead of its list.
class UIShopCategoryItem : public plat::Component {
    PLAT_COMPONENT("Varnel.UIShopCategoryItem")
public:
    static constexpr int DailyShopCategoryId = 4;
    static constexpr int DailyShopEachRefreshItemCount = DailyShopDraw::DailyShopEachRefreshItemCount;

    void SetData(std::shared_ptr<Data::ShopCategoryData> data);
    void RefreshUI();
    void RefreshTitle();
    void RefreshContent();
    void RefreshUIShopItems();
    // The day's offers: drawn anew when the stored draw is from an earlier UTC day.
    std::vector<int> DailyShopIds();
    std::vector<int> SelectRandomDailyShopItems(int count);

    const std::map<int, UIShopItem*>& Cells() const { return dicUIshopItems; }
    const std::vector<plat::Transform*>& Rows() const { return itemParents; }
    const std::shared_ptr<Data::ShopCategoryData>& Category() const { return shopCategoryData; }

    plat::Handle<plat::GameObject> uiShopItemCell, uiShopSuppliesCell, uiShopBulkSaleCell;

protected:
    void Awake() override;

private:
    void CreateUIShopItems();
    UIShopItem* CreateUIShopItem(const std::shared_ptr<Data::ShopItemInfoBase>& info, int index);
    UIShopItem* Clone(plat::GameObject* cellTemplate, bool setDataFirst,
                      const std::shared_ptr<Data::ShopItemInfoBase>& info);
    plat::Transform* GetItemParent();

    std::shared_ptr<Data::ShopCategoryData> shopCategoryData;
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataShopItem* dataShopItem = nullptr;
    Data::DataDailyShop* dataDailyShop = nullptr;
    Data::DataChest* dataChest = nullptr;
    bool m_built = false;
    std::map<int, UIShopItem*> dicUIshopItems;
    std::vector<UIShopItem*> m_allCells;
    std::vector<plat::Transform*> itemParents;
    plat::Handle<plat::Text> textTitle;
    plat::Handle<plat::GameObject> categoryContent, uiShopItemParent;
};

}  // namespace Varnel
