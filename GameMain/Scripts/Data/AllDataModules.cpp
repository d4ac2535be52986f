/*
 * Takes the data modules through add, initialise, preload and load in one blocking call, pumping
 * frames through a callback while the tables arrive.
 */
#include "GameMain/Scripts/Data/AllDataModules.h"

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/DataModuleOrder.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "framework-additions/data/IDataManager.h"
#include "platform/core/TypeRegistry.h"

namespace Varnel::Data {

bool AllDataModules::Load(IDataManager& manager, const std::filesystem::path& savePath,
                          const std::function<void()>& frame, int maxFrames) {
    for (const char* name : kDataModuleOrder) manager.AddData(plat::TypeRegistry::Create<::Data>(name));
    // Needs DataPlayer to be added already, and comes before InitAllData so that the path is set
    // when the modules initialise.
    manager.GetData<DataPlayer>()->SetSavePath(savePath);
    manager.InitAllData();
    manager.PreLoadAllData();
    // Readiness is tested before each frame, so modules that are ready at once cost no frame.
    for (int i = 0; i < maxFrames && !AllPreloaded(manager); ++i) frame();
    const bool arrived = AllPreloaded(manager);
    manager.LoadAllData();
    return arrived;
}

bool AllDataModules::AllPreloaded(IDataManager& manager) {
    // The cast requires every added module to derive from DataBase. An empty manager counts as
    // ready.
    for (::Data* module : manager.GetAllData())
        if (!static_cast<DataBase*>(module)->IsPreloadReady()) return false;
    return true;
}

}  // namespace Varnel::Data
