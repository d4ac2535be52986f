#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DRGoods.h"

namespace Varnel::Data {

// One kind of goods that the item widget shows, with the quality frames of equipment in the atlas "Equip".
class GoodsData {
public:
    explicit GoodsData(std::shared_ptr<const DRGoods> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    std::string Name() const { return DataText::Dictionary(m_row->Name()); }
    std::string Des() const { return DataText::Dictionary(m_row->Des()); }
    const std::string& Icon() const { return m_row->Icon(); }
    const std::string& Atlas() const { return m_row->Atlas(); }
    int EnumType() const { return m_row->EnumType(); }
    int TableId() const { return m_row->TableId(); }
    int EntityId() const { return m_row->EntityId(); }
    int Quality() const { return m_row->Quality(); }

    // Qualities 1 (White) to 6 (Red); any other quality is logged and has no frame ("").
    std::string QualityIcon(int quality) const;
    std::string QualityTypeIcon(int quality) const;

private:
    std::shared_ptr<const DRGoods> m_row;
};

}  // namespace Varnel::Data
