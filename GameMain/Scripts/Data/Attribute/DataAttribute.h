/*
 * Holds the Attribute table as records by id: preloading requests the table, loading indexes it
 * and unloading drops it.
 */
#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/Attribute/AttributeData.h"
#include "GameMain/Scripts/Data/DataBase.h"

namespace Varnel::Data {

// The attribute descriptions that the diver-level screens show.
class DataAttribute : public DataBase {
public:
    std::shared_ptr<AttributeData> GetAttributeData(int id) const { return FindRecord(dicAttributeData, id); }
    // Returns the ids, not the records; pass each one to GetAttributeData.
    std::vector<int> GetAllData() const { return dicAttributeData.Keys(); }

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRAttribute> dRAttribute;
    RecordDic<AttributeData> dicAttributeData;
};

}  // namespace Varnel::Data
