#pragma once

#include "platform/framework/fsm/ProcedureBase.h"

namespace plat {
class GameEventArgs;
}

namespace Varnel {

class LevelControl;

// The game scene's procedure for the rest of the run: it owns the one battle controller, hands it every
// frame and saves the profile when it is left.
class ProcedureLevel : public plat::ProcedureBase {
public:
    void OnEnter(plat::ProcedureOwner& procedureOwner) override;
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;
    void OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) override;

    LevelControl* Control() const { return levelControl; }

private:
    void WireEvents(bool subscribe);
    void OnChangeScene(void* sender, plat::GameEventArgs& e);
    void OnChangeBattleState(void* sender, plat::GameEventArgs& e);
    void OnSendTroop(void* sender, plat::GameEventArgs& e);
    void OnBattlingEffectChange(void* sender, plat::GameEventArgs& e);
    void OnLoadLevel(void* sender, plat::GameEventArgs& e);
    void OnSpeedUp(void* sender, plat::GameEventArgs& e);
    void OnPauseSettleLevel(void* sender, plat::GameEventArgs& e);
    void OnMainFormOpenSuccess(void* sender, plat::GameEventArgs& e);
    void OnLoadBallLevel(void* sender, plat::GameEventArgs& e);
    // Extra balls reach the profile here, whether or not the battle display has subscribed yet.
    void OnAddExtraBalls(void* sender, plat::GameEventArgs& e);

    plat::ProcedureOwner* procedureOwner = nullptr;
    bool changeScene = false;
    LevelControl* levelControl = nullptr;
};

}  // namespace Varnel
