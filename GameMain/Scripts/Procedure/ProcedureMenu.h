#pragma once

#include "platform/framework/fsm/ProcedureBase.h"

namespace plat {
class GameEventArgs;
}

namespace Varnel {

// A menu scene's procedure that no path of the game enters: a scene-change event sends it to the scene
// change.
class ProcedureMenu : public plat::ProcedureBase {
public:
    void OnEnter(plat::ProcedureOwner& procedureOwner) override;
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;
    void OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) override;

private:
    void OnOpenUIFormSuccess(void* sender, plat::GameEventArgs& e);
    void OnChangeScene(void* sender, plat::GameEventArgs& e);

    bool m_ChangeScene = false;
    int m_NextSceneId = 0;
};

}  // namespace Varnel
