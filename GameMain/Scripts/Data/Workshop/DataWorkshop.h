#pragma once

#include <memory>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Workshop/WorkshopData.h"
#include "GameMain/Scripts/Data/Workshop/WorkshopGroupData.h"

namespace Varnel::Data {

// The workshop attributes and their groups.
class DataWorkshop : public DataBase {
public:
    std::shared_ptr<WorkshopData> GetWorkshopData(int id) const { return FindRecord(dicWorkshopData, id); }
    const RecordDic<WorkshopData>& GetAllWorkshopData() const { return dicWorkshopData; }
    std::shared_ptr<WorkshopGroupData> GetWorkshopGroupData(int id) const {
        return FindRecord(dicWorkshopGroupData, id);
    }
    // The first group in row order of that category that needs that group; null when none.
    std::shared_ptr<WorkshopGroupData> GetWorkshopGroupData(int category, int needGroupId) const;
    const RecordDic<WorkshopGroupData>& GetAllWorkshopGroupData() const { return dicWorkshopGroupData; }
    // The category of the first group that lists the attribute; 0 when none does.
    int GetWorkshopDataCategory(int id) const;

    static const plat::OrderedDictionary<EnumEffectType, EnumWorkshop>& EffectType2Workshop();

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRWorkshop> drWorkshop;
    RecordDic<WorkshopData> dicWorkshopData;
    DataTableRef<DRWorkshopGroup> drWorkshopGroup;
    RecordDic<WorkshopGroupData> dicWorkshopGroupData;
};

}  // namespace Varnel::Data
