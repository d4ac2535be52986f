#pragma once

#include <memory>

#include "GameMain/Scripts/Data/Chest/ChestData.h"
#include "GameMain/Scripts/Data/DataBase.h"

namespace Varnel::Data {

// The shop's key chests and the quality chances of what they draw.
class DataChest : public DataBase {
public:
    std::shared_ptr<ChestData> GetDataChest(int id) const { return FindRecord(dicChestData, id); }
    const RecordDic<ChestData>& GetAllData() const { return dicChestData; }
    // Quality to chance in percent, in cell order; malformed pairs are skipped.
    plat::OrderedDictionary<int, int> GetEquipGotRate(int id) const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRChest> drChest;
    RecordDic<ChestData> dicChestData;
};

}  // namespace Varnel::Data
