/*
 * Turns each scene row into a record holding the row and its asset row, and needs DataAssetsPath
 * loaded beforehand.
 */
#include "GameMain/Scripts/Data/Framework/DataScene.h"

#include "GameMain/Scripts/Data/Framework/DataAssetsPath.h"
#include "platform/core/FrameworkException.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataScene, ::Data> s_registration("Varnel.Data.DataScene");
}

void DataScene::OnPreload() {
    LoadDataTable("Scene");
}

void DataScene::OnLoad() {
    dtScene = GetDataTable<DRScene>();
    if (!dtScene) throw plat::FrameworkException("Can not get data table Scene");
    dicSceneData.Clear();
    for (const auto& row : Rows(dtScene)) {
        // A scene with an unknown asset id stops the whole load with an exception that names the
        // scene row, so no record is made without an asset.
        auto asset =
            RequireModule<DataAssetsPath>()->GetDRAssetsPathByAssetsId(row->AssetId(), "Scene", row->Id());
        dicSceneData.Add(row->Id(), std::make_shared<SceneData>(row, asset));
    }
}

void DataScene::OnUnload() {
    DestroyDataTable<DRScene>();
    dtScene = nullptr;
    dicSceneData.Clear();
}

}  // namespace Varnel::Data
