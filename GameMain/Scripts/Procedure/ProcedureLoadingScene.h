#pragma once

#include <memory>

#include "platform/framework/fsm/ProcedureBase.h"

namespace plat {
class GameEventArgs;
}

namespace Varnel {

namespace Data {
class SceneData;
}

// The scene change: unloads the scenes and forms, loads the scene named by "NextSceneId" and enters the
// procedure its scene record names.
class ProcedureLoadingScene : public plat::ProcedureBase {
public:
    void OnEnter(plat::ProcedureOwner& procedureOwner) override;
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;
    void OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) override;

    int LoadingSceneId() const { return loadingSceneId; }
    bool LoadSceneCompleted() const { return loadSceneCompleted; }

private:
    void WireEvents(bool subscribe);
    void OnLoadSceneSuccess(void* sender, plat::GameEventArgs& e);
    void OnLoadSceneFailure(void* sender, plat::GameEventArgs& e);
    void OnLoadSceneUpdate(void* sender, plat::GameEventArgs& e);
    void OnLoadSceneDependencyAsset(void* sender, plat::GameEventArgs& e);

    bool loadSceneCompleted = false;
    std::shared_ptr<Data::SceneData> sceneData;
    int loadingSceneId = -1;
    bool m_ProcedureMissing = false;  // the scene's procedure does not exist: the start has failed
};

}  // namespace Varnel
