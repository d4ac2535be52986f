/*
 * Presents one ShopItem row through forwarding getters over a shared const row. Strings are
 * returned by reference and stay valid only while the row lives.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRShopItem.h"

namespace Varnel::Data {

// One ShopItem row as the game reads it.
class ShopItemData {
public:
    // Takes a share in the row, which must not be null.
    explicit ShopItemData(std::shared_ptr<const DRShopItem> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    // The value DataShopItem::GetShopItemDatas compares to pick the items of one kind.
    int Type() const { return m_row->Type(); }
    const std::string& Item() const { return m_row->Item(); }
    const std::string& Icon() const { return m_row->Icon(); }
    int Free() const { return m_row->Free(); }
    int Ad() const { return m_row->Ad(); }
    const std::string& Price() const { return m_row->Price(); }
    const std::string& PurchaseId() const { return m_row->PurchaseId(); }
    const std::string& OverPrice() const { return m_row->OverPrice(); }
    int TimeLimit() const { return m_row->TimeLimit(); }
    const std::string& TaponId() const { return m_row->TaponId(); }

    const DRShopItem& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRShopItem> m_row;
};

}  // namespace Varnel::Data
