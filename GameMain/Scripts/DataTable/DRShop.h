/*
 * Describes one shop offer: its texts and icons, what it contains, what it costs and its product
 * and ad ids. Contents and cost are spread over several integer lists instead of a list of
 * structures, so callers have to combine them by themselves. Columns presents the fifteen fields
 * to a visitor in cell order, and the accessors give read-only views of the result.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Shop. One shop offer.
class DRShop : public plat::DataTableRowOf<DRShop> {
public:
    static constexpr const char* TableName = "Shop";
    static constexpr const char* TypeName = "Varnel.DRShop";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& EnumKey() const { return m_EnumKey; }
    const std::string& Name() const { return m_Name; }
    const std::string& UITitle() const { return m_UITitle; }
    const std::string& Desc() const { return m_Desc; }
    const std::string& Icon() const { return m_Icon; }
    const std::string& ShopIcon() const { return m_ShopIcon; }
    // ItemsId, ItemsType and ItemsNum are separate vectors, and nothing in this class compares
    // their lengths. Check each size before using an index taken from one list in another.
    const std::vector<int>& ItemsId() const { return m_ItemsId; }
    const std::vector<int>& ItemsType() const { return m_ItemsType; }
    const std::vector<int>& ItemsNum() const { return m_ItemsNum; }
    // The cost is also split over two vectors, CostResType and CostResNum, with no length check
    // here. Both are empty in a newly built row.
    const std::vector<int>& CostResType() const { return m_CostResType; }
    const std::vector<int>& CostResNum() const { return m_CostResNum; }
    const std::string& ProductId() const { return m_ProductId; }
    const std::string& AdId() const { return m_AdId; }
    int BestValue() const { return m_BestValue; }
    const std::string& BonusShow() const { return m_BonusShow; }

private:
    friend class plat::DataTableRowOf<DRShop>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("EnumKey", m_EnumKey);
        v("Name", m_Name);
        v("UITitle", m_UITitle);
        v("Desc", m_Desc);
        v("Icon", m_Icon);
        v("ShopIcon", m_ShopIcon);
        // List cells go through the same visitor call as single values, so the visitor must accept
        // std::vector<int> besides int and std::string.
        v("ItemsId", m_ItemsId);
        v("ItemsType", m_ItemsType);
        v("ItemsNum", m_ItemsNum);
        v("CostResType", m_CostResType);
        v("CostResNum", m_CostResNum);
        v("ProductId", m_ProductId);
        v("AdId", m_AdId);
        v("BestValue", m_BestValue);
        v("BonusShow", m_BonusShow);
    }

    std::string m_EnumKey;
    std::string m_Name;
    std::string m_UITitle;
    std::string m_Desc;
    std::string m_Icon;
    std::string m_ShopIcon;
    std::vector<int> m_ItemsId;
    std::vector<int> m_ItemsType;
    std::vector<int> m_ItemsNum;
    std::vector<int> m_CostResType;
    std::vector<int> m_CostResNum;
    std::string m_ProductId;
    std::string m_AdId;
    int m_BestValue = 0;
    std::string m_BonusShow;
};

}  // namespace Varnel
