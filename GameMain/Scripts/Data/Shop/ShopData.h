/*
 * Gives read access to one Shop row through a shared pointer to const. Getters forward to the row
 * on each call and cache nothing; Name alone passes through DataText on the way, while the other
 * texts come out as the table stores them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DRShop.h"

namespace Varnel::Data {

// One Shop row as the game reads it.
class ShopData {
public:
    // Needs a non-null row, since no getter checks for one.
    explicit ShopData(std::shared_ptr<const DRShop> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    // Returned by value because the text is looked up at each call, unlike the plain references
    // into the row below.
    std::string Name() const { return DataText::Localized(m_row->Name()); }
    const std::string& UITitle() const { return m_row->UITitle(); }
    const std::string& Desc() const { return m_row->Desc(); }
    const std::string& Icon() const { return m_row->Icon(); }
    const std::string& ShopIcon() const { return m_row->ShopIcon(); }
    const std::vector<int>& ItemsId() const { return m_row->ItemsId(); }
    const std::vector<int>& ItemsType() const { return m_row->ItemsType(); }
    const std::vector<int>& ItemsNum() const { return m_row->ItemsNum(); }
    const std::vector<int>& CostResType() const { return m_row->CostResType(); }
    const std::vector<int>& CostResNum() const { return m_row->CostResNum(); }
    const std::string& ProductId() const { return m_row->ProductId(); }
    const std::string& AdId() const { return m_row->AdId(); }
    // An int straight from the row's BestValue column, not a bool.
    int isBestValue() const { return m_row->BestValue(); }
    const std::string& BonusShow() const { return m_row->BonusShow(); }

    const DRShop& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRShop> m_row;
};

}  // namespace Varnel::Data
