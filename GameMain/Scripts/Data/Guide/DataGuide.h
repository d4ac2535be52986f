#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Guide/GuideData.h"

namespace Varnel::Data {

// The steps of the table-driven guides, by step and by group (each group's steps in ascending id).
class DataGuide : public DataBase {
public:
    std::shared_ptr<GuideData> GetGuideData(int id) const { return FindRecord(dicGuideData, id); }
    std::vector<int> GetAllData() const { return dicGuideData.Keys(); }
    // The group's own list, or null.
    const std::vector<int>* GetGroup(int groupId) const { return dicGroup.Find(groupId); }
    int GetGuideIdByGroupIndex(int groupId, int index) const;
    std::shared_ptr<GuideData> GetGuideDataByGroupIndex(int groupId, int index) const;
    int GetPrevGroup(int groupId) const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRGuide> drGuide;
    RecordDic<GuideData> dicGuideData;
    plat::OrderedDictionary<int, std::vector<int>> dicGroup;
    plat::OrderedDictionary<int, int> dicPrevGroup;
};

}  // namespace Varnel::Data
