/*
 * Keeps two separate indexes, one of quality rows and one of quality-attribute names, both filled
 * at load and emptied at unload, so lookups find records only between those calls.
 */
#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/EquipQuality/EquipQualityAttrData.h"
#include "GameMain/Scripts/Data/EquipQuality/EquipQualityData.h"

namespace Varnel::Data {

// Equipment qualities (multiplier, level cap, frame, name) and the quality-attribute names.
class DataEquipQuality : public DataBase {
public:
    std::shared_ptr<EquipQualityData> GetEquipQualityData(int quality) const {
        return FindRecord(dicEquipQualityData, quality);
    }
    std::vector<int> GetAllData() const { return dicEquipQualityData.Keys(); }
    // This is a row count, so it equals the highest quality id only while the ids run from 1
    // without gaps.
    int MaxQuality() const { return static_cast<int>(dicEquipQualityData.Count()); }

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DREquipQuality> drEquipQuality;
    RecordDic<EquipQualityData> dicEquipQualityData;
    DataTableRef<DREquipQualityAttr> drEquipQualityAttr;
    RecordDic<EquipQualityAttrData> dicEquipQualityAttrData;
};

}  // namespace Varnel::Data
