/*
 * Wraps a shared, read-only ShopCategory row and forwards each getter to it, so no column is
 * copied.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRShopCategory.h"

namespace Varnel::Data {

// One ShopCategory row as the game reads it.
class ShopCategoryData {
public:
    // The row must not be null: each getter dereferences it unchecked.
    explicit ShopCategoryData(std::shared_ptr<const DRShopCategory> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    const std::string& Name() const { return m_row->Name(); }
    const std::string& Desc() const { return m_row->Desc(); }
    // A reference into the row; copy the list if it must outlive this record.
    const std::vector<int>& ItemId() const { return m_row->ItemId(); }
    const std::vector<int>& TopItem() const { return m_row->TopItem(); }

    const DRShopCategory& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRShopCategory> m_row;
};

}  // namespace Varnel::Data
