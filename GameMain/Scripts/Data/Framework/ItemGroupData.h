#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Data/Framework/PoolParamData.h"
#include "GameMain/Scripts/DataTable/DRItemGroup.h"

namespace Varnel::Data {

// An item group with its pool parameters (null when the group names no pool-parameter row).
class ItemGroupData {
public:
    ItemGroupData(std::shared_ptr<const DRItemGroup> row,
                  std::shared_ptr<Varnel::Data::PoolParamData> poolParam)
        : m_row(std::move(row)), m_poolParamData(std::move(poolParam)) {}

    int Id() const { return m_row->Id(); }
    const std::string& Name() const { return m_row->Name(); }
    const std::shared_ptr<Varnel::Data::PoolParamData>& PoolParamData() const { return m_poolParamData; }

private:
    std::shared_ptr<const DRItemGroup> m_row;
    std::shared_ptr<Varnel::Data::PoolParamData> m_poolParamData;
};

}  // namespace Varnel::Data
