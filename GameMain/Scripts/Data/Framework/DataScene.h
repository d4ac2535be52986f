#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Framework/SceneData.h"

namespace Varnel::Data {

// Scene id to scene asset and the procedure that runs in it.
class DataScene : public DataBase {
public:
    std::shared_ptr<SceneData> GetSceneData(int id) const { return FindRecord(dicSceneData, id); }
    std::vector<std::shared_ptr<SceneData>> GetAllSceneData() const { return dicSceneData.Values(); }

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRScene> dtScene;
    RecordDic<SceneData> dicSceneData;
};

}  // namespace Varnel::Data
